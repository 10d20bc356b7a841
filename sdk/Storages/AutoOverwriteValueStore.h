#pragma once

#include "sdk/Storages/KeyValueStore.h"
#include "sdk/Storages/OverwriteCheckers.h"

#include <any>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace Zandrix::Storages {

/// A key-value store that takes a value only when a checker allows it: by default a greater number or another text.
/// Checkers are the caller's, and outlive the store.
class AutoOverwriteValueStore {
public:
    static AutoOverwriteValueStore& Default();

    explicit AutoOverwriteValueStore(KeyValueStore& keyValueStore = KeyValueStore::Get("DefaultKVS"));

    template <class T>
    void SetDefaultChecker(const OverwriteChecker<T>& checker) {
        defaultChckers[typeid(T)] = &checker;
    }

    /// Null for a type without one.
    template <class T>
    const OverwriteChecker<T>* GetDefaultChecker() const {
        const auto found = defaultChckers.find(typeid(T));
        return found != defaultChckers.end() ? CheckerIn<T>(found->second) : nullptr;
    }

    template <class T>
    void RegisterChecker(std::string_view key, const OverwriteChecker<T>& checker) {
        overwriteCheckers[std::string(key)] = &checker;
    }

    /// With the key's checker, else the type's.
    template <class T>
    bool Set(std::string_view key, const T& value) {
        const auto found = overwriteCheckers.find(key);
        return Set(key, value, found != overwriteCheckers.end() ? CheckerIn<T>(found->second) : GetDefaultChecker<T>());
    }

    /// Tells whether the value was taken, and then it is saved. Throws `std::invalid_argument` without a checker.
    template <class T>
    bool Set(std::string_view key, const T& value, const OverwriteChecker<T>* checker) {
        if (!checker) {
            throw std::invalid_argument("OverwriterChcker's type and passed value type aren't match'");
        }
        const bool isUpdate = keyValueStore.HasKey(key);
        if (isUpdate && !checker->NeedOverwrite(Get<T>(key), value)) {
            return false;
        }
        keyValueStore.Set(key, value);
        Commit(key, isUpdate);
        return true;
    }

    template <class T>
    T Get(std::string_view key) const {
        return keyValueStore.Get<T>(key);
    }

    /// Does not save.
    bool Remove(std::string_view key) { return keyValueStore.Remove(key); }
    void RemoveAll() { keyValueStore.RemoveAll(); }

private:
    /// Null when it checks another type.
    template <class T>
    static const OverwriteChecker<T>* CheckerIn(const std::any& holder) {
        const auto checker = std::any_cast<const OverwriteChecker<T>*>(&holder);
        return checker ? *checker : nullptr;
    }

    void Commit(std::string_view key, bool isUpdate);

    KeyValueStore& keyValueStore;
    std::map<std::string, std::any, std::less<>> overwriteCheckers;
    std::map<std::type_index, std::any> defaultChckers;
};

} // namespace Zandrix::Storages
