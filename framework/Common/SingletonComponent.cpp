/*
 * Moves an object under the transform that `GameStructure` gives for a type, keeping that include
 * out of the template's header.
 */
#include "framework/Common/SingletonComponent.h"

#include "framework/Common/GameStructure.h"

namespace Velmora {

void Detail::FileUnder(Engine::SceneObject& object, GameStructureType root) {
    object.SetParent(GameStructure::Instance().GetTrans(root));
}

} // namespace Velmora
