#pragma once

#include "framework/ui/Parts/ImageParts.h"

/// Stands for one stage of the group.
class StageIcon : public Velmora::ImageParts {
public:
    static void Describe(Engine::Fields<StageIcon>& fields);

    void Init();
    /// No stage follows this one.
    void OnLastState() { connectImage->SetEnabled(false); }
    /// Ticks it off.
    void OnClear();

private:
    Engine::Ref<Engine::Image> connectImage; ///< Leads to the next icon.
    Engine::Ref<Velmora::ImageParts> checkmark;
    Engine::Ref<Engine::Image> contentImage;
};
