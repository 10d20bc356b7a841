#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// The points of a frame at which routines resume.
enum class ResumePoint { Frame = 0, FixedStep = 1, EndOfFrame = 2 };

/// A started routine, with those that it runs inside itself.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    /// All of these must hold for the routine to go on.
    struct Wait {
        ResumePoint point = ResumePoint::Frame;
        std::int64_t frame = 0;
        double time = 0;
        double realTime = 0;
        RoutineHandle endOf;
    };

    void Stop();

    Routine routine;
    std::coroutine_handle<> innermost;
    Ref<const Object> owner;
    Wait wait;
    std::vector<std::weak_ptr<RoutineTask>> waiters; ///< They go on as soon as this one has finished.
    bool isExecuting = false;
    bool isOver = false;
};

/// Resumes the app's routines, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Instance();

    RoutineHandle Start(const Object& owner, Routine routine);
    void Resume(ResumePoint point);
    void StopAll(const Object& owner);
    void Clear();

private:
    static void Advance(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

} // namespace Engine
