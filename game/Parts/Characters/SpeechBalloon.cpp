#include "game/Parts/Characters/SpeechBalloon.h"

#include "game/Common/Language/LanguageTranslater.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/Characters/PlayerCharactor.h"

void SpeechBalloon::Describe(Engine::Fields<SpeechBalloon>& fields) {
    fields.Add("outline", &SpeechBalloon::outline)
        .Add("words", &SpeechBalloon::words)
        .Add("offset", &SpeechBalloon::offset);
}

void SpeechBalloon::OnCreate() {
    words->SetText(LanguageTranslater::Instance().GetText(LanguageTranslater::WordId::Help));
}

void SpeechBalloon::OnLateUpdate() {
    const auto person = GetComponentAbove<PlayerCharactor>();
    if (person && person->MyModel()) {
        const Engine::Vec3 side{outline->FlipX() ? -1 : 1, 1, 1};
        Owner().SetPosition(person->MyModel()->HeadTrans()->Position() + offset * side);
    }
}
