/*
 * Ties the four strings to their names in the settings and builds a cipher from a pass phrase and
 * its salt.
 */
#include "sdk/Storages/CipherSettings.h"

namespace Zandrix::Storages {

void CipherSettings::Describe(Engine::Fields<CipherSettings>& fields) {
    fields.Add("preferencesPass", &CipherSettings::preferencesPass)
        .Add("preferencesSalt", &CipherSettings::preferencesSalt)
        .Add("objectStoragePass", &CipherSettings::objectStoragePass)
        .Add("objectStorageSalt", &CipherSettings::objectStorageSalt);
}

// Checked on each call and for one pair alone, so a gap in one pair leaves the other cipher
// usable.
Enc CipherSettings::Make(std::string_view pass, std::string_view salt) {
    if (pass.empty() || salt.empty()) {
        throw Engine::DataError("Settings/CipherSettings must give a pass phrase and a salt for each cipher");
    }
    return {pass, salt};
}

} // namespace Zandrix::Storages
