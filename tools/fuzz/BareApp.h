#pragma once

#include "engine/core/App.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "services/LocalServices.h"

namespace Fuzz {

/// An app with the local services and no scene.
struct BareApp {
    explicit BareApp(const std::filesystem::path& data = {}) : host(data.empty() ? scratch.Path() : data) {
        Services::ProvideLocalServices(app);
    }

    Host::TemporaryDirectory scratch;
    Host::HeadlessHost host;
    Engine::App app{host};
};

} // namespace Fuzz
