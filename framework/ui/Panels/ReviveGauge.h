#pragma once

#include "framework/ui/Parts/ImageParts.h"

namespace Velmora {

/// Shows how long a revival is still on offer.
class ReviveGauge : public ImageParts {
public:
    using ImageParts::UpdateFillAmount;

    void InitFillAmount() { UpdateFillAmount(1); }
    void UpdateFillAmount(float maxValue, float nowValue) { UpdateFillAmount(maxValue > 0 ? nowValue / maxValue : 0); }
};

} // namespace Velmora
