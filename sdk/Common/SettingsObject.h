#pragma once

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/data/Resources.h"
#include "sdk/Common/SettingsAssetCreator.h"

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

/// A manager whose tunable fields (see its `Describe`, or its `Read`) come from the asset "Settings/" + its class name.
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
                auto loaded = SettingsAssetCreator::CreateInstance<T>();
                const Engine::Reader reader = Engine::Resources::ReadJson(AssetName());
                if constexpr (requires { loaded->Read(reader); }) {
                    loaded->Read(reader);
                } else {
                    Engine::ClassInfo::Of<T>().Read(reader, loaded.get());
                }
                return loaded;
            } catch (const Engine::DataError& error) {
                Engine::Log::Error("{} uses its default settings: {}", Engine::TypeName<T>(), error.what());
            }
        }
        return SettingsAssetCreator::CreateInstance<T>();
    }
};

} // namespace Zandrix
