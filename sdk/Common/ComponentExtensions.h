#pragma once

#include "engine/core/scene/Component.h"

#include <functional>

// Schedulers. Each runs as a routine of `self`, and so stops when that is destroyed or its object is deactivated.
// The handle is empty when nothing was started: for an empty action, or one that ran at once.
// Seconds are game time unless the name says otherwise.
namespace Zandrix {

using Action = std::function<void()>;
/// Takes the number of the call, from 1.
using CountedAction = std::function<void(int)>;
/// Takes the seconds that have passed.
using TimedAction = std::function<void(float)>;

inline constexpr int Forever = -1;

Engine::RoutineHandle DoOnNextFrame(Engine::Component& self, Action action);
Engine::RoutineHandle DoOnEndOfFrame(Engine::Component& self, Action action);
Engine::RoutineHandle DoOnNextFixedUpdate(Engine::Component& self, Action action);

// With nothing to wait for, these three run the action at once.
Engine::RoutineHandle DoAfterFrames(Engine::Component& self, int frames, Action action);
Engine::RoutineHandle DoAfterSeconds(Engine::Component& self, float seconds, Action action);
Engine::RoutineHandle DoAfterSecondsRealtime(Engine::Component& self, float seconds, Action action);

Engine::RoutineHandle DoAfterSecondsOnEndOfFrame(Engine::Component& self, float seconds, Action action);
Engine::RoutineHandle DoAfterSecondsOnFixedUpdate(Engine::Component& self, float seconds, Action action);

/// Calls the action `times` times (or `Forever`), `interval` apart; the first time at once when `immediate`.
Engine::RoutineHandle DoRepeatedly(Engine::Component& self, float interval, bool immediate, int times,
                                   CountedAction action);
Engine::RoutineHandle DoRepeatedly(Engine::Component& self, float interval, bool immediate, CountedAction action);
Engine::RoutineHandle DoRepeatedly(Engine::Component& self, float interval, int times, CountedAction action);
Engine::RoutineHandle DoRepeatedly(Engine::Component& self, float interval, CountedAction action);

// These call `update` at once and then at every step, for ever.
Engine::RoutineHandle DoOnEveryUpdate(Engine::Component& self, TimedAction update);
Engine::RoutineHandle DoOnEveryEndOfFrame(Engine::Component& self, TimedAction update);
Engine::RoutineHandle DoOnEveryFixedUpdate(Engine::Component& self, TimedAction update);

// These do so for `seconds`, and then call `finish`.
Engine::RoutineHandle DoOnEveryUpdate(Engine::Component& self, float seconds, TimedAction update, Action finish = {});
Engine::RoutineHandle DoOnEveryEndOfFrame(Engine::Component& self, float seconds, TimedAction update,
                                          Action finish = {});
Engine::RoutineHandle DoOnEveryFixedUpdate(Engine::Component& self, float seconds, TimedAction update,
                                           Action finish = {});

/// Periods of `seconds` follow each other for ever. Each frame `update` gets the number of periods that are over and
/// the time into the present one; `finish` is called as each ends.
Engine::RoutineHandle DoRepeatedlyOnUpdateInSeconds(Engine::Component& self, float seconds,
                                                    std::function<void(int, float)> update, CountedAction finish = {});

/// Tests the flag at once and then every frame.
Engine::RoutineHandle DoAfterFlagActivated(Engine::Component& self, std::function<bool()> flag, Action activated);
/// `activated` gets false when `timeout` seconds pass first.
Engine::RoutineHandle DoAfterFlagActivated(Engine::Component& self, std::function<bool()> flag,
                                           std::function<void(bool)> activated, float timeout);

} // namespace Zandrix
