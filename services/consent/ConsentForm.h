#pragma once

#include "engine/core/data/Resources.h"
#include "engine/core/scene/Template.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

/// The question that the local consent platform asks, and where: the asset "Settings/LocalConsentPlatform".
class ConsentForm {
public:
    static void Describe(Engine::Fields<ConsentForm>& fields);
    /// Throws `Engine::DataError`.
    static Engine::Asset<ConsentForm> Load();

    bool IsRequiredIn(std::string_view region) const;
    /// The ids of the ad providers that a consent covers, joined by dots.
    const std::string& Providers() const { return providers; }

    /// Covers the screen, in the device's language, until the user has consented or refused.
    void Show(const std::function<void(bool consented)>& answered) const;

private:
    using Texts = std::map<std::string, std::string>; ///< By the name of the object in the template.

    std::vector<std::string> regions;
    std::string providers;
    Engine::Template<> form;
    std::map<std::string, Texts> translations; ///< By language. The template itself is in English.
};

} // namespace Services
