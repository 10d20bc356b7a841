#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Fills one value of a JSON document. The writer of a member or an element is used up before the next is asked for.
class Writer {
public:
    /// The compact text of what `write` wrote.
    static std::string Text(const std::function<void(Writer)>& write);

    void SetNull() const;
    void SetBool(bool flag) const;
    void SetInteger(std::int64_t number) const;
    void SetNumber(double number) const;
    /// With the fewest digits that read back as the same float.
    void SetFloat(float number) const;
    void SetString(std::string_view text) const;

    void BeginList() const;
    Writer Element() const;
    void BeginRecord() const;
    Writer Member(std::string_view key) const;

    /// Needs "engine/core/data/Codec.h".
    template <class T>
    void Set(const T& from) const;

private:
    explicit Writer(nlohmann::ordered_json& value) : value(&value) {}

    nlohmann::ordered_json* value;
};

} // namespace Engine
