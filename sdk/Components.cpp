#include "sdk/Components.h"

#include "sdk/Common/Components.h"

namespace Zandrix {

void RegisterComponents(Engine::ClassRegistry& registry) {
    RegisterCommonComponents(registry);
}

} // namespace Zandrix
