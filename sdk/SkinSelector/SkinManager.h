#pragma once

#include "engine/core/Event.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/SkinSelector/Skin.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::User {

namespace UI {
class SkinSelector;
} // namespace UI

/// The catalogue of skins that achievements unlock, and the player's choice among them. The skins stay where they are
/// for the whole run.
class SkinManager : public SettingsObject<SkinManager> {
public:
    static constexpr std::string_view SkinDataKey = "SkinDataKey";

    static void Describe(Engine::Fields<SkinManager>& fields);

    Engine::Event<const Skin&> onChangeSkin;

    void Init() override;

    const std::vector<SkinGroup>& GetSkinGroups() const { return skinGroups; }
    /// Null for an unknown part.
    const SkinGroup* GetSkinGroup(std::string_view part) const;
    /// Until the player chooses, the part's first available skin. Null when it has none.
    const Skin* GetSelectedSkin(std::string_view part) const;
    /// Whether a skin is available that the player has never tried.
    bool ContainsNew() const;

    /// Replaces the selection of the skin's part.
    void SelectSkin(const Skin& skin);

    void ShowSelector();
    void HideSelector();

    void SaveData() const;
    void ResetData();

private:
    /// Both lists hold full names.
    struct SkinData {
        static void Describe(Engine::Fields<SkinData>& fields) {
            fields.Add("Selected", &SkinData::selected).Add("Used", &SkinData::used);
        }

        std::vector<std::string> selected;
        std::vector<std::string> used;
    };

    static void Link(Skin& skin, const std::string& part);
    void Record(const Skin& skin);
    void ApplyData();

    Engine::Template<UI::SkinSelector> selectorTemplate{"templates/skin-selector/SkinSelector"};
    std::vector<SkinGroup> skinGroups;

    Engine::Ref<UI::SkinSelector> selector;
    SkinData data;
};

} // namespace Zandrix::User
