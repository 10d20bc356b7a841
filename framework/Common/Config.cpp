/*
 * Files the sound and vibration switches under the common root.
 */
#include "framework/Common/Config.h"

namespace Velmora {

void Config::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Common);
}

} // namespace Velmora
