#pragma once

#include "engine/core/math/Random.h"
#include "tools/playtest/Auditor.h"

namespace Playtest {

/// Taps and drags at random over the whole app, mostly on buttons and on parts that can be grabbed. Now and then it
/// suspends or restarts the app, or makes a service fail or dawdle.
class Monkey {
public:
    /// It begins at that level counter, if one is given.
    Monkey(const Setup& setup, std::optional<int> level);

    void Play(double minutes);

    bool FoundNothing() { return session.Errors() == 0 && auditor.Violations() == 0; }
    std::string ToJson();

private:
    void TapButton();
    void TapAnywhere() { session.Tap(AnyPixel()); }
    void DragPart();
    void Swipe() { Stroke(AnyPixel(), AnyPixel()); }
    /// Without this it would seldom see the later levels.
    void Solve();
    void Idle();
    void Suspend();
    void Restart();
    void UpsetService();

    void Stroke(Engine::Vec2 from, Engine::Vec2 to);
    void CheckWayOn();
    Engine::Vec2 AnyPixel();
    bool Chance(float probability) { return random.Value() < probability; }

    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
    }

    Session session;
    Auditor auditor{session};
    Engine::Random random;
    int stagesSeen = 0;
    Engine::Handle lastStage;
};

} // namespace Playtest
