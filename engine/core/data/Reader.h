#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// Its message names the file, the place in it and what is wrong there.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An asset must not hold a field that its class lacks; a stored record may, since another version wrote it.
enum class UnknownFields { Refuse = 0, Ignore = 1 };

/// One value of a JSON document, which knows where it stands. Asking for what it is not throws `DataError`.
class Reader {
public:
    /// Comments are allowed. `source` names the text in messages.
    static Reader Parse(std::string_view text, std::string_view source, UnknownFields unknown = UnknownFields::Refuse);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    const std::string& AsString() const;
    /// The value as compact JSON.
    std::string ToJson() const;

    std::vector<Reader> Elements() const;
    /// In the order of the text.
    std::vector<std::pair<std::string, Reader>> Members() const;
    std::optional<Reader> Find(std::string_view key) const;
    /// A member that must be there.
    Reader operator[](std::string_view key) const;

    /// The value as a `T`; needs "engine/core/data/Codec.h".
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    bool IgnoresUnknownFields() const;

    /// The object that `path` names, seen from the one whose data this is. See `docs/data.md`.
    SceneObject& ResolveObject(std::string_view path) const;
    Reader SeenFrom(SceneObject& object) const;

private:
    struct Document;

    Reader Child(const nlohmann::ordered_json& child, std::string childPlace) const;
    std::string PlaceOf(std::string_view key) const;
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value = nullptr;
    std::string place;
    SceneObject* context = nullptr;
};

} // namespace Engine
