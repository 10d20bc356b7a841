#pragma once

#include "engine/core/math/Math.h"

#include <deque>
#include <optional>

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}; ///< Pixels from the bottom left of the screen.
    Vec2 delta{0};    ///< Pixels moved since the frame before.
};

/// The first finger and the back key, as they stand in this frame.
class Input {
public:
    static Input& Instance();

    /// What the game sees: nothing of a touch that began, or goes on, while touches are reserved.
    std::optional<Touch> FirstTouch() const { return gameTouch; }
    /// What the UI sees.
    std::optional<Touch> RawTouch() const { return touch; }
    /// Keeps touches from the game while something covers it. A touch under way ends.
    void SetReserved(bool reserved) { isReserved = reserved; }

    bool BackPressed() const { return backPressed; }
    bool BackReleased() const { return backReleased; }

    // For hosts. Events are queued, so that even a tap shorter than a frame has a frame to begin and one to end.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Cancel();
    void PressBack();

private:
    friend class App;

    void BeginFrame();
    void AdvanceTouch();

    std::deque<Touch> queue;
    std::optional<Touch> touch;
    std::optional<Touch> gameTouch;
    bool isReserved = false;
    bool backQueued = false;
    bool backPressed = false;
    bool backReleased = false;
};

} // namespace Engine
