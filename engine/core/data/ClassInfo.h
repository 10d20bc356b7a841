#pragma once

#include "engine/core/Names.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class Copies;
class Reader;
class Writer;

/// How values of one type are read, written and copied.
struct FieldType {
    const std::type_info& id;
    void (*read)(const Reader& reader, void* value);
    void (*write)(const Writer& writer, const void* value);
    void (*assign)(const void* from, void* to);
    void (*repoint)(void* value, const Copies& copies);
};

/// What a class's `Describe` said, as a constant table. An `instance` is the address of an object of just this class.
struct ClassInfo {
    struct Field {
        std::string_view name;
        const FieldType* type;
        std::function<void*(void* instance)> locate;
    };

    struct Action {
        std::string_view name;
        std::function<void(void* instance)> invoke;
    };

    /// Defined in "engine/core/data/Fields.h".
    template <class T>
    static const ClassInfo& Of();

    void ReadField(std::string_view fieldName, const Reader& reader, void* instance) const;
    /// Fields that the data does not name keep their values.
    void Read(const Reader& reader, void* instance) const;
    void Write(const Writer& writer, const void* instance) const;
    void Assign(const void* from, void* to) const;
    void Repoint(void* instance, const Copies& copies) const;

    std::string_view name;
    std::vector<Field> fields;
    std::vector<Action> actions;
    void (*onLoaded)(const Reader& reader, void* instance) = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr; ///< Null unless the class is a concrete component.
};

} // namespace Engine
