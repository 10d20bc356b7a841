/*
 * Hands the registry the component types of the skin screens in one call: pages, icons, tabs,
 * viewers, show room and replicas. It creates no component itself and keeps no state.
 */
#include "game/UI/Skins/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/UI/Skins/ItemGroupController.h"
#include "game/UI/Skins/NewSkinViewer.h"
#include "game/UI/Skins/ReplicaChara.h"
#include "game/UI/Skins/ShowRoom.h"
#include "game/UI/Skins/SkinViewer.h"
#include "game/UI/Skins/ThreeDObjIcon.h"

void RegisterSkinComponents(Engine::ClassRegistry& registry) {
    registry.Add<CharactorGroup, Halo, ItemGroup, ItemGroupController, ItemIcon, ItemPage, ItemTabButton, NewSkinViewer,
                 ReplicaChara, ReplicaSkin, ShowRoom, SkinViewer, SkinViewerPoint, TabButtonList, ThreeDObjIcon,
                 TransSkinViewerButton>();
}
