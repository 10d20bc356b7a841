/*
 * Runs actions later, repeatedly, or until a time or flag is reached. The public functions first
 * settle the cases that need no routine, such as an empty action, and then start one of the
 * coroutines above them. The timed loops read the clock at every step, so their calls fall on
 * frames or fixed steps and not on exact times. Overloads without a duration share these loops by
 * passing an infinite one.
 */
#include "sdk/Common/ComponentExtensions.h"

#include "engine/core/Time.h"

#include <limits>

namespace Zandrix {

using Engine::Component;
using Engine::Routine;
using Engine::RoutineHandle;

namespace {

// No clock reading exceeds a start plus infinity, so a loop with this limit does not end by time.
constexpr float Endless = std::numeric_limits<float>::infinity();

template <class Wait>
Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

template <class Step>
Routine AfterSecondsOn(float seconds, Action action) {
    // Even when this wait is left out the step below is awaited, so the action keeps its place at
    // the end of a frame or in a fixed step.
    if (seconds > 0) {
        co_await Engine::Seconds{seconds};
    }
    co_await Step{};
    action();
}

Routine AfterFrames(int frames, Action action) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await Engine::NextFrame{};
    }
    action();
}

// With `immediate`, `times` 3 and an interval of 2, the calls come at about 0, 2 and 4 seconds and
// are numbered 1, 2 and 3.
Routine Repeatedly(float interval, bool immediate, int times, CountedAction action) {
    int count = 0;
    if (immediate) {
        action(++count);
    }
    // `Forever` is -1, which a count rising from 0 does not meet. With `immediate`, a `times` of 0
    // would be passed at once, so `DoRepeatedly` rules it out beforehand.
    while (count != times) {
        co_await Engine::Seconds{interval};
        action(++count);
    }
}

template <class Step>
Routine OnEvery(float seconds, TimedAction update, Action finish) {
    // The clock has to match the step, or the time given to `update` would not advance by fixed
    // steps.
    const auto now = std::same_as<Step, Engine::NextFixedStep> ? Engine::Time::FixedNow : Engine::Time::Now;
    const double start = now();
    // With 1 second and frames at 0, 0.4, 0.8 and 1.2, `update` gets 0, 0.4 and 0.8, and `finish`
    // runs at 1.2. `update` need not see the full duration.
    while (now() <= start + seconds) {
        update(static_cast<float>(now() - start));
        co_await Step{};
    }
    if (finish) {
        finish();
    }
}

Routine InPeriods(float seconds, std::function<void(int, float)> update, CountedAction finish) {
    double start = Engine::Time::Now();
    for (int count = 0;;) {
        if (Engine::Time::Now() > start + seconds) {
            ++count;
            if (finish) {
                finish(count);
            }
            // The next period starts from the present time, not from the planned end: if a period
            // of 1 ends at 1.2, the next one lasts until the clock passes 2.2.
            start = Engine::Time::Now();
        }
        update(count, static_cast<float>(Engine::Time::Now() - start));
        co_await Engine::NextFrame{};
    }
}

/// The flag has just been seen to be false.
Routine AfterFlag(std::function<bool()> flag, std::function<void(bool)> activated, float timeout) {
    const double end = Engine::Time::Now() + timeout;
    bool isSet = false;
    while (!isSet && Engine::Time::Now() <= end) {
        co_await Engine::NextFrame{};
        // The flag is tested after the wait, so one that turns true in the very frame that passes
        // the limit still counts as set.
        isSet = flag();
    }
    activated(isSet);
}

RoutineHandle RunNow(const Action& action) {
    if (action) {
        action();
    }
    return {};
}

template <class Wait>
RoutineHandle DoAfter(Component& self, Wait wait, Action action) {
    return action ? self.StartRoutine(After(wait, std::move(action))) : RoutineHandle{};
}

template <class Step>
RoutineHandle DoAfterSecondsOn(Component& self, float seconds, Action action) {
    return action ? self.StartRoutine(AfterSecondsOn<Step>(seconds, std::move(action))) : RoutineHandle{};
}

template <class Step>
RoutineHandle DoOnEvery(Component& self, float seconds, TimedAction update, Action finish) {
    // Without `update` just the wait and `finish` remain. A duration of 0 or less runs `finish` at
    // once.
    if (seconds <= 0 || !update) {
        return DoAfterSeconds(self, seconds, std::move(finish));
    }
    return self.StartRoutine(OnEvery<Step>(seconds, std::move(update), std::move(finish)));
}

} // namespace

RoutineHandle DoOnNextFrame(Component& self, Action action) {
    return DoAfter(self, Engine::NextFrame{}, std::move(action));
}

RoutineHandle DoOnEndOfFrame(Component& self, Action action) {
    return DoAfter(self, Engine::EndOfFrame{}, std::move(action));
}

