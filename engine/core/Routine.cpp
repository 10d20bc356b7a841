/*
 * Carries out each `co_await` of a routine: it either records in the `RoutineTask` what to wait
 * for and suspends back to the scheduler, or moves straight into a nested routine and later back
 * out. `innermost` names the frame to resume next, so it goes down on a call and up on a return.
 * Once a task is over no nested routine is entered, and only an error still travels up to the
 * callers.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const auto started = task.lock();
    return started && !started->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto started = task.lock()) {
        started->Stop();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // `replaced` destroys the old frame on return, when the new one is already in place. Assigning
    // a routine to itself keeps its frame.
    const Routine replaced{std::exchange(frame, std::exchange(other.frame, {}))};
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

Routine::Pause Routine::WaitFor(RoutineTask& waiter, const RoutineHandle& other) {
    if (!other.IsRunning()) {
        // The waiter goes straight on, unless it has been stopped meanwhile: then it suspends, so
        // that the scheduler can destroy it.
        return {{}, !waiter.isOver};
    }
    // Both records are needed: `waiters` wakes this task as soon as the other finishes, while
    // `endOf` lets `Resume` pick it up after the other was stopped from outside, which notifies no
    // one.
    waiter.wait = {.endOf = other};
    other.task.lock()->waiters.push_back(waiter.weak_from_this());
    return {};
}

std::coroutine_handle<> Routine::Call::await_suspend(Frame caller) const noexcept {
    RoutineTask* task = caller.promise().task;
    if (task->isOver) {
        return std::noop_coroutine();
    }
    callee.promise().task = task;
    callee.promise().caller = caller;
    task->innermost = callee;
    return callee;
}

void Routine::Call::await_resume() const {
    if (!callee) {
        return;
    }
    // The error lives in the callee's frame, so it is copied out before the next line destroys
    // that frame.
    const std::exception_ptr error = callee.promise().error;
    callee.promise().caller.promise().callee = {};
    if (error) {
        std::rethrow_exception(error);
    }
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller || (promise.task->isOver && !promise.error)) {
        return std::noop_coroutine();
    }
    promise.task->innermost = promise.caller;
    return promise.caller;
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) const {
    task->wait = {.frame = Time::FrameCount() + 1};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) const {
    task->wait = {.point = ResumePoint::EndOfFrame};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(NextFixedStep) const {
    task->wait = {.point = ResumePoint::FixedStep};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) const {
    // At frame 10 and 2.0 s, a wait of 0.5 s ends in frame 11 or later, once game time reaches 2.5
    // s. A duration of zero still waits for the next frame.
    task->wait = {.frame = Time::FrameCount() + 1, .time = Time::Now() + wait.duration};
    return {};
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait) const {
    task->wait = {.frame = Time::FrameCount() + 1, .realTime = Time::RealNow() + wait.duration};
    return {};
}

Routine::Call Routine::promise_type::await_transform(Routine&& other) {
    callee = std::move(other);
    return {callee.frame};
}

} // namespace Engine
