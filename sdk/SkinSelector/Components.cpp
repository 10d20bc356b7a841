/*
 * Adds the component classes of the skin screen to the registry it is given.
 */
#include "sdk/SkinSelector/Components.h"

#include "sdk/SkinSelector/SkinSelector.h"

namespace Zandrix {

void RegisterSkinSelectorComponents(Engine::ClassRegistry& registry) {
    using namespace User::UI;
    registry.Add<SkinGroupItem, SkinItem, SkinSelector, SkinSelectorDialog>();
}

} // namespace Zandrix
