#include "sdk/Common/MainThreadActionContainer.h"

#include "engine/core/Guard.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Zandrix {

namespace {

using Action = MainThreadActionContainer::Action;

/// The queue of one phase.
class ActionContainer {
public:
    void Add(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
        hasActions = true;
    }

    bool HasActions() const { return hasActions; }

    /// Runs the actions without the lock, so that they may post again; those wait for the next call.
    void Invoke() {
        if (!hasActions) {
            return;
        }
        std::vector<Action> batch;
        {
            const std::scoped_lock lock(mutex);
            batch.swap(actions);
            hasActions = false;
        }
        for (const Action& action : batch) {
            Engine::Guarded(nullptr, action);
        }
    }

private:
    std::mutex mutex;
    std::vector<Action> actions;
    std::atomic<bool> hasActions = false;
};

/// The app owns the queues, rather than the component, since a scene load may destroy that while a thread posts.
struct Queues {
    Queues() { current = this; }
    ~Queues() { current = nullptr; }

    /// The way to the current app's queues from threads that may not use `AppLocal`. Null before the first container.
    static inline std::atomic<Queues*> current = nullptr;

    ActionContainer onUpdate;
    ActionContainer onLateUpdate;
    ActionContainer onFixedUpdate;
};

/// Sees to it that the coming frame has a container. Callable from any thread.
void RequestContainer() {
    Engine::App::Current().Post([] { MainThreadActionContainer::Instance(); });
}

void Post(ActionContainer Queues::*phase, Action action, bool invokesIfInMainThread) {
    if (!action) {
        return;
    }
    if (Engine::App::Current().IsMainThread()) {
        MainThreadActionContainer::Instance();
        if (invokesIfInMainThread) {
            action();
        } else {
            (Engine::AppLocal<Queues>().*phase).Add(std::move(action));
        }
    } else if (Queues* queues = Queues::current) {
        (queues->*phase).Add(std::move(action));
        RequestContainer();
    } else {
        Engine::App::Current().Post([phase, action = std::move(action)] { Post(phase, action, false); });
    }
}

Action Starting(Engine::Routine routine) {
    return [routine = std::make_shared<Engine::Routine>(std::move(routine))] {
        MainThreadActionContainer::Instance().StartRoutine(std::move(*routine));
    };
}

} // namespace

bool MainThreadActionContainer::IsInMainThread() {
    return Queues::current && Engine::App::Current().IsMainThread();
}

void MainThreadActionContainer::AddActionOnUpdate(Action action, bool invokesIfInMainThread) {
    Post(&Queues::onUpdate, std::move(action), invokesIfInMainThread);
}

void MainThreadActionContainer::AddActionOnLateUpdate(Action action, bool invokesIfInMainThread) {
    Post(&Queues::onLateUpdate, std::move(action), invokesIfInMainThread);
}

void MainThreadActionContainer::AddActionOnFixedUpdate(Action action, bool invokesIfInMainThread) {
    Post(&Queues::onFixedUpdate, std::move(action), invokesIfInMainThread);
}

void MainThreadActionContainer::AddActionOnUpdate(Engine::Routine routine, bool invokesIfInMainThread) {
    AddActionOnUpdate(Starting(std::move(routine)), invokesIfInMainThread);
}

void MainThreadActionContainer::AddActionOnLateUpdate(Engine::Routine routine, bool invokesIfInMainThread) {
    AddActionOnLateUpdate(Starting(std::move(routine)), invokesIfInMainThread);
}

void MainThreadActionContainer::AddActionOnFixedUpdate(Engine::Routine routine, bool invokesIfInMainThread) {
    AddActionOnFixedUpdate(Starting(std::move(routine)), invokesIfInMainThread);
}

void MainThreadActionContainer::AwakeValidly() {
    Engine::AppLocal<Queues>();
}

void MainThreadActionContainer::OnUpdate() {
    Engine::AppLocal<Queues>().onUpdate.Invoke();
}

void MainThreadActionContainer::OnLateUpdate() {
    Engine::AppLocal<Queues>().onLateUpdate.Invoke();
}

void MainThreadActionContainer::OnFixedUpdate() {
    Engine::AppLocal<Queues>().onFixedUpdate.Invoke();
}

void MainThreadActionContainer::OnDestroy() {
    const Queues& queues = Engine::AppLocal<Queues>();
    if (queues.onUpdate.HasActions() || queues.onLateUpdate.HasActions() || queues.onFixedUpdate.HasActions()) {
        RequestContainer();
    }
}

} // namespace Zandrix
