/*
 * Registers the UI component classes in four groups that follow the folders of the headers:
 * panels, parts, texts and widgets. A new component needs both its include above and a place in
 * one of these lists before data can name it. The function keeps no state of its own and only
 * fills the registry it is given.
 */
#include "framework/ui/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/ui/Panels/BasePanel.h"
#include "framework/ui/Panels/ContinuePanel.h"
#include "framework/ui/Panels/ContinueSystem.h"
#include "framework/ui/Panels/Dialog.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "framework/ui/Panels/ReviveGauge.h"
#include "framework/ui/Panels/UIPanel.h"
#include "framework/ui/Parts/ButtonParts.h"
#include "framework/ui/Parts/GaugeParts.h"
#include "framework/ui/Parts/GuiParts.h"
#include "framework/ui/Parts/IconParts.h"
#include "framework/ui/Parts/ImageParts.h"
#include "framework/ui/Parts/RawImageParts.h"
#include "framework/ui/Parts/VelmoraCanvas.h"
#include "framework/ui/Texts/CurrentCoinText.h"
#include "framework/ui/Texts/FadeInText.h"
#include "framework/ui/Texts/FrashingText.h"
#include "framework/ui/Texts/LevelClearPhrase.h"
#include "framework/ui/Texts/Message.h"
#include "framework/ui/Texts/TextParts.h"
#include "framework/ui/Texts/TextSynchronizer.h"
#include "framework/ui/Widgets/GaugeBlock.h"
#include "framework/ui/Widgets/LevelGauge.h"
#include "framework/ui/Widgets/ScrollSnap.h"
#include "framework/ui/Widgets/SeIcon.h"
#include "framework/ui/Widgets/SettingIcon.h"
#include "framework/ui/Widgets/TapAndHoldOperationViewer.h"
#include "framework/ui/Widgets/Transfer.h"
#include "framework/ui/Widgets/VibrationIcon.h"

namespace Velmora {

void RegisterUIComponents(Engine::ClassRegistry& registry) {
    // ContinueSystem is declared in the global namespace, unlike ContinuePanel. The unqualified
    // name is still found from here as long as Velmora declares no class of the same name.
    registry.Add<BasePanel, ContinuePanel, ContinueSystem, Dialog, PanelSwitcher, ReviveGauge, UIPanel>();
    registry.Add<ButtonParts, GaugeParts, GuiParts, IconParts, ImageParts, RawImageParts, VelmoraCanvas>();
    registry.Add<CurrentCoinText, FadeInText, FrashingText, LevelClearPhrase, Message, TextParts, TextSynchronizer>();
    // GameTransfer and TitleTransfer have no header named after them, so their declarations arrive
    // through one of the includes above.
    registry.Add<GameTransfer, GaugeBlock, LevelGauge, ScrollSnap, SeIcon, SettingIcon, TapAndHoldOperationViewer,
                 TitleTransfer, Transfer, VibrationIcon>();
}

} // namespace Velmora
