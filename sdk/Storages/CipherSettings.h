#pragma once

#include "sdk/Common/SettingsObject.h"
#include "sdk/Storages/Enc.h"

#include <string>

namespace Zandrix::Storages {

/// The secrets of the two ciphers. Stored data reads back only with the same four strings, so there are no defaults:
/// without them a cipher throws `Engine::DataError`, before anything is read as damaged and written over.
class CipherSettings : public SettingsObject<CipherSettings> {
public:
    static void Describe(Engine::Fields<CipherSettings>& fields);

    void Init() override { isInitialized = true; }

    Enc PreferencesCipher() const { return Make(preferencesPass, preferencesSalt); }
    Enc ObjectStorageCipher() const { return Make(objectStoragePass, objectStorageSalt); }

private:
    static Enc Make(std::string_view pass, std::string_view salt);

    std::string preferencesPass;
    std::string preferencesSalt;
    std::string objectStoragePass;
    std::string objectStorageSalt;
};

} // namespace Zandrix::Storages
