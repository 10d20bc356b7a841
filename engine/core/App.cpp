/*
 * Holds one run of the program together: it makes the singletons, drives each frame and takes
 * everything down again. A frame goes from the clock and fixed steps through posted work, input,
 * updates and drawing to the freeing of destroyed objects, with systems run phase by phase between
 * the component hooks. Systems, the draw callback and the pause and quit notices run under
 * Guarded, so a std::exception from one is logged and the rest still run.
 */
#include "engine/core/App.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Scheduler.h"
#include "engine/core/scene/Lifecycle.h"
#include "engine/core/scene/Scene.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

namespace {

App* current = nullptr;

template <class Notify>
void TellComponents(Notify notify) {
    for (const Ref<Component>& component : Scene::Instance().FindComponents<Component>()) {
        // A hook run earlier in this loop may have destroyed the component, so the reference is
        // tested just before its call.
        if (component) {
            Guarded(component.Get(), [&] { notify(*component); });
        }
    }
}

} // namespace

App::App(Platform::Device& device) : device(device) {
    if (current) {
        throw std::logic_error("there is already an app");
    }
    current = this;
    // Made first, so that they outlast everything that uses them.
    Local<ObjectTable>();
    Local<Clock>();
    Local<Scene>();
    Local<Lifecycle>();
    Local<Scheduler>();
}

App::~App() {
    device.CancelBackgroundWork();
    Local<Scheduler>().Clear();
    Local<Lifecycle>().Abandon();
    Local<ObjectTable>().FreeAll();
    // Newest first. Each value leaves both containers before it is destroyed at the end of the
    // round, so a lookup from its destructor no longer finds it, and a singleton made meanwhile is
    // taken down by a later round.
    while (!locals.empty()) {
        auto [key, value] = std::move(locals.back());
        locals.pop_back();
        localsByKey.erase(key);
    }
    device.CancelBackgroundWork();
    // Cleared last, so that the destructors run above still reach the app through Current, as
    // logging does.
    current = nullptr;
}

App& App::Current() {
    if (!current) {
        throw std::logic_error("there is no app");
    }
    return *current;
}

bool App::Exists() {
    return current != nullptr;
}

void App::RunFrame(double seconds, const std::function<void()>& draw) {
    auto& clock = Local<Clock>();
    auto& lifecycle = Local<Lifecycle>();
    auto& scheduler = Local<Scheduler>();

    clock.BeginFrame(seconds);
    lifecycle.StartNewcomers();
    while (clock.NextFixedStep()) {
        RunFixedStep();
    }
    mailbox.Deliver();

    // Input moves on after the fixed steps, so OnFixedUpdate still sees the touch as the frame
    // before left it.
    Local<Input>().BeginFrame();
    RunSystems(Phase::Input);
    lifecycle.RunHook(&Component::OnUpdate);
    scheduler.Resume(ResumePoint::Frame);
    RunSystems(Phase::Animation);
    RunSystems(Phase::Particles);
    lifecycle.RunHook(&Component::OnLateUpdate);
    RunSystems(Phase::Present);

    if (draw) {
        Guarded(nullptr, draw);
    }
    scheduler.Resume(ResumePoint::EndOfFrame);
    lifecycle.DropStopped();
    Local<ObjectTable>().FreeRetired();
}

void App::RunFixedStep() {
    Local<Lifecycle>().RunHook(&Component::OnFixedUpdate);
    RunSystems(Phase::Physics);
    Local<Scheduler>().Resume(ResumePoint::FixedStep);
}

// The size is read again each round, so a system made during the loop still gets this phase.
void App::RunSystems(Phase phase) {
    // By index: a system may bring in another.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        Guarded(nullptr, [&] { systems[index]->Run(phase); });
    }
}

void App::Pause(bool paused) {
    TellComponents([paused](Component& component) { component.OnAppPause(paused); });
    if (paused) {
        RunSystems(Phase::Flush);
    }
}

void App::Quit() {
    TellComponents([](Component& component) { component.OnAppQuit(); });
    RunSystems(Phase::Flush);
}

void App::ThrowNoService(std::string_view name) {
    throw std::logic_error(fmt::format("no {} service was provided", name));
}

void* App::Find(Key key) const {
    const auto found = localsByKey.find(key);
    return found == localsByKey.end() ? nullptr : found->second;
}

// Points the key at the newest value. An earlier value under the same key stays in the list, so
// references to it hold until the app is destroyed.
void* App::Keep(Key key, std::shared_ptr<void> value) {
    localsByKey[key] = value.get();
    return locals.emplace_back(key, std::move(value)).second.get();
}

} // namespace Engine
