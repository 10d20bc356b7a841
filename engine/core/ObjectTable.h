#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {

/// Owns the app's scene objects and components, and hands out the handles that name them.
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    ~ObjectTable();

    static ObjectTable& Instance();

    template <class T>
    T& Adopt(std::unique_ptr<T> object) {
        T& adopted = *object;
        Insert(std::move(object));
        return adopted;
    }

    /// From now on the object's handle names nothing. Its memory lasts until `FreeRetired`.
    void Retire(Object& object);
    void FreeRetired();
    void FreeAll();

    int Count() const { return static_cast<int>(slots.size() - freeSlots.size()); }

private:
    void Insert(std::unique_ptr<Object> object);

    std::vector<std::unique_ptr<Object>> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
    int lastInstanceId = 0;
};

} // namespace Engine
