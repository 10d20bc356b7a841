/*
 * Keeps the started tasks in a list and resumes those whose wait is met at the given point of the
 * frame. `Start` runs a routine at once up to its first wait, and `Resume` gives it its later
 * turns. Both go through `Advance`, which resumes the innermost frame, reports what the routine
 * threw and wakes the tasks that waited for its end. A task owns its coroutine frames, so
 * `isExecuting` puts off their destruction while they run.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace Engine {

namespace {

bool IsOver(const RoutineTask::Wait& wait, ResumePoint point, const Clock& clock) {
    return wait.point == point && wait.frame <= clock.frameCount && wait.time <= clock.now + Clock::Tolerance &&
           wait.realTime <= clock.realNow + Clock::Tolerance && !wait.endOf.IsRunning();
}

} // namespace

void RoutineTask::Stop() {
    isOver = true;
    // A task that stops itself is still running here; `Advance` calls `Stop` again once it has
    // suspended.
    if (!isExecuting) {
        routine = {};
    }
}

Scheduler& Scheduler::Instance() {
    return AppLocal<Scheduler>();
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
    if (!routine.frame) {
        return {};
    }
    const auto task = std::make_shared<RoutineTask>();
    routine.frame.promise().task = task.get();
    task->innermost = routine.frame;
    task->routine = std::move(routine);
    task->owner = owner;
    // Listed before it runs, so that a `StopAll` from inside the routine finds it too.
    tasks.push_back(task);
    Advance(*task);
    return RoutineHandle{task};
}

void Scheduler::Resume(ResumePoint point) {
    const Clock& clock = Clock::Instance();
    // Routines started on the way have already had their turn.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        // This refers to the task and not to its place in the list, which may move when a routine
        // starts another.
        RoutineTask& task = *tasks[index];
        if (!task.isOver && IsOver(task.wait, point, clock)) {
            Advance(task);
        }
    }
    // Finished tasks leave the list only after the loop, so its indices hold while routines stop
    // each other.
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

void Scheduler::StopAll(const Object& owner) {
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        // Handles are compared because `Ref`s to destroyed objects all count as equal.
        if (tasks[index]->owner.MyHandle() == owner.MyHandle()) {
            tasks[index]->Stop();
        }
    }
}

void Scheduler::Clear() {
    // The list is already empty when the frames are destroyed, in case a destructor in them calls
    // the scheduler.
    std::exchange(tasks, {}).clear();
}

void Scheduler::Advance(RoutineTask& task) {
    const Object* owner = task.owner.Get();
    task.isExecuting = true;
    task.innermost.resume();
    task.isExecuting = false;

    const bool hasFinished = task.routine.frame.done();
    if (const std::exception_ptr error = task.routine.frame.promise().error) {
        Guarded(owner, [&error] { std::rethrow_exception(error); });
    }
    if (hasFinished || task.isOver) {
        task.Stop();
        // The waiters go on at once, whether this task finished, threw or stopped itself.
        for (const auto& waiting : std::exchange(task.waiters, {})) {
            if (const auto waiter = waiting.lock(); waiter && !waiter->isOver) {
                Advance(*waiter);
            }
        }
    }
}

} // namespace Engine
