/*
 * Converts plain values to and from data, with one `ReadPlain` overload for each kind of value and
 * one `WritePlain` that branches on the type. Compound values go through a simpler one: a rotation
 * through its Euler angles, a colour or a rectangle through four numbers, in an order that both
 * directions must share. The end of the code finds the copy made of an object and reads
 * enumerators by name.
 */
#include "engine/core/data/Codec.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Engine {

namespace {

template <int Count>
using Numbers = glm::vec<Count, float>;

void ReadPlain(const Reader& reader, bool& value) {
    value = reader.AsBool();
}

void ReadPlain(const Reader& reader, std::int64_t& value) {
    value = reader.AsInteger();
}

void ReadPlain(const Reader& reader, int& value) {
    // 3000000000 fits the 64-bit integer but not an int, and is refused here instead of being cut
    // down by the cast.
    if (!std::in_range<int>(reader.AsInteger())) {
        reader.Fail("the number is too large");
    }
    value = static_cast<int>(reader.AsInteger());
}

void ReadPlain(const Reader& reader, double& value) {
    value = reader.AsNumber();
}

void ReadPlain(const Reader& reader, float& value) {
    const auto number = static_cast<float>(reader.AsNumber());
    // A number such as 1e300 is finite as a double but not as a float, so the test comes after the
    // cast.
    if (!std::isfinite(number)) {
        reader.Fail("the number is too large");
    }
    value = number;
}

void ReadPlain(const Reader& reader, std::string& value) {
    value = reader.AsString();
}

template <int Count>
void ReadPlain(const Reader& reader, Numbers<Count>& value) {
    if (reader.IsNumber()) {
        // A single number fills all components: 2 read as a `Vec3` gives (2, 2, 2).
        value = Numbers<Count>(reader.As<float>());
        return;
    }
    const auto numbers = reader.As<std::vector<float>>();
    if (numbers.size() != Count) {
        reader.Fail(fmt::format("expected {} numbers", Count));
    }
    for (int index = 0; index < Count; ++index) {
        value[index] = numbers[static_cast<std::size_t>(index)];
    }
}

void ReadPlain(const Reader& reader, Quat& value) {
    value = FromEuler(reader.As<Vec3>());
}

void ReadPlain(const Reader& reader, Color& value) {
    if (!reader.IsString()) {
        const auto channels = reader.As<Vec4>();
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const auto color = Color::FromHex(reader.AsString())) {
        value = *color;
    } else {
        reader.Fail(R"(expected "#rrggbb" or "#rrggbbaa")");
    }
}

void ReadPlain(const Reader& reader, Rect& value) {
    const auto numbers = reader.As<Vec4>();
    // The last two numbers are the size, not the far corner: 10, 20, 30, 40 starts at (10, 20) and
    // reaches to (40, 60).
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

template <class T>
void WritePlain(const Writer& writer, const T& value) {
    // `bool` is an integral type too, so it must be tested before the integers.
    if constexpr (std::same_as<T, bool>) {
        writer.SetBool(value);
    } else if constexpr (std::integral<T>) {
        writer.SetInteger(value);
    } else if constexpr (std::same_as<T, float>) {
        writer.SetFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        writer.SetNumber(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.SetString(value);
    } else if constexpr (std::same_as<T, Quat>) {
        WritePlain(writer, ToEuler(value));
    } else if constexpr (std::same_as<T, Color>) {
        // Colours are written as numbers even if they were read from hex text, so channels between
        // its 256 steps keep their value.
        WritePlain(writer, Vec4{value.r, value.g, value.b, value.a});
    } else if constexpr (std::same_as<T, Rect>) {
        WritePlain(writer, Vec4{value.min, value.size});
    } else {
        // What is left are the vectors, which have a static `length()`.
        writer.BeginList();
        for (int index = 0; index < T::length(); ++index) {
            writer.Element().SetFloat(value[index]);
        }
    }
}

} // namespace

template <class T>
void PlainCodec<T>::Read(const Reader& reader, T& value) {
    ReadPlain(reader, value);
}

template <class T>
void PlainCodec<T>::Write(const Writer& writer, const T& value) {
    WritePlain(writer, value);
}

// The member definitions are in this source alone, so a new plain type needs a line here as well
// as its overload, or its users do not link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;

Object* Copies::Find(Handle original) const {
    const auto found = copyBySlot.find(original.slot);
    // The map knows only slots, and a slot can be given to another object later. `IsAlive` keeps
    // an old handle from finding that object's copy. Null also when the object was not among those
    // copied.
    return original.IsAlive() && found != copyBySlot.end() ? found->second : nullptr;
}

void Detail::ThrowNotStorable(std::string_view typeName) {
    throw std::logic_error(fmt::format("a {} cannot be stored", typeName));
}

int Detail::ReadEnumerator(const Reader& reader, std::span<const std::string_view> names) {
    if (!reader.IsString()) {
        // A number is taken as the enumerator's value, without a look at the names.
        return reader.As<int>();
    }
    std::string known;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // An empty name marks a value that has no enumerator; it can neither be matched nor appear
        // in the error.
        if (names[index].empty()) {
            continue;
        }
        if (names[index] == reader.AsString()) {
            // The first name belongs to `LowestEnumerator`, so index 3 stands for the value three
            // above it.
            return static_cast<int>(index) + LowestEnumerator;
        }
        // Collects the names passed so far; the list is complete only when none has matched, which
        // is when the error needs it.
        known += fmt::format("{}{}", known.empty() ? "" : ", ", names[index]);
    }
    reader.Fail(fmt::format("\"{}\" is not one of {}", reader.AsString(), known));
}

} // namespace Engine
