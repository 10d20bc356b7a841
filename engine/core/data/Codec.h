#pragma once

#include "engine/core/Ref.h"
#include "engine/core/data/ClassInfo.h"
#include "engine/core/data/Reader.h"
#include "engine/core/data/Writer.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class Fields;

template <class T>
concept Described = requires {
    &T::Describe;
};

/// Which object is the copy of which, while a tree is copied.
class Copies {
public:
    void Add(const Object& original, Object& copy) { copyBySlot[original.MyHandle().slot] = &copy; }
    /// Null for what lies outside the tree.
    Object* Find(Handle original) const;

private:
    std::unordered_map<std::uint32_t, Object*> copyBySlot;
};

namespace Detail {
[[noreturn]] void ThrowNotStorable(std::string_view typeName);
int ReadEnumerator(const Reader& reader, std::span<const std::string_view> names);
Object& ReadReference(const Reader& reader, std::string_view typeName, bool (*matches)(Object&));
} // namespace Detail

/// How a `T` is read from data, written to it, and re-pointed in a copied tree.
///
/// A class takes part through `Describe` (and `OnLoaded(const Reader&)`, if it has to check or derive something), or
/// through members `Read(const Reader&)`, `Write(const Writer&)` and `Repoint(const Copies&)`, which win where present.
template <class T>
struct Codec {
    static void Read(const Reader& reader, T& value) {
        if constexpr (requires { value.Read(reader); }) {
            value.Read(reader);
        } else {
            static_assert(Described<T>, "a field's class needs a static Describe or a Read(const Reader&)");
            ClassInfo::Of<T>().Read(reader, &value);
        }
    }

    static void Write(const Writer& writer, const T& value) {
        if constexpr (requires { value.Write(writer); }) {
            value.Write(writer);
        } else if constexpr (Described<T>) {
            ClassInfo::Of<T>().Write(writer, &value);
        } else {
            Detail::ThrowNotStorable(TypeName<T>());
        }
    }

    static void Repoint(T& value, const Copies& copies) {
        if constexpr (requires { value.Repoint(copies); }) {
            value.Repoint(copies);
        } else if constexpr (Described<T>) {
            ClassInfo::Of<T>().Repoint(&value, copies);
        }
    }
};

/// The base of the codecs of values that hold no reference.
template <class T>
struct PlainCodec {
    static void Read(const Reader& reader, T& value);
    static void Write(const Writer& writer, const T& value);
    static void Repoint(T& /*value*/, const Copies& /*copies*/) {}
};

/// A vector is a list of numbers, or one number for all of them; a rotation is its three Euler angles; a rectangle
/// is [x, y, width, height].
template <class T>
concept PlainValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <PlainValue T>
struct Codec<T> : PlainCodec<T> {};

/// Read from its name or its number, written as its number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
    static void Read(const Reader& reader, E& value) {
        value = static_cast<E>(Detail::ReadEnumerator(reader, Detail::EnumeratorNames<E>));
    }
    static void Write(const Writer& writer, E value) { writer.SetInteger(static_cast<std::int64_t>(value)); }
};

/// In data: the name of an object of the same file (see `docs/data.md`), or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& value) {
        const auto matches = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = reader.IsNull() ? Ref<T>{} : Ref<Object>(Detail::ReadReference(reader, TypeName<T>(), matches)).As<T>();
    }
    static void Write(const Writer& /*writer*/, const Ref<T>& /*value*/) { Detail::ThrowNotStorable("Ref"); }
    static void Repoint(Ref<T>& value, const Copies& copies) {
        if (Object* copy = copies.Find(value.MyHandle())) {
            value = Ref<Object>(copy).As<T>();
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& values) {
        std::vector<T> read;
        for (const Reader& element : reader.Elements()) {
            read.push_back(element.As<T>());
        }
        values = std::move(read);
    }
    static void Write(const Writer& writer, const std::vector<T>& values) {
        writer.BeginList();
        for (const auto& value : values) {
            Codec<T>::Write(writer.Element(), value);
        }
    }
    static void Repoint(std::vector<T>& values, const Copies& copies) {
        if constexpr (!PlainValue<T>) {
            for (T& value : values) {
                Codec<T>::Repoint(value, copies);
            }
        }
    }
};

/// Keys that the data does not name are kept.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(const Reader& reader, Map& values) {
        for (const auto& [key, member] : reader.Members()) {
            Codec<T>::Read(member, values[key]);
        }
    }
    static void Write(const Writer& writer, const Map& values) {
        writer.BeginRecord();
        for (const auto& [key, value] : values) {
            writer.Member(key).Set(value);
        }
    }
    static void Repoint(Map& values, const Copies& copies) {
        for (auto& [key, value] : values) {
            Codec<T>::Repoint(value, copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        if (reader.IsNull()) {
            value.reset();
        } else {
            Codec<T>::Read(reader, value ? *value : value.emplace(T{}));
        }
    }
    static void Write(const Writer& writer, const std::optional<T>& value) {
        value ? writer.Set(*value) : writer.SetNull();
    }
    static void Repoint(std::optional<T>& value, const Copies& copies) {
        if (value) {
            Codec<T>::Repoint(*value, copies);
        }
    }
};

template <class T>
inline constexpr FieldType FieldTypeOf{
    typeid(T),
    [](const Reader& reader, void* value) { Codec<T>::Read(reader, *static_cast<T*>(value)); },
    [](const Writer& writer, const void* value) { Codec<T>::Write(writer, *static_cast<const T*>(value)); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Copies& copies) { Codec<T>::Repoint(*static_cast<T*>(value), copies); },
};

template <class T>
T Reader::As() const {
    T result{};
    Codec<T>::Read(*this, result);
    return result;
}

template <class T>
void Writer::Set(const T& from) const {
    Codec<T>::Write(*this, from);
}

} // namespace Engine
