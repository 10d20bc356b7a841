#pragma once

#include "platform/AdvertisingIdService.h"
#include "services/Responder.h"

namespace Services {

/// A random identifier, made when first asked for and kept in "advertising-id.txt" in the data directory.
class LocalAdvertisingId : public Platform::AdvertisingIdService {
public:
    explicit LocalAdvertisingId(Platform::Device& device) : requests(device), device(device) {}

    void Request(std::function<void(const Platform::AdvertisingId&)> done) override;

    Responder requests;

private:
    Platform::AdvertisingId ReadOrMake() const;

    Platform::Device& device;
};

} // namespace Services
