/*
 * Gives the attribution record its stored form: Describe ties each stored name to its member,
 * while Write puts the members out by hand so that it can skip an amount.
 */
#include "sdk/Analytics/AttributionData.h"

namespace Zandrix::Analytics {

void AttributionData::Describe(Engine::Fields<AttributionData>& fields) {
    // These names must match the ones in Write; a field added or renamed here needs the same
    // change there.
    fields.Add("InitialNetwork", &AttributionData::InitialNetwork)
        .Add("InitialCampaign", &AttributionData::InitialCampaign)
        .Add("InitialCostAmount", &AttributionData::InitialCostAmount)
        .Add("InitialCostCurrency", &AttributionData::InitialCostCurrency)
        .Add("LatestNetwork", &AttributionData::LatestNetwork)
        .Add("LatestCampaign", &AttributionData::LatestCampaign)
        .Add("LatestCostAmount", &AttributionData::LatestCostAmount)
        .Add("LatestCostCurrency", &AttributionData::LatestCostCurrency);
}

void AttributionData::Write(const Engine::Writer& writer) const {
    writer.BeginRecord();
    writer.Member("InitialNetwork").Set(InitialNetwork);
    writer.Member("InitialCampaign").Set(InitialCampaign);
    // The test is for presence, not value: a known cost of 0.0 is written, while an absent one
    // leaves no member behind.
    if (InitialCostAmount) {
        writer.Member("InitialCostAmount").Set(*InitialCostAmount);
    }
    writer.Member("InitialCostCurrency").Set(InitialCostCurrency);
    writer.Member("LatestNetwork").Set(LatestNetwork);
    writer.Member("LatestCampaign").Set(LatestCampaign);
    if (LatestCostAmount) {
        writer.Member("LatestCostAmount").Set(*LatestCostAmount);
    }
    writer.Member("LatestCostCurrency").Set(LatestCostCurrency);
}

} // namespace Zandrix::Analytics
