/*
 * Combines yes-or-no tests into trees. Group conditions ask their members in order and stop at the
 * first answer that settles the result, and a negation turns its one member round. `ToString`
 * walks the same tree, so the text shows how the tests are nested.
 */
#include "sdk/Ads/Conditions/Condition.h"

#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zandrix::Conditions {

namespace {

std::string ListText(std::string_view name, const std::vector<ConditionPtr>& members) {
    std::string list;
    for (const ConditionPtr& member : members) {
        // Only the first member finds the list empty and goes without a comma. Two members give
        // "[AllCondition(SatisfiedCondition,NonSatisfiedCondition)]", and none give
        // "[AllCondition()]".
        list += (list.empty() ? "" : ",") + member->ToString();
    }
    return fmt::format("[{}({})]", name, list);
}

} // namespace

AllCondition::AllCondition(std::vector<ConditionPtr> members) : conditions(std::move(members)) {
    // Nulls are removed once, here, so the loops over the members need no check.
    std::erase(conditions, nullptr);
}

std::string AllCondition::ToString() const {
    return ListText("AllCondition", conditions);
}

bool AllCondition::IsSatisfied() const {
    // Members behind the first failing one are not asked, so a probability placed there makes no
    // draw.
    return std::ranges::all_of(conditions, &Condition::IsSatisfied);
}

AnyCondition::AnyCondition(std::vector<ConditionPtr> members) : conditions(std::move(members)) {
    std::erase(conditions, nullptr);
}

std::string AnyCondition::ToString() const {
    return ListText("AnyCondition", conditions);
}

bool AnyCondition::IsSatisfied() const {
    return std::ranges::any_of(conditions, &Condition::IsSatisfied);
}

// A null member is replaced by a test that always passes, whose negation always fails. The pointer
// is thus never null afterwards.
NotCondition::NotCondition(ConditionPtr member)
    : condition(member ? std::move(member) : std::make_shared<SatisfiedCondition>()) {}

std::string NotCondition::ToString() const {
    return fmt::format("[NotCondition{}]", condition->ToString());
}

ProbabilityCondition::ProbabilityCondition(float chance) : rate(Engine::Clamp01(chance)) {}

std::string ProbabilityCondition::ToString() const {
    return fmt::format("[ProbabilityCondition{}]", rate);
}

bool ProbabilityCondition::IsSatisfied() const {
    // Each call draws anew, so two calls may disagree. The first test keeps a rate of 0 from
    // passing when the draw is exactly 0.
    return rate > 0 && Engine::Random::Shared().Value() <= rate;
}

} // namespace Zandrix::Conditions
