#pragma once

#include "platform/Attribution.h"
#include "services/Journal.h"
#include "services/Responder.h"

namespace Services {

/// Writes all that it is told, but for the app's token, to the journal "attribution". The install is organic until
/// `Attribute` says otherwise.
class LocalAttribution : public Platform::Attribution {
public:
    explicit LocalAttribution(Platform::Device& device)
        : queries(device), device(device), journal(device, "attribution") {}

    /// As when the service learns where the install came from.
    void Attribute(const Source& value);

    void Start(const Configuration& configuration) override;
    void SetEnabled(bool enabled) override;
    void SetMeasurementConsent(bool granted) override;
    void Pause() override { journal.Append("pause"); }
    void Resume() override { journal.Append("resume"); }
    void RequestDeviceId(std::function<void(std::string)> done) override;
    void RequestSource(SourceHandler done) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void UpdateConversionValue(int value, const std::string& coarseValue, bool locksWindow) override;

    /// While it fails, the source is absent and the device id never comes.
    Responder queries;

private:
    Platform::Device& device;
    Journal journal;
    Source source{"Organic", {}, {}, {}};
    SourceHandler onSourceChanged;
};

} // namespace Services
