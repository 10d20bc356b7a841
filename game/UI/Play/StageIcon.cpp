/*
 * Sets up one stage's icon and pops its checkmark in when the stage is cleared.
 */
#include "game/UI/Play/StageIcon.h"

void StageIcon::Describe(Engine::Fields<StageIcon>& fields) {
    fields.Include<ImageParts>()
        .Add("connectImage", &StageIcon::connectImage)
        .Add("checkmark", &StageIcon::checkmark)
        .Add("contentImage", &StageIcon::contentImage);
}

// Undoes what OnLastState and OnClear change, so it has to run before either of them.
void StageIcon::Init() {
    Owner().SetLocalScale(Vec3{1});
    Owner().SetLocalPosition(Vec3{0});
    connectImage->SetEnabled(true);
    checkmark->Deactivate();
    checkmark->ChangeScale(Vec3{1});
}

void StageIcon::OnClear() {
    checkmark->SetEnabled(true);
    checkmark->Activate();
    checkmark->ChangeScale(Vec3{1}, Vec3{1.6f}, 0.2f);
}