RoutineHandle DoOnNextFixedUpdate(Component& self, Action action) {
    return DoAfter(self, Engine::NextFixedStep{}, std::move(action));
}

RoutineHandle DoAfterFrames(Component& self, int frames, Action action) {
    return frames > 0 && action ? self.StartRoutine(AfterFrames(frames, std::move(action))) : RunNow(action);
}

RoutineHandle DoAfterSeconds(Component& self, float seconds, Action action) {
    return seconds > 0 ? DoAfter(self, Engine::Seconds{seconds}, std::move(action)) : RunNow(action);
}

RoutineHandle DoAfterSecondsRealtime(Component& self, float seconds, Action action) {
    return seconds > 0 ? DoAfter(self, Engine::RealSeconds{seconds}, std::move(action)) : RunNow(action);
}

RoutineHandle DoAfterSecondsOnEndOfFrame(Component& self, float seconds, Action action) {
    return DoAfterSecondsOn<Engine::EndOfFrame>(self, seconds, std::move(action));
}

RoutineHandle DoAfterSecondsOnFixedUpdate(Component& self, float seconds, Action action) {
    return DoAfterSecondsOn<Engine::NextFixedStep>(self, seconds, std::move(action));
}

RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, int times, CountedAction action) {
    // An interval of 0 or less refuses the whole request, including the immediate call.
    if (times == 0 || interval <= 0 || !action) {
        return {};
    }
    return self.StartRoutine(Repeatedly(interval, immediate, times, std::move(action)));
}

RoutineHandle DoRepeatedly(Component& self, float interval, bool immediate, CountedAction action) {
    return DoRepeatedly(self, interval, immediate, Forever, std::move(action));
}

// The type of the third argument picks the overload: an int is a number of calls, the first made
// at once, and a bool is `immediate`.
RoutineHandle DoRepeatedly(Component& self, float interval, int times, CountedAction action) {
    return DoRepeatedly(self, interval, true, times, std::move(action));
}

RoutineHandle DoRepeatedly(Component& self, float interval, CountedAction action) {
    return DoRepeatedly(self, interval, true, Forever, std::move(action));
}

RoutineHandle DoOnEveryUpdate(Component& self, TimedAction update) {
    return DoOnEveryUpdate(self, Endless, std::move(update));
}

RoutineHandle DoOnEveryEndOfFrame(Component& self, TimedAction update) {
    return DoOnEveryEndOfFrame(self, Endless, std::move(update));
}

RoutineHandle DoOnEveryFixedUpdate(Component& self, TimedAction update) {
    return DoOnEveryFixedUpdate(self, Endless, std::move(update));
}

RoutineHandle DoOnEveryUpdate(Component& self, float seconds, TimedAction update, Action finish) {
    return DoOnEvery<Engine::NextFrame>(self, seconds, std::move(update), std::move(finish));
}

RoutineHandle DoOnEveryEndOfFrame(Component& self, float seconds, TimedAction update, Action finish) {
    return DoOnEvery<Engine::EndOfFrame>(self, seconds, std::move(update), std::move(finish));
}

RoutineHandle DoOnEveryFixedUpdate(Component& self, float seconds, TimedAction update, Action finish) {
    return DoOnEvery<Engine::NextFixedStep>(self, seconds, std::move(update), std::move(finish));
}

RoutineHandle DoRepeatedlyOnUpdateInSeconds(Component& self, float seconds, std::function<void(int, float)> update,
                                            CountedAction finish) {
    // Without `update` the periods are still counted, and `finish` is called as each ends. A
    // duration of 0 or less starts nothing, because `DoRepeatedly` refuses it.
    if (seconds <= 0 || !update) {
        return DoRepeatedly(self, seconds, false, Forever, std::move(finish));
    }
    return self.StartRoutine(InPeriods(seconds, std::move(update), std::move(finish)));
}

RoutineHandle DoAfterFlagActivated(Component& self, std::function<bool()> flag, Action activated) {
    // Tested before the wrapping, because a `std::function` made from the lambda below is not
    // empty even when `activated` is.
    if (!activated) {
        return {};
    }
    return DoAfterFlagActivated(
        self, std::move(flag), [activated = std::move(activated)](bool /*isSet*/) { activated(); }, Endless);
}

RoutineHandle DoAfterFlagActivated(Component& self, std::function<bool()> flag, std::function<void(bool)> activated,
                                   float timeout) {
    if (!flag || !activated) {
        return {};
    }
    // A flag that is already set is answered within this call, so `activated` runs before the
    // caller has a handle.
    if (flag()) {
        activated(true);
        return {};
    }
    return self.StartRoutine(AfterFlag(std::move(flag), std::move(activated), timeout));
}

} // namespace Zandrix
