#pragma once

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/data/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zandrix {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
};

namespace SettingsObjectConstants {
inline constexpr std::string_view SettingsDirectory = "Settings";
} // namespace SettingsObjectConstants

/// A manager whose tunable fields (those that its `Describe` lists) come from the asset "Settings/" + its class name.
/// Its `Init` sets `isInitialized`. It lives as long as the app, and is used on the main thread only.
template <class T>
class SettingsObject : public IInitializable {
public:
    /// Loads and initialises it on first use. Without an asset, or with a wrong one, the fields keep their defaults.
    static T& Instance() {
        std::unique_ptr<T>& instance = Engine::AppLocal<Slot>().instance;
        if (!instance) {
            instance = Load();
            instance->Init();
        }
        return *instance;
    }

    /// Whether the asset is shipped: the switch of the optional modules.
    static bool Exists() { return Engine::Resources::Exists(AssetName()); }

    bool IsInitialized() const override { return isInitialized; }

protected:
    bool isInitialized = false;

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };

    static std::string AssetName() {
        return fmt::format("{}/{}", SettingsObjectConstants::SettingsDirectory, Engine::TypeName<T>());
    }

    static std::unique_ptr<T> Load() {
        if (Exists()) {
            try {
                auto loaded = std::make_unique<T>();
                Engine::ClassInfo::Of<T>().Read(Engine::Resources::ReadJson(AssetName()), loaded.get());
                return loaded;
            } catch (const Engine::DataError& error) {
                Engine::Log::Error("{} uses its default settings: {}", Engine::TypeName<T>(), error.what());
            }
        }
        return std::make_unique<T>();
    }
};

} // namespace Zandrix
