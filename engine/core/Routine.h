#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;

// What a routine can `co_await`, besides another `Routine` (which runs as part of it) or a `RoutineHandle`.

/// Resumes after the per-frame hooks of the next frame.
struct NextFrame {};
/// Resumes after drawing.
struct EndOfFrame {};
/// Resumes after the physics and the contact callbacks of the coming fixed step.
struct NextFixedStep {};
/// Resumes in the first later frame by which this much game time has passed.
struct Seconds {
    float duration;
};
/// As `Seconds`, whatever the time scale.
struct RealSeconds {
    float duration;
};

/// A started routine. Empty when nothing was started; dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<RoutineTask> task;
};

/// Work spread over frames: a coroutine that does nothing until `Component::StartRoutine` or a `co_await` runs it.
///
/// A routine outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
/// GCC 12 destroys the captures of a lambda twice when it is written inside a `co_await` expression: there, capture
/// only plain values, pointers and `Ref`s, or name the lambda in the statement before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class Scheduler;

    /// Hands control back to the scheduler.
    struct Pause : std::suspend_always {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
    };

    /// Runs a routine inside another.
    struct Call {
        Frame callee;

        bool await_ready() const noexcept { return !callee; }
        std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };

    /// Goes back to the calling routine, if there is one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    explicit Routine(Frame frame) : frame(frame) {}

    static Pause WaitFor(RoutineTask& waiter, const RoutineHandle& other);

    Frame frame;
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    Frame caller;
    Routine callee; ///< Kept here so that stopping a routine also unwinds the one that it waits for.
    std::exception_ptr error;

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Pause await_transform(NextFrame) const;
    Pause await_transform(EndOfFrame) const;
    Pause await_transform(NextFixedStep) const;
    Pause await_transform(Seconds wait) const;
    Pause await_transform(RealSeconds wait) const;
    Pause await_transform(const RoutineHandle& other) const { return WaitFor(*task, other); }
    Call await_transform(Routine&& other);
};

} // namespace Engine
