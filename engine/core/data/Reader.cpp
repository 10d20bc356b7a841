/*
 * Parses JSON text once into a shared, constant document and hands out small views of single
 * values in it. Parse makes the view of the root. Elements, Members and Find derive further views
 * through Child, which passes on the document and the scene object from which references are
 * resolved, and gives each view the path used in messages. The As functions check the kind through
 * Expect before converting, and failures end in Fail, which throws DataError with the source and
 * the place.
 */
#include "engine/core/data/Reader.h"

#include "engine/core/data/References.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace Engine {

using Json = nlohmann::ordered_json;

// Shared by all readers that stem from one Parse. They hold pointers into root, so it must not
// change once built.
struct Reader::Document {
    Json root;
    std::string source;
    UnknownFields unknown;
};

namespace {

constexpr int DeepestNesting = 100;

// A DataError thrown inside check is no Json::exception, so it passes the handler below unaltered.
Json ParseChecked(std::string_view text, std::string_view source, bool refusesRepeatedKeys) {
    // A stack with one set for each record still open, so a key may recur in a nested or a
    // neighbouring record but not within its own.
    std::vector<std::set<std::string>> keysOfOpenRecords;
    const auto check = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > DeepestNesting) {
            throw DataError(fmt::format("{}: nested too deeply", source));
        }
        if (event == Json::parse_event_t::object_start) {
            keysOfOpenRecords.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keysOfOpenRecords.pop_back();
        } else if (event == Json::parse_event_t::key && refusesRepeatedKeys &&
                   !keysOfOpenRecords.back().insert(parsed.get<std::string>()).second) {
            throw DataError(fmt::format("{}: the key {} stands twice in one record", source, parsed.dump()));
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    try {
        return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed id, and the cut keeps what follows it,
        // leading space included. Without a ']' the search gives npos, npos + 1 wraps to 0, and
        // the message stays whole.
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}:{}", source, message.substr(message.find(']') + 1)));
    }
}

} // namespace

Reader Reader::Parse(std::string_view text, std::string_view source, UnknownFields unknown) {
    const auto document = std::make_shared<const Document>(
        Document{ParseChecked(text, source, unknown == UnknownFields::Refuse), std::string(source), unknown});
    Reader reader;
    reader.document = document;
    // Taken from the shared document, not from the temporary it was built from, so it stays valid
    // while a reader holds the document.
    reader.value = &document->root;
    return reader;
}

bool Reader::IsNull() const {
    return value->is_null();
}

bool Reader::IsBool() const {
    return value->is_boolean();
}

bool Reader::IsNumber() const {
    return value->is_number();
}

bool Reader::IsString() const {
    return value->is_string();
}

bool Reader::IsList() const {
    return value->is_array();
}

bool Reader::IsRecord() const {
    return value->is_object();
}

bool Reader::AsBool() const {
    Expect(IsBool(), "true or false");
    return value->get<bool>();
}

double Reader::AsNumber() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

std::int64_t Reader::AsInteger() const {
    if (value->is_number_float()) {
        const double number = AsNumber();
        // The range is checked before the cast, which is undefined for a double that does not fit.
        // 3.0 gives 3, while 2.5 and 1e19 fail.
        Expect(number == std::trunc(number) && std::abs(number) < 0x1p63, "a whole number");
        return static_cast<std::int64_t>(number);
    }
    // The parser stores non-negative whole numbers as unsigned. 9223372036854775808 is one more
    // than an int64 holds and would wrap in the conversion below.
    const bool isTooLarge = value->is_number_unsigned() && !std::in_range<std::int64_t>(value->get<std::uint64_t>());
    Expect(IsNumber() && !isTooLarge, "a whole number");
    return value->get<std::int64_t>();
}

const std::string& Reader::AsString() const {
    Expect(IsString(), "text");
    // The reference points into the document, so it must not outlive the last reader of it.
    return value->get_ref<const std::string&>();
}

std::string Reader::ToJson() const {
    return value->dump();
}

std::vector<Reader> Reader::Elements() const {
    Expect(IsList(), "a list");
    std::vector<Reader> elements;
    elements.reserve(value->size());
    for (const Json& element : *value) {
        // The size before the push is the index of this element, counted from 0.
        elements.push_back(Child(element, fmt::format("{}[{}]", place, elements.size())));
    }
    return elements;
}

std::vector<std::pair<std::string, Reader>> Reader::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string, Reader>> members;
    members.reserve(value->size());
    // Looping over the JSON value itself would give the members without their keys.
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Child(member, PlaceOf(key)));
    }
    return members;
}

std::optional<Reader> Reader::Find(std::string_view key) const {
    Expect(IsRecord(), "a record");
    const auto found = value->find(std::string(key));
    if (found == value->end()) {
        // A missing key gives no reader, while a key set to null gives one whose IsNull holds.
        return std::nullopt;
    }
    return Child(*found, PlaceOf(key));
}

Reader Reader::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return std::move(*member);
}

void Reader::Fail(std::string_view problem) const {
    // Reads like "a.json: doors[2].width: expected a number, found string"; at the root the place
    // is empty and left out.
    throw DataError(fmt::format("{}: {}{}{}", document->source, place, place.empty() ? "" : ": ", problem));
}

bool Reader::IgnoresUnknownFields() const {
    return document->unknown == UnknownFields::Ignore;
}

SceneObject& Reader::ResolveObject(std::string_view path) const {
    // Set only by SeenFrom, on this reader or on one it was derived from.
    if (!context) {
        Fail("only a component of a scene or a template can refer to an object");
    }
    return FindAround(*context, path, *this);
}

Reader Reader::SeenFrom(SceneObject& object) const {
    Reader seen = *this;
    seen.context = &object;
    return seen;
}

Reader Reader::Child(const Json& child, std::string childPlace) const {
    Reader reader;
    reader.document = document;
    reader.value = &child;
    reader.place = std::move(childPlace);
    reader.context = context;
    return reader;
}

std::string Reader::PlaceOf(std::string_view key) const {
    return place.empty() ? std::string(key) : fmt::format("{}.{}", place, key);
}

void Reader::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        // A number is shown itself, as in "expected a whole number, found 2.5", anything else by
        // its type.
        Fail(fmt::format("expected {}, found {}", kind, IsNumber() ? value->dump() : value->type_name()));
    }
}

} // namespace Engine
