#pragma once

#include "sdk/Storages/ObjectStorage.h"

namespace Zandrix::Storages {

/// The base of a record `T` that stores itself in the default storage. All such records share one file.
template <class T>
class StorageableObject {
public:
    static constexpr std::string_view Key = "Zandrix.Storages.StorageableObject";

    void Save() const { ObjectStorage::Default().Save(Key, static_cast<const T&>(*this)); }
    bool Load() { return ObjectStorage::Default().Overwrite(Key, static_cast<T&>(*this)); }

protected:
    ~StorageableObject() = default;
};

/// Makes a record of a single value.
template <class T>
struct ValueHolder {
    static void Describe(Engine::Fields<ValueHolder>& fields) { fields.Add("value", &ValueHolder::value); }

    T value{};
};

} // namespace Zandrix::Storages
