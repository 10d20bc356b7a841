#pragma once

#include "framework/ui/Texts/TextParts.h"

#include <cstdint>

/// The coin counter.
class CurrentCoinText : public Velmora::TextParts {
public:
    static void Describe(Engine::Fields<CurrentCoinText>& fields);

    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;

    void UpdateAmount(std::int64_t current);
    /// Follows the wallet from now on, if it did not yet.
    void EnableToSubScrive();

private:
    void Subscribe();

    bool subscribeToMoneyManager = true; ///< Without it, the counter reads the wallet only when it is activated.
};
