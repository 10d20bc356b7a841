/*
 * Turns the text of a reference into the scene object or component it names. ReadReference splits
 * off the ordinal and has the reader resolve the path, which leads to FindAround. That picks the
 * starting point from the way the path begins, and FindBelow then follows the names one by one,
 * using NearestBelow for each. Failures are reported through the reader, so the message tells
 * where in the data the reference stands.
 */
#include "engine/core/data/References.h"

#include "engine/core/scene/Component.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

namespace {

// Searches breadth first, one level at a time, and gives null if no level has the name. The start
// itself is not a candidate.
SceneObject* NearestBelow(const SceneObject& start, std::string_view name, const Reader& reader) {
    std::vector<SceneObject*> level = start.ChildrenView();
    while (!level.empty()) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> next;
        // The level is scanned to its end even after a match, because a second object of that name
        // at the same depth makes the reference ambiguous.
        for (SceneObject* object : level) {
            if (object->Name() == name) {
                if (found) {
                    reader.Fail(fmt::format(R"("{}" may mean "{}" or "{}")", name, found->Path(), object->Path()));
                }
                found = object;
            }
            next.insert(next.end(), object->ChildrenView().begin(), object->ChildrenView().end());
        }
        if (found) {
            return found;
        }
        level = std::move(next);
    }
    return nullptr;
}

/// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1)};
}

[[noreturn]] void FailMissing(std::string_view name, const Reader& reader) {
    reader.Fail(fmt::format("no object is called \"{}\"", name));
}

} // namespace

SceneObject& FindBelow(SceneObject& start, std::string_view path, const Reader& reader) {
    if (path.empty()) {
        return start;
    }
    const auto [name, rest] = SplitPath(path);
    // A name may skip levels: "Crane/Hook" takes the nearest Crane, then the nearest Hook at any
    // depth below it. At the root ".." gives null and fails.
    SceneObject* next = name == ".." ? start.Parent().Get() : NearestBelow(start, name, reader);
    if (!next) {
        FailMissing(name, reader);
    }
    return FindBelow(*next, rest, reader);
}

SceneObject& FindAround(SceneObject& start, std::string_view path, const Reader& reader) {
    const auto [name, rest] = SplitPath(path);
    if (name == ".") {
        return FindBelow(start, rest, reader);
    }
    if (name == "..") {
        // Passes the whole path on, since FindBelow itself handles "..".
        return FindBelow(start, path, reader);
    }
    if (path.starts_with('/')) {
        // Climbs to the root with the slash still in place, then drops it: "/Crane/Hook" is
        // searched there as "Crane/Hook".
        return start.Parent() ? FindAround(*start.Parent(), path, reader) : FindBelow(start, rest, reader);
    }
    // Widens the search from the start to each ancestor in turn. The first scope with a match
    // decides; if the rest of the path then fails, wider scopes are not tried.
    for (SceneObject* scope = &start; scope && !name.empty(); scope = scope->Parent().Get()) {
        if (SceneObject* found = NearestBelow(*scope, name, reader)) {
            return FindBelow(*found, rest, reader);
        }
    }
    FailMissing(name, reader);
}

std::pair<std::string_view, int> SplitOrdinal(std::string_view text, const Reader& reader) {
    const std::size_t mark = text.rfind('#');
    if (mark == std::string_view::npos) {
        return {text, 0};
    }
    int ordinal = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end of the text, so "Hole#2x" fails. With no digits or too large a
    // number, ordinal stays 0 and fails as well.
    if (std::from_chars(text.data() + mark + 1, end, ordinal).ptr != end || ordinal < 1) {
        reader.Fail("expected a number from 1 after '#'");
    }
    return {text.substr(0, mark), ordinal - 1};
}

Object& Detail::ReadReference(const Reader& reader, std::string_view typeName, bool (*matches)(Object&)) {
    auto [path, toSkip] = SplitOrdinal(reader.AsString(), reader);
    SceneObject& object = reader.ResolveObject(path);
    if (matches(object)) {
        return object;
    }
    for (Component* component : object.ComponentsView()) {
        // The count drops only on a match, so components of other types do not use it up. For
        // "Hole#2" toSkip is 1: the first match lowers it to 0 and the second is returned.
        if (matches(*component) && toSkip-- == 0) {
            return *component;
        }
    }
    reader.Fail(fmt::format("\"{}\" has no {}", reader.AsString(), typeName));
}

} // namespace Engine
