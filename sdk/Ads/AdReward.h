#pragma once

#include <string>

namespace Zandrix::Ads {

/// What the ad service grants for a video watched to its end.
struct AdReward {
    std::string Label;
    float Amount = 0;

    bool operator==(const AdReward&) const = default;
};

} // namespace Zandrix::Ads
