#pragma once

#include "engine/core/Guard.h"
#include "sdk/Ads/AdError.h"
#include "sdk/Ads/AdReward.h"

#include <functional>

namespace Zandrix::Ads {

// How a request for an ad is answered, always on the main thread. Any of them may be empty.
using AdCallback = std::function<void()>;
using AdRewardCallback = std::function<void(const AdReward&)>;
using AdFailureCallback = std::function<void(AdError)>;

/// Calls a caller's callback, if there is one. What it throws is logged, so that the next ad is still loaded.
template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    if (callback) {
        Engine::Guarded(nullptr, [&] { callback(args...); });
    }
}

} // namespace Zandrix::Ads
