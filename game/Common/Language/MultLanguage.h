#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/Common/Language/LanguageTranslater.h"

/// Puts one of the game's words, in the device's language, on the text of its object.
class MultLanguageText : public Engine::Component {
public:
    static void Describe(Engine::Fields<MultLanguageText>& fields) { fields.Add("wordId", &MultLanguageText::wordId); }

    void Refresh() { SetText(LanguageTranslater::Instance().GetText(wordId)); }

    void SetText(std::string_view words) {
        if (const auto text = GetComponent<Engine::Text>()) {
            text->SetText(words);
        }
    }

private:
    void OnCreate() override { Refresh(); }

    LanguageTranslater::WordId wordId = LanguageTranslater::WordId::Level;
};

/// Puts the sprite for the device's language, when it has one, on the `Display` of its object.
template <class Display>
class MultLanguagePicture : public Engine::Component {
public:
    struct Element {
        static void Describe(Engine::Fields<Element>& fields) {
            fields.Add("language", &Element::language).Add("sprite", &Element::sprite);
        }

        LanguageTranslater::Language language = LanguageTranslater::Language::English;
        Engine::Asset<Engine::Sprite> sprite;
    };

    static void Describe(Engine::Fields<MultLanguagePicture>& fields) {
        fields.Add("elements", &MultLanguagePicture::elements);
    }

    /// Of several for one language, the last wins.
    void Refresh() {
        for (const Element& element : elements) {
            if (element.language == LanguageTranslater::GetLang()) {
                SetSprite(element.sprite);
            }
        }
    }

    /// The first for the device's language; null when there is none.
    Engine::Asset<Engine::Sprite> GetSprite() const {
        const auto found = std::ranges::find(elements, LanguageTranslater::GetLang(), &Element::language);
        return found == elements.end() ? nullptr : found->sprite;
    }

    void SetSprite(Engine::Asset<Engine::Sprite> sprite) {
        if (const auto display = GetComponent<Display>()) {
            display->SetSprite(std::move(sprite));
        }
    }

private:
    void OnCreate() override { Refresh(); }

    std::vector<Element> elements;
};

class MultLanguageImage : public MultLanguagePicture<Engine::Image> {};

class MultLanguageSprite : public MultLanguagePicture<Engine::SpriteRenderer> {};
