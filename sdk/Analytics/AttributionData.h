#pragma once

#include "engine/core/data/Fields.h"

#include <optional>
#include <string>

namespace Zandrix::Analytics {

/// Where the install came from: by the first report that named a paid network, and by the latest.
struct AttributionData {
    static void Describe(Engine::Fields<AttributionData>& fields);
    /// Leaves out an amount that is not known.
    void Write(const Engine::Writer& writer) const;

    std::string InitialNetwork;
    std::string InitialCampaign;
    std::optional<double> InitialCostAmount;
    std::string InitialCostCurrency;
    std::string LatestNetwork;
    std::string LatestCampaign;
    std::optional<double> LatestCostAmount;
    std::string LatestCostCurrency;
};

} // namespace Zandrix::Analytics
