#pragma once

#include "game/Parts/Water/Cork.h"

/// A cork that pays coins instead of draining anything.
class StickCork : public Cork {
public:
    static void Describe(Engine::Fields<StickCork>& fields) {
        fields.Include<Cork>().Add("coinAmount", &StickCork::coinAmount);
    }

    int CoinAmount() const { return coinAmount; }

private:
    int coinAmount = 100;
};

/// A lucky draw among corks: the first one pulled pays its coins and counts as a rescue, and the others give nothing.
class StickOwner : public Engine::Component {
public:
    static void Describe(Engine::Fields<StickOwner>& fields) { fields.Add("corkList", &StickOwner::corkList); }

    /// Always false, as no water runs.
    bool SuckCallback(WaterSucker& cork);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<StickCork>> corkList;
    bool isSucked = false;
};
