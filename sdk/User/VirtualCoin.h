#pragma once

#include "engine/core/Event.h"
#include "engine/core/data/Fields.h"

#include <cstdint>
#include <string>

namespace Zandrix::User {

/// The account of one kind of coin. It is stored when changed through `UserDataManager`.
class VirtualCoin {
public:
    static void Describe(Engine::Fields<VirtualCoin>& fields) {
        fields.Add("key", &VirtualCoin::key)
            .Add("accumulation", &VirtualCoin::accumulation)
            .Add("current", &VirtualCoin::current);
    }

    VirtualCoin() = default;
    explicit VirtualCoin(std::string key) : key(std::move(key)) {}

    Engine::Event<> OnChanged;

    const std::string& Key() const { return key; }
    /// All coins ever earned.
    std::int64_t Accumulation() const { return accumulation; }
    void SetAccumulation(std::int64_t value) { accumulation = value; }
    /// The balance.
    std::int64_t Current() const { return current; }
    void SetCurrent(std::int64_t value) { current = value; }

    /// Less than one coin does nothing.
    void EarnVirtualCoin(std::int64_t value);
    /// False, changing nothing, for less than one coin or more than the balance.
    bool SpendVirtualCoin(std::int64_t value);

private:
    std::string key;
    std::int64_t accumulation = 0;
    std::int64_t current = 0;
};

} // namespace Zandrix::User
