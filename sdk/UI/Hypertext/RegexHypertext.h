#pragma once

#include "sdk/UI/Hypertext/HypertextBase.h"

#include <memory>
#include <string_view>

namespace Zandrix::UI {

/// A text in which every match of a regular expression is a link, whatever the text is changed to.
class RegexHypertext : public HypertextBase {
public:
    /// The pattern that matches just that text.
    static std::string Escape(std::string_view literal);

    /// The pattern is ECMAScript's, over bytes; an empty one is ignored and a malformed one throws.
    void OnClick(const std::string& pattern, Engine::Color color, Callback onClick);
    /// In the colour of the text.
    void OnClick(const std::string& pattern, Callback onClick) { OnClick(pattern, MyColor(), std::move(onClick)); }
    using HypertextBase::OnClick;

    void RemoveListeners() override;
    std::vector<Span> Spans() const override;

private:
    struct Entry;

    std::vector<std::shared_ptr<const Entry>> entries;
};

} // namespace Zandrix::UI
