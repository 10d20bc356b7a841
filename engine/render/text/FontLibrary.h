#pragma once

#include "engine/render/text/Typeface.h"

#include <map>
#include <memory>
#include <string>

struct _FcConfig;

namespace Engine {

/// Finds the system's typefaces by family name, and keeps them open for the run.
class FontLibrary {
public:
    static FontLibrary& Instance();

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A family that is not installed is reported once, and the system's nearest stands in. Null when it has none.
    Typeface* Find(const std::string& family, bool bold);

private:
    std::unique_ptr<Typeface> Open(const std::string& family, bool bold);

    _FcConfig* installed = nullptr;
    FT_LibraryRec_* library = nullptr;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Typeface>> faces;
};

} // namespace Engine
