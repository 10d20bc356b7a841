/*
 * Passes the advertising identifier to a callback along two paths. The platform service answers
 * the callback of the request it was given, while a native message goes to the callback stored
 * last.
 */
#include "sdk/Ads/AdvertisingIdentifierObject.h"

#include "engine/core/OnMainThread.h"
#include "platform/AdvertisingIdService.h"
#include "sdk/Ads/AdCallbacks.h"

namespace Zandrix::Ads {

void AdvertisingIdentifierObject::GetAdvertisingIdentifier(Callback onGotId) {
    pending = onGotId;
    // Captures the callback instead of reading `pending`, so a later request cannot take over the
    // answer to an earlier one.
    const auto answered = [onGotId](const Platform::AdvertisingId& answer) { Notify(onGotId, answer.id); };
    Engine::Service<Platform::AdvertisingIdService>().Request(Engine::OnMainThread(answered));
}

void AdvertisingIdentifierObject::OnRecievePluginCallback(const std::string& message) const {
    Engine::Log::Info("AdIdObject.OnRecievePluginCallback: {}", message);
    Notify(pending, message);
}

// Does nothing if no object has that name, the object lacks this component, or the method name
// differs.
void AdvertisingIdentifierObject::_GetAdvertisingIdentifier(std::string_view objectName,
                                                            std::string_view callbackMethodName) {
    const auto object = Engine::Scene::Instance().Find(objectName);
    const auto receiver = object ? object->GetComponent<AdvertisingIdentifierObject>() : nullptr;
    if (receiver && callbackMethodName == "OnRecievePluginCallback") {
        receiver->OnRecievePluginCallback("");
    }
}

} // namespace Zandrix::Ads
