#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

class Message;

/// Counts successes in a row, and says so.
class ComboManager : public SingletonComponent<ComboManager> {
public:
    static constexpr std::string_view key = "CurrentCombo";

    static void Describe(Engine::Fields<ComboManager>& fields);

    int CurrentCombo() const { return currentCombo; }

    void OnStart() override { currentCombo = 0; }
    void Init() { currentCombo = 1; }
    void Increase();
    void ResetCombo();
    /// A combo does not outlast its scene.
    void SaveCurrentCombo() const {}

private:
    void Say(std::string_view text) const;

    int currentCombo = 0;
    Engine::Ref<Message> message; ///< Optional.
};

} // namespace Velmora
