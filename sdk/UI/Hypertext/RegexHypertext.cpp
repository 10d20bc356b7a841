/*
 * Finds links by pattern. OnClick compiles and stores a pattern; Spans runs the stored ones over
 * the text at each call, so links follow a changed text, at the price of a search for each
 * recolouring or tap.
 */
#include "sdk/UI/Hypertext/RegexHypertext.h"

#include <regex>
#include <stdexcept>

namespace Zandrix::UI {

struct RegexHypertext::Entry {
    std::regex regexPattern;
    Engine::Color color;
    Callback callback;
};

std::string RegexHypertext::Escape(std::string_view literal) {
    constexpr std::string_view Special = R"(\^$.|?*+()[]{})";
    std::string pattern;
    for (const char byte : literal) {
        if (Special.find(byte) != std::string_view::npos) {
            // This turns a.b into a\.b, whose dot matches only a dot.
            pattern += '\\';
        }
        pattern += byte;
    }
    return pattern;
}

void RegexHypertext::OnClick(const std::string& pattern, Engine::Color color, Callback onClick) {
    if (pattern.empty()) {
        return;
    }
    if (!onClick) {
        throw std::invalid_argument("onClick");
    }
    entries.push_back(std::make_shared<Entry>(Entry{std::regex(pattern), color, std::move(onClick)}));
}

void RegexHypertext::RemoveListeners() {
    HypertextBase::RemoveListeners();
    entries.clear();
}

std::vector<HypertextBase::Span> RegexHypertext::Spans() const {
    // Spans set by index come first and so win where a match overlaps them.
    std::vector<Span> all = HypertextBase::Spans();
    for (const auto& entry : entries) {
        for (std::sregex_iterator match(MyText().begin(), MyText().end(), entry->regexPattern), end; match != end;
             ++match) {
            // A pattern such as x* can also match nothing; that gives a span of length 0, which
            // holds no glyph.
            all.push_back({static_cast<int>(match->position()), static_cast<int>(match->length()), entry->color,
                           entry->callback});
        }
    }
    return all;
}

} // namespace Zandrix::UI
