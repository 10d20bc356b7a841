#pragma once

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The system of components that only need their `Tick` called in one phase of each frame. They take their turns in
/// the order in which they joined, and a tick may add or remove any of them.
template <class T, Phase When>
class Ticker : public System {
public:
    void Add(T& member) { members.emplace_back(member); }
    void Remove(T& member) { std::ranges::replace(members, Ref<T>(member), Ref<T>{}); }

    void Run(Phase phase) override {
        if (phase != When) {
            return;
        }
        std::erase(members, Ref<T>{});
        for (std::size_t index = 0, count = members.size(); index < count; ++index) {
            if (T* member = members[index].Get()) {
                Guarded(member, [member] { member->Tick(); });
            }
        }
    }

private:
    std::vector<Ref<T>> members;
};

} // namespace Engine
