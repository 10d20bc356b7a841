#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zandrix {

/// A text that is no Base64, or was not enciphered with this key, or was damaged.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256-CBC, with key and initialisation vector derived once by PBKDF2 (HMAC-SHA1, 1000 rounds).
/// Equal texts always encipher alike, which is what lets an enciphered key be looked up.
class Enc {
public:
    Enc(std::string_view pass, std::string_view salt);

    /// As Base64.
    std::string EncryptString(std::string_view source) const;
    /// Throws `CipherError`, also where the bytes deciphered are no UTF-8 text.
    std::string DecryptString(std::string_view source) const;

private:
    static constexpr int KeySize = 32;
    static constexpr int BlockSize = 16;

    enum class Direction { Decipher = 0, Encipher = 1 };

    std::string Transform(std::string_view bytes, Direction direction) const;

    std::array<unsigned char, KeySize + BlockSize> keyAndIv{};
};

} // namespace Zandrix
