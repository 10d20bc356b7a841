#include "services/LocalServices.h"

#include "services/device/LocalAppEnvironment.h"
#include "services/device/LocalVibrator.h"

namespace Services {

namespace {

/// Makes a `Local` from the device, and provides it as itself and as each of the interfaces.
template <class Local, class... Interfaces>
void Provide(Engine::App& app) {
    const auto service = std::make_shared<Local>(app.Device());
    app.Provide<Local>(service);
    (app.Provide<Interfaces>(service), ...);
}

} // namespace

void ProvideLocalServices(Engine::App& app) {
    // The device.
    Provide<LocalAppEnvironment, Platform::AppEnvironment>(app);
    Provide<LocalVibrator, Platform::Vibrator>(app);

    // Reporting.

    // Configuration, consent and notifications.

    // Advertising.
}

} // namespace Services
