/*
 * Asks the vibration manager for haptic feedback, as a single pulse or a timed series. The named
 * methods each pass one fixed kind to the single-pulse Vibrate, which returns the manager's
 * answer. The overload with a count starts a routine instead, and the answers to its pulses are
 * dropped.
 */
#include "framework/Common/VelmoraVibration.h"

#include "sdk/Vibration/VibrationManager.h"

namespace Velmora {

using Zandrix::Vibration::VibrationType;

namespace {

VibrationType ImpactOf(VelmoraVibration::Type type) {
    switch (type) {
    case VelmoraVibration::Type::HEAVY:
        return VibrationType::ImpactHeavy;
    case VelmoraVibration::Type::MEDIUM:
        return VibrationType::ImpactMedium;
    // LIGHT ends up here, together with values outside the enum.
    default:
        return VibrationType::ImpactLight;
    }
}

} // namespace

void VelmoraVibration::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Common);
}

bool VelmoraVibration::SelectingVibrate() {
    return Vibrate(VibrationType::SelectionChange);
}

bool VelmoraVibration::LightVibrate() {
    return Vibrate(VibrationType::ImpactLight);
}

bool VelmoraVibration::MediumVibrate() {
    return Vibrate(VibrationType::ImpactMedium);
}

bool VelmoraVibration::HeavyVibrate() {
    return Vibrate(VibrationType::ImpactHeavy);
}

bool VelmoraVibration::SuccessVibrate() {
    return Vibrate(VibrationType::NotificationSuccess);
}

bool VelmoraVibration::WarningVibrate() {
    return Vibrate(VibrationType::NotificationWarning);
}

bool VelmoraVibration::DefaultVibrate() {
    return Vibrate(VibrationType::DefaultVibrate);
}

bool VelmoraVibration::Vibrate(VibrationType type) {
    return Zandrix::Vibration::VibrationManager::Instance().Vibrate(type);
}

bool VelmoraVibration::Vibrate(Type type, float interval, int count) {
    // No handle is kept, so a second call does not stop the first series and the two can overlap.
    StartRoutine(Pulse(type, interval, count));
    return true;
}

Engine::Routine VelmoraVibration::Pulse(Type type, float interval, int count) {
    // A count of 0 or less gives no pulse at all.
    for (int pulse = 0; pulse < count; ++pulse) {
        Vibrate(ImpactOf(type));
        co_await Engine::Seconds{interval};
    }
}

} // namespace Velmora
