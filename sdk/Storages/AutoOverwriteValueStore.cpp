/*
 * Sets up the checkers that values meet by default, and writes the store out after a value is
 * taken.
 */
#include "sdk/Storages/AutoOverwriteValueStore.h"

#include "engine/core/App.h"

namespace Zandrix::Storages {

AutoOverwriteValueStore& AutoOverwriteValueStore::Default() {
    return Engine::AppLocal<AutoOverwriteValueStore>();
}

AutoOverwriteValueStore::AutoOverwriteValueStore(KeyValueStore& keyValueStore) : keyValueStore(keyValueStore) {
    SetDefaultChecker(OverwriteCheckers::IntGreater);
    SetDefaultChecker(OverwriteCheckers::LongGreater);
    SetDefaultChecker(OverwriteCheckers::FloatGreater);
    SetDefaultChecker(OverwriteCheckers::DoubleGreater);
    SetDefaultChecker(OverwriteCheckers::StringNotSame);
}

// `Set` has stored the value by now, so the log shows the new one; `isUpdate` was read before
// that, while the key's absence could still be seen.
void AutoOverwriteValueStore::Commit(std::string_view key, bool isUpdate) {
    if (StorageLogLevel::IsVorbose()) {
        Engine::Log::Info("{} value for {} to {}", isUpdate ? "Update" : "Save", key, keyValueStore.GetString(key));
    }
    keyValueStore.Save();
}

} // namespace Zandrix::Storages
