/*
 * Records the order in which the engine calls a component, so that a test can compare a whole run
 * with one string. A hook calls Note, which appends to the app's Diary and runs the reaction that
 * When stored under the same entry; TakeDiary then hands the entries over and empties the list.
 * The Diary comes from AppLocal, so the probes of one app share it.
 */
#pragma once

#include "engine/core/data/ClassRegistry.h"
#include "engine/core/scene/Listener.h"
#include "tests/support/AppTest.h"

/// Writes each of its hooks into the app's diary, as "Name.hook", and then does what the test told it to.
class Probe : public Engine::Component {
public:
    struct Diary {
        std::vector<std::string> entries;
        std::map<std::string, std::function<void(Probe&)>> reactions;
    };

    static void Describe(Engine::Fields<Probe>& fields) {
        fields.Add("weight", &Probe::weight)
            .Add("partner", &Probe::partner)
            .Add("others", &Probe::others)
            .Add("listener", &Probe::listener)
            .Action("Ring", &Probe::Ring);
    }

    void Note(const std::string& what) {
        auto& diary = Engine::AppLocal<Diary>();
        const std::string entry = Name() + "." + what;
        // The entry is written before its reaction runs, so it stays in the diary even if the
        // reaction throws or destroys the probe.
        diary.entries.push_back(entry);
        if (const auto reaction = diary.reactions.find(entry); reaction != diary.reactions.end()) {
            // The function runs from its place in the map, so a reaction must not call When for
            // its own entry.
            reaction->second(*this);
        }
    }

    float weight = 1;
    Engine::Ref<Probe> partner;
    std::vector<Engine::Ref<Engine::SceneObject>> others;
    Engine::Listener listener;

private:
    void Ring() { Note("ring"); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

class ProbeTest : public AppTest {
protected:
    void Prepare() override { Engine::ClassRegistry::Instance().Add<Probe>(); }

    static Probe& MakeProbe(std::string_view name) {
        return *Engine::Scene::Instance().Create(name).AddComponent<Probe>();
    }

    static void When(const std::string& entry, std::function<void(Probe&)> reaction) {
        // A reaction stays until another replaces it and runs each time its entry is written;
        // TakeDiary leaves it in place.
        Engine::AppLocal<Probe::Diary>().reactions[entry] = std::move(reaction);
    }

    /// The diary's entries since it was last taken, joined by spaces.
    static std::string TakeDiary() {
        std::string text;
        for (const std::string& entry : std::exchange(Engine::AppLocal<Probe::Diary>().entries, {})) {
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }
};
