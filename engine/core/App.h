#pragma once

#include "engine/core/Mailbox.h"
#include "engine/core/Names.h"
#include "engine/core/System.h"
#include "platform/Device.h"

#include <concepts>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {

/// One run of the program. It owns the scene and every singleton of the layers above, so that nothing is left
/// when it is destroyed. There is one at a time. Destroying it runs no hook of the game: `Quit` is the notice.
class App {
public:
    /// The device outlives the app.
    explicit App(Platform::Device& device);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current();
    static bool Exists();

    Platform::Device& Device() const { return device; }

    /// Runs one frame that covers `seconds` of real time. `draw`, when given, is called at the point of drawing.
    void RunFrame(double seconds, const std::function<void()>& draw = {});
    /// Tells every component that the app went to the background, or came back.
    void Pause(bool paused);
    /// Tells every component that the app is about to end.
    void Quit();

    /// Both are callable from any thread.
    void Post(std::function<void()> action) { mailbox.Post(std::move(action)); }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// This run's one `T`, made on first use: the home of whatever would be a static. Main thread only.
    /// They are destroyed after the scene, the newest first.
    template <class T>
    T& Local() {
        if (void* found = Find(KeyOf<T>())) {
            return *static_cast<T*>(found);
        }
        auto made = std::make_shared<T>();
        if constexpr (std::derived_from<T, System>) {
            systems.push_back(made.get());
        }
        return *static_cast<T*>(Keep(KeyOf<T>(), std::move(made)));
    }

    /// This run's `T` if it has been made, else null. Main thread only.
    template <class T>
    T* FindLocal() const {
        return static_cast<T*>(Find(KeyOf<T>()));
    }

    /// Sets what stands behind one of the interfaces of `platform/`.
    template <class Interface>
    void Provide(std::shared_ptr<Interface> service) {
        Keep(KeyOf<Interface>(), std::move(service));
    }

    /// Null when none was provided. Main thread only.
    template <class Interface>
    Interface* FindService() const {
        return static_cast<Interface*>(Find(KeyOf<Interface>()));
    }

    /// Throws when none was provided. Main thread only.
    template <class Interface>
    Interface& Service() const {
        auto* service = FindService<Interface>();
        if (!service) {
            ThrowNoService(TypeName<Interface>());
        }
        return *service;
    }

private:
    using Key = const void*;

    template <class T>
    static Key KeyOf() {
        static constexpr std::string_view key = FullTypeName<T>();
        return &key;
    }

    [[noreturn]] static void ThrowNoService(std::string_view name);
    void* Find(Key key) const;
    void* Keep(Key key, std::shared_ptr<void> value);
    void RunSystems(Phase phase);
    void RunFixedStep();

    Platform::Device& device;
    std::thread::id mainThread = std::this_thread::get_id();
    Mailbox mailbox;
    std::vector<std::pair<Key, std::shared_ptr<void>>> locals; ///< In order of creation.
    std::unordered_map<Key, void*> localsByKey;
    std::vector<System*> systems;
};

/// Short for `App::Current().Local<T>()`.
template <class T>
T& AppLocal() {
    return App::Current().Local<T>();
}

/// Short for `App::Current().Service<Interface>()`.
template <class Interface>
Interface& Service() {
    return App::Current().Service<Interface>();
}

/// Short for `App::Current().Device()`.
inline Platform::Device& CurrentDevice() {
    return App::Current().Device();
}

} // namespace Engine
