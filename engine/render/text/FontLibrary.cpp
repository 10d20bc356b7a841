/*
 * Looks up typefaces through fontconfig and opens them with FreeType. Find asks its map first and
 * calls Open for a new pair of family and weight; Open takes fontconfig's best match, which may
 * belong to another family, and so compares the names afterwards. The library owns the typefaces,
 * and callers get plain pointers.
 */
#include "engine/render/text/FontLibrary.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <freetype/freetype.h>

namespace Engine {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsBytes(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

Pattern BestMatch(FcConfig* installed, const std::string& family, bool bold) {
    const Pattern wanted(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsBytes(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    // FcFontMatch expects a pattern that has been through both substitutions, which add the
    // configured aliases and defaults.
    FcConfigSubstitute(installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    return {FcFontMatch(installed, wanted.get(), &result), &FcPatternDestroy};
}

bool IsOfFamily(const FcPattern& font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font may list several family names, for instance in different languages, so each is tried
    // until the index runs out.
    for (int index = 0; FcPatternGetString(&font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
        if (FcStrCmpIgnoreCase(name, AsBytes(family)) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

FontLibrary& FontLibrary::Instance() {
    return AppLocal<FontLibrary>();
}

FontLibrary::FontLibrary() : installed(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&library);
}

FontLibrary::~FontLibrary() {
    // FT_Done_FreeType also discards the faces that are still open, so the typefaces have to go
    // first.
    faces.clear();
    FT_Done_FreeType(library);
    if (installed) {
        FcConfigDestroy(installed);
    }
}

Typeface* FontLibrary::Find(const std::string& family, bool bold) {
    const auto [entry, isNew] = faces.try_emplace({family, bold});
    if (isNew) {
        // A null result stays in the map too, so a failed search is neither repeated nor logged
        // again for this pair.
        entry->second = Open(family, bold);
    }
    return entry->second.get();
}

std::unique_ptr<Typeface> FontLibrary::Open(const std::string& family, bool bold) {
    const Pattern match = BestMatch(installed, family, bold);
    std::unique_ptr<Typeface> face;
    if (FcChar8* file = nullptr; match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        face = Typeface::Open(library, reinterpret_cast<const char*>(file), index, bold);
    }
    // A face exists only if there was a match, so `match` is not null where it is read here.
    if (!face || !IsOfFamily(*match, family)) {
        Log::Error("The font \"{}\" is not installed, so text will look wrong; packages.txt lists the fonts.", family);
    }
    return face;
}

} // namespace Engine
