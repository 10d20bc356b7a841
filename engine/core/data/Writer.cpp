/*
 * Builds a JSON document in memory and turns it into compact text. Text owns the root, and each
 * Writer points at one value inside it, so no Writer may be kept after Text returns.
 */
#include "engine/core/data/Writer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace Engine {

using Json = nlohmann::ordered_json;

std::string Writer::Text(const std::function<void(Writer)>& write) {
    Json root;
    write(Writer(root));
    // Invalid UTF-8 is replaced rather than making dump throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Writer::SetNull() const {
    *value = nullptr;
}

void Writer::SetBool(bool flag) const {
    *value = flag;
}

void Writer::SetInteger(std::int64_t number) const {
    *value = number;
}

void Writer::SetNumber(double number) const {
    *value = number;
}

void Writer::SetFloat(float number) const {
    // Widening 0.1f directly would print 0.10000000149011612; going through its shortest digits,
    // "0.1", gives the double that prints as 0.1.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    double shortest = 0;
    std::from_chars(digits.begin(), end, shortest);
    SetNumber(shortest);
}

void Writer::SetString(std::string_view text) const {
    *value = text;
}

void Writer::BeginList() const {
    *value = Json::array();
}

Writer Writer::Element() const {
    // Appending may move the earlier elements in memory, which leaves their writers dangling.
    return Writer(value->emplace_back());
}

void Writer::BeginRecord() const {
    *value = Json::object();
}

Writer Writer::Member(std::string_view key) const {
    return Writer((*value)[std::string(key)]);
}

} // namespace Engine
