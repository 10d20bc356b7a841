#pragma once

#include "engine/core/Guard.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Names one subscription to an event.
enum class Subscription { None = 0 };

/// A list of handlers, called in the order in which they subscribed. Main thread only.
///
/// A handler may subscribe (the newcomer waits for the next raise), unsubscribe, or destroy anything, the event
/// included. One that throws is logged, and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Stays until it is unsubscribed. An empty handler is ignored.
    Subscription Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    /// Lapses when `owner` is destroyed.
    Subscription Subscribe(const Object& owner, Handler handler) { return Add(&owner, std::move(handler)); }

    void Unsubscribe(Subscription id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every subscription of `owner`.
    void Unsubscribe(const Object& owner) {
        RemoveIf([&owner](const Entry& entry) { return entry.owner.Get() == &owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(entries, [](const auto& entry) { return entry->IsLive(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->IsLive()) {
                Guarded(entry->owner.Get(), [&] { entry->handler(args...); });
            }
        }
    }

private:
    struct Entry {
        Subscription id = Subscription::None; ///< None once removed.
        Handler handler;
        Ref<const Object> owner;
        bool isOwned = false;

        bool IsLive() const { return id != Subscription::None && (!isOwned || owner); }
    };

    Subscription Add(const Object* owner, Handler handler) {
        if (!handler) {
            return Subscription::None;
        }
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        const auto id = static_cast<Subscription>(++lastId);
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), owner, owner != nullptr}));
        return id;
    }

    template <class Test>
    void RemoveIf(Test test) {
        for (const auto& entry : entries) {
            if (test(*entry)) {
                entry->id = Subscription::None;
            }
        }
        std::erase_if(entries, [](const auto& entry) { return entry->id == Subscription::None; });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    int lastId = 0;
};

} // namespace Engine
