#pragma once

#include "engine/core/data/Fields.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// Data that many objects share: a mesh, a clip, a table. In data: the name of its file, its content in place, or null.
template <class T>
using Asset = std::shared_ptr<const T>;

/// An asset that is not JSON: `static std::shared_ptr<T> LoadFile(const std::filesystem::path&)`, which may throw.
template <class T>
concept LoadedFromFile = requires(const std::filesystem::path& path) {
    T::LoadFile(path);
};

/// The files under `assets/`, each loaded once in a run. A JSON file is named without its ending ("tables/Levels"),
/// any other with it ("sprites/gear.svg").
class Resources {
public:
    static Resources& Instance();

    static std::string FileNameOf(std::string_view name);
    static bool Exists(std::string_view name);
    // These throw `DataError` naming the file.
    static std::filesystem::path PathOf(std::string_view name);
    static std::string ReadText(std::string_view name);
    static Reader ReadJson(std::string_view name);

    /// Throws `DataError` when the file is missing, wrong or includes itself.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadOnce(typeid(T), name, [name]() -> std::shared_ptr<void> {
            if constexpr (LoadedFromFile<T>) {
                return T::LoadFile(PathOf(name));
            } else {
                auto asset = std::make_shared<T>();
                Codec<T>::Read(ReadJson(name), *asset);
                return asset;
            }
        }));
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<void> LoadOnce(std::type_index type, std::string_view name,
                                   const std::function<std::shared_ptr<void>()>& load);

    std::map<Key, std::shared_ptr<void>> loaded;
    std::vector<Key> loading;
};

template <class T>
struct Codec<std::shared_ptr<const T>> : PlainCodec<Asset<T>> {
    static void Read(const Reader& reader, Asset<T>& asset) {
        if (reader.IsNull()) {
            asset.reset();
        } else if (LoadedFromFile<T> || reader.IsString()) {
            const std::string& name = reader.AsString();
            try {
                asset = Resources::Instance().Load<T>(name);
            } catch (const DataError& error) {
                reader.Fail(error.what());
            }
        } else if constexpr (!LoadedFromFile<T>) {
            auto inPlace = std::make_shared<T>();
            Codec<T>::Read(reader, *inPlace);
            asset = std::move(inPlace);
        }
    }
    static void Write(const Writer& /*writer*/, const Asset<T>& /*asset*/) { Detail::ThrowNotStorable("Asset"); }
};

} // namespace Engine
