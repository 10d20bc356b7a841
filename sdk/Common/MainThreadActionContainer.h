#pragma once

#include "sdk/Common/SingletonComponent.h"

#include <functional>

namespace Zandrix {

/// The bridge from the services' threads: any thread posts an action, and the main thread runs it in the next call of
/// the chosen phase, in posting order. An action that throws is logged, and the rest still run.
///
/// `Instance()` is for the main thread alone, so the posting functions are static. The component goes with its scene;
/// actions that wait do not, and bring a new one about.
class MainThreadActionContainer : public SingletonComponent<MainThreadActionContainer> {
public:
    using Action = std::function<void()>;

    /// False on every thread until the first container has been created.
    static bool IsInMainThread();

    // With `invokesIfInMainThread`, a caller on the main thread has the action run, or the routine started, at once.
    // An empty action is ignored.
    static void AddActionOnUpdate(Action action, bool invokesIfInMainThread = false);
    static void AddActionOnLateUpdate(Action action, bool invokesIfInMainThread = false);
    static void AddActionOnFixedUpdate(Action action, bool invokesIfInMainThread = false);
    static void AddActionOnUpdate(Engine::Routine routine, bool invokesIfInMainThread = false);
    static void AddActionOnLateUpdate(Engine::Routine routine, bool invokesIfInMainThread = false);
    static void AddActionOnFixedUpdate(Engine::Routine routine, bool invokesIfInMainThread = false);

private:
    void AwakeValidly() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
};

} // namespace Zandrix
