/*
 * Shows the wallet's amount as plain digits, read afresh at start and at each activation, and
 * pushed by the wallet's announcement while subscribed.
 */
#include "framework/ui/Texts/CurrentCoinText.h"

#include "framework/Common/MoneyManager.h"

using Velmora::MoneyManager;

void CurrentCoinText::Describe(Engine::Fields<CurrentCoinText>& fields) {
    fields.Include<TextParts>().Add("subscribeToMoneyManager", &CurrentCoinText::subscribeToMoneyManager);
}

void CurrentCoinText::OnCreate() {
    TextParts::OnCreate();
    if (subscribeToMoneyManager) {
        Subscribe();
    }
}

void CurrentCoinText::OnStart() {
    TextParts::OnStart();
    UpdateAmount(MoneyManager::Instance().CurrentAmount());
}

void CurrentCoinText::OnActivate() {
    TextParts::OnActivate();
    // Catches up with changes that a counter without a subscription was not told about.
    UpdateAmount(MoneyManager::Instance().CurrentAmount());
}

void CurrentCoinText::UpdateAmount(std::int64_t current) {
    UpdateText(std::to_string(current));
}

void CurrentCoinText::EnableToSubScrive() {
    subscribeToMoneyManager = true;
    Subscribe();
}

void CurrentCoinText::Subscribe() {
    auto& announcement = MoneyManager::Instance().onUpdateAmountAction;
    // Dropping the old handler first keeps repeated calls, such as EnableToSubScrive() after
    // OnCreate() has subscribed, from updating the text twice per change.
    announcement.Unsubscribe(*this);
    announcement.Subscribe(*this, [this](std::int64_t amount) { UpdateAmount(amount); });
}
