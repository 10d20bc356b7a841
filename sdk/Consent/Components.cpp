/*
 * Makes `PreCPMDialogLayout` known to the registry that the SDK-wide registration hands in.
 */
#include "sdk/Consent/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "sdk/Consent/PreCPMDialogLayout.h"

namespace Zandrix {

void RegisterConsentComponents(Engine::ClassRegistry& registry) {
    registry.Add<Consent::PreCPMDialogLayout>();
}

} // namespace Zandrix
