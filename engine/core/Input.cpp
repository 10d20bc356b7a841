/*
 * Turns queued host events into one touch and one back key state per frame. AdvanceTouch moves the
 * raw touch on, and BeginFrame then derives from it what the game may see. A press and release
 * queued together take two frames: the first shows Began, the second Ended, and the third has no
 * touch.
 */
#include "engine/core/Input.h"

#include "engine/core/App.h"

namespace Engine {

namespace {

bool IsDown(const std::optional<Touch>& touch) {
    return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
}

} // namespace

Input& Input::Instance() {
    return AppLocal<Input>();
}

void Input::Press(Vec2 position) {
    queue.push_back({TouchPhase::Began, position});
}

void Input::Move(Vec2 position) {
    queue.push_back({TouchPhase::Moved, position});
}

void Input::Release() {
    queue.push_back({TouchPhase::Ended});
}

void Input::Cancel() {
    queue.push_back({TouchPhase::Canceled});
}

void Input::PressBack() {
    backQueued = true;
}

void Input::BeginFrame() {
    // A queued press shows as pressed for one frame and as released in the next.
    backReleased = std::exchange(backPressed, std::exchange(backQueued, false));

    AdvanceTouch();
    const bool gameHoldsIt = IsDown(gameTouch);
    // The game takes up a touch only at its beginning, so one that began while reserved stays
    // hidden after the reservation is lifted. One it already holds is shown as Ended for a single
    // frame, then dropped.
    if (touch && !isReserved && (gameHoldsIt || touch->phase == TouchPhase::Began)) {
        gameTouch = touch;
    } else if (gameHoldsIt) {
        gameTouch->phase = TouchPhase::Ended;
    } else {
        gameTouch.reset();
    }
}

void Input::AdvanceTouch() {
    if (!IsDown(touch)) {
        touch.reset();
        // Moves and releases that belong to no touch are thrown away until a new one begins; later
        // events wait for the next frame.
        while (!touch && !queue.empty()) {
            if (queue.front().phase == TouchPhase::Began) {
                touch = queue.front();
            }
            queue.pop_front();
        }
        return;
    }

    const Vec2 before = touch->position;
    // All moves up to the next other event merge into one, with a single delta for the frame.
    for (; !queue.empty() && queue.front().phase == TouchPhase::Moved; queue.pop_front()) {
        touch->position = queue.front().position;
    }
    touch->delta = touch->position - before;
    if (queue.empty()) {
        touch->phase = touch->position == before ? TouchPhase::Stationary : TouchPhase::Moved;
    } else if (queue.front().phase == TouchPhase::Began) {
        touch->phase = TouchPhase::Ended; // The release was lost; the new touch begins in the next frame.
    } else {
        // Only the phase is taken, because releases and cancels are queued without a position.
        touch->phase = queue.front().phase;
        queue.pop_front();
    }
}

} // namespace Engine
