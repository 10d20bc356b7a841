#pragma once

#include "platform/AppOpenAdService.h"
#include "services/Journal.h"
#include "services/Responder.h"

namespace Services {

/// Serves house ads as app-open ads. Its journal is "app-open-ads".
class LocalAppOpenAds : public Platform::AppOpenAdService {
public:
    explicit LocalAppOpenAds(Platform::Device& device)
        : loads(device), shows(device), device(device), journal(device, "app-open-ads") {}

    void Load(const std::string& unitId, Loaded done) override;

    Responder loads;
    Responder shows;

private:
    class Ad;

    Platform::Device& device;
    Journal journal;
};

} // namespace Services
