/*
 * Puts the consent question on screen from a template and passes the user's choice to a callback.
 * `Show` makes a copy of the template, ties its two buttons to the answers and then replaces its
 * texts by language. It returns at once; the answer comes later, from a click.
 */
#include "services/consent/ConsentForm.h"

#include "engine/core/App.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Button.h"

#include <algorithm>

namespace Services {

namespace {

/// The first `T` at or below the object of that name; empty when there is none.
template <class T>
Engine::Ref<T> FindIn(const Engine::SceneObject& top, std::string_view name) {
    for (const auto& element : top.GetComponentsBelow<Engine::RectTransform>()) {
        if (element->Name() == name) {
            return element->GetComponentBelow<T>();
        }
    }
    return {};
}

} // namespace

void ConsentForm::Describe(Engine::Fields<ConsentForm>& fields) {
    fields.Add("regions", &ConsentForm::regions)
        .Add("providers", &ConsentForm::providers)
        .Add("form", &ConsentForm::form)
        .Add("translations", &ConsentForm::translations);
}

Engine::Asset<ConsentForm> ConsentForm::Load() {
    return Engine::Resources::Instance().Load<ConsentForm>("Settings/LocalConsentPlatform");
}

// Compares the region exactly, case included; an empty list requires consent nowhere.
bool ConsentForm::IsRequiredIn(std::string_view region) const {
    return std::ranges::find(regions, region) != regions.end();
}

void ConsentForm::Show(const std::function<void(bool)>& answered) const {
    const Engine::Ref<Engine::SceneObject> shown = form.Instantiate();
    // Without this, a scene change would take the form away before the user has answered.
    Engine::Scene::Instance().KeepAcrossLoads(*shown);

    const auto offer = [&](std::string_view button, bool consents) {
        // The click handler holds its own copies, as it runs long after `Show` has returned. The
        // form is destroyed first, so it is already on its way out when the answer is heard.
        FindIn<Engine::Button>(*shown, button)->onClick.Subscribe([shown, answered, consents] {
            Engine::Destroy(shown);
            answered(consents);
        });
    };
    // The template must hold objects of these two names, each with a button at or below it.
    offer("ConsentFormAccept", true);
    offer("ConsentFormRefuse", false);

    // A language without translations keeps the template's own texts. Each label listed must name
    // an object with a text in the template.
    if (const auto texts = translations.find(Engine::CurrentDevice().Info().language); texts != translations.end()) {
        for (const auto& [label, text] : texts->second) {
            FindIn<Engine::Text>(*shown, label)->SetText(text);
        }
    }
}

} // namespace Services
