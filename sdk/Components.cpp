#include "sdk/Components.h"

#include "sdk/Common/Components.h"
#include "sdk/SkinSelector/Components.h"

namespace Zandrix {

void RegisterComponents(Engine::ClassRegistry& registry) {
    RegisterCommonComponents(registry);
    RegisterSkinSelectorComponents(registry);
}

} // namespace Zandrix
