#pragma once

#include "platform/Vibrator.h"
#include "services/Journal.h"

namespace Services {

/// Writes what a phone would have played to the journal "vibration".
class LocalVibrator : public Platform::Vibrator {
public:
    explicit LocalVibrator(Platform::Device& device) : journal(device, "vibration") {}

    bool HasService() const override { return hasService; }
    void Vibrate(const Effect& effect) override;
    void Cancel() override { journal.Append("cancel"); }
    void VibrateDefault() override { journal.Append("vibrateDefault"); }

    bool hasService = true;

private:
    Journal journal;
};

} // namespace Services
