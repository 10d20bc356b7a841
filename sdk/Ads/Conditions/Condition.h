#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zandrix::Conditions {

/// A test that decides whether an ad may be shown. It keeps no state, and looks afresh each time it is asked.
class Condition {
public:
    virtual ~Condition() = default;

    virtual std::string ToString() const = 0;
    virtual bool IsSatisfied() const = 0;
};

using ConditionPtr = std::shared_ptr<const Condition>;

/// Satisfied when it has no members. Missing members are left out.
class AllCondition : public Condition {
public:
    explicit AllCondition(std::vector<ConditionPtr> members);

    std::string ToString() const override;
    bool IsSatisfied() const override;

private:
    std::vector<ConditionPtr> conditions;
};

/// Not satisfied when it has no members. Missing members are left out.
class AnyCondition : public Condition {
public:
    explicit AnyCondition(std::vector<ConditionPtr> members);

    std::string ToString() const override;
    bool IsSatisfied() const override;

private:
    std::vector<ConditionPtr> conditions;
};

/// Never satisfied when its member is missing.
class NotCondition : public Condition {
public:
    explicit NotCondition(ConditionPtr member);

    std::string ToString() const override;
    bool IsSatisfied() const override { return !condition->IsSatisfied(); }

private:
    ConditionPtr condition;
};

class SatisfiedCondition : public Condition {
public:
    std::string ToString() const override { return "SatisfiedCondition"; }
    bool IsSatisfied() const override { return true; }
};

class NonSatisfiedCondition : public Condition {
public:
    std::string ToString() const override { return "NonSatisfiedCondition"; }
    bool IsSatisfied() const override { return false; }
};

class ProbabilityCondition : public Condition {
public:
    /// `chance` is clamped to 0..1.
    explicit ProbabilityCondition(float chance);

    std::string ToString() const override;
    bool IsSatisfied() const override;

private:
    float rate;
};

class WrappedCondition : public Condition {
public:
    explicit WrappedCondition(std::function<bool()> func) : func(std::move(func)) {}

    std::string ToString() const override { return "WrappedCondition"; }
    bool IsSatisfied() const override { return func(); }

private:
    std::function<bool()> func;
};

} // namespace Zandrix::Conditions
