/*
 * Registers the services that run on this machine with the app. Each entry in the list names a
 * concrete class and the interface it serves, and the helper makes one object for the pair from
 * the app's device. The two ad components at the end are no services: they go into the class
 * registry, and the ads make them from templates.
 */
#include "services/LocalServices.h"

#include "engine/core/data/ClassRegistry.h"
#include "services/ads/HouseAdCard.h"
#include "services/ads/HouseBanner.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalAdvertisingId.h"
#include "services/ads/LocalAppOpenAds.h"
#include "services/ads/LocalHeaderBidding.h"
#include "services/configuration/LocalRemoteConfiguration.h"
#include "services/consent/LocalConsentPlatform.h"
#include "services/device/LocalAppEnvironment.h"
#include "services/device/LocalVibrator.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/LocalPermissions.h"
#include "services/notifications/LocalPush.h"
#include "services/reporting/LocalAppServices.h"
#include "services/reporting/LocalAttribution.h"
#include "services/reporting/LocalEngineReporting.h"
#include "services/reporting/LocalSocial.h"

namespace Services {

namespace {

/// Makes a `Local` from the device, and provides it as itself and as each of the interfaces.
template <class Local, class... Interfaces>
void Provide(Engine::App& app) {
    // One object stands behind all the registrations, so a setting made through the local class,
    // such as a unit without fill, also holds for those who use the interface.
    const auto service = std::make_shared<Local>(app.Device());
    // The fold after this line does the same for each interface in the pack; with an empty pack
    // the service would be known by its own class alone.
    app.Provide<Local>(service);
    (app.Provide<Interfaces>(service), ...);
}

} // namespace

void ProvideLocalServices(Engine::App& app) {
    // The device.
    Provide<LocalAppEnvironment, Platform::AppEnvironment>(app);
    Provide<LocalVibrator, Platform::Vibrator>(app);

    // Reporting.
    Provide<LocalAppServices, Platform::AppServices>(app);
    Provide<LocalAttribution, Platform::Attribution>(app);
    Provide<LocalSocial, Platform::Social>(app);
    Provide<LocalEngineReporting, Platform::EngineReporting>(app);

    // Configuration, consent and notifications.
    Provide<LocalRemoteConfiguration, Platform::RemoteConfiguration>(app);
    // The ad mediation looks this service up when it needs consent, not in its constructor, so the
    // two may be provided in either order.
    Provide<LocalConsentPlatform, Platform::ConsentPlatform>(app);
    Provide<LocalPermissions, Platform::Permissions>(app);
    Provide<LocalNotifications, Platform::Notifications>(app);
    Provide<LocalPush, Platform::Push>(app);

    // Advertising.
    Provide<LocalAdMediation, Platform::AdMediationService>(app);
    Provide<LocalHeaderBidding, Platform::HeaderBiddingService>(app);
    Provide<LocalAppOpenAds, Platform::AppOpenAdService>(app);
    Provide<LocalAdvertisingId, Platform::AdvertisingIdService>(app);
    Engine::ClassRegistry::Instance().Add<HouseAdCard, HouseBanner>();
}

} // namespace Services
