#pragma once

#include "engine/core/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

/// Makes the words on a picture come and go with it, through the canvas group of their object.
class Caption : public Engine::Component {
public:
    static void Describe(Engine::Fields<Caption>& fields) { fields.Add("picture", &Caption::picture); }

private:
    void OnLateUpdate() override {
        GetComponent<Engine::CanvasGroup>()->SetAlpha(picture->IsEnabled() ? picture->MyColor().a : 0);
    }

    Engine::Ref<Engine::Image> picture;
};
