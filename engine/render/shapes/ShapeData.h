#pragma once

#include "engine/core/data/Codec.h"
#include "engine/render/Geometry.h"

#include <set>

namespace Engine::Shapes {

/// One record of a mesh's data. It notes which keys were asked for, so that any other can be refused.
class ShapeData {
public:
    explicit ShapeData(Reader record) : record(std::move(record)) {}

    /// `key` is a literal.
    std::optional<Reader> Find(std::string_view key) {
        asked.insert(key);
        return record.Find(key);
    }
    Reader operator[](std::string_view key) {
        asked.insert(key);
        return record[key];
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        const std::optional<Reader> value = Find(key);
        return value ? value->As<T>() : fallback;
    }

    /// The solid that the record names, if it names one, before it is placed and coloured.
    std::optional<Geometry> BuildSolid(float detail);
    void RefuseOtherKeys() const;

private:
    Reader record;
    std::set<std::string_view> asked;
};

/// A whole number in that range.
int ReadCount(const Reader& reader, int least, int most);

} // namespace Engine::Shapes
