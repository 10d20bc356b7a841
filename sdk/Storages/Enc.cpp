/*
 * Enciphers text to Base64 and back with OpenSSL. The constructor derives the key material once,
 * and both directions then share `Transform`, which only reads it. Deciphering undoes the Base64
 * first and checks the text last; a step that fails throws `CipherError`, so no partial result
 * gets out.
 */
#include "sdk/Storages/Enc.h"

#include "sdk/Storages/TextValue.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace Zandrix {

namespace {

// Data already stored depends on this number: another one gives another key.
constexpr int DerivationRounds = 1000;

// Base64 writes three bytes as four characters.
constexpr std::size_t GroupBytes = 3;
constexpr std::size_t GroupCharacters = 4;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* RoomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int SizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
    // The extra character is for the closing zero that `EVP_EncodeBlock` writes: 16 bytes get (16
    // / 3 + 1) * 4 + 1 = 25, and 24 are kept.
    std::string text((bytes.size() / GroupBytes + 1) * GroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    text = Storages::Trimmed(text);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), SizeOf(text));
    // The decoder counts a zero byte for each padding character.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Also catches the decoder's -1 for bad input. 24 characters ending in "==" decode to 18
    // bytes, less 2 of padding gives 16.
    if (size < padding) {
        throw CipherError("the text is not valid Base64");
    }
    bytes.resize(size - padding);
    return bytes;
}

} // namespace

Enc::Enc(std::string_view pass, std::string_view salt) {
    // One derivation fills all 48 bytes: 32 of key, then 16 of initialisation vector.
    if (!PKCS5_PBKDF2_HMAC_SHA1(pass.data(), SizeOf(pass), BytesOf(salt), SizeOf(salt), DerivationRounds,
                                static_cast<int>(keyAndIv.size()), keyAndIv.data())) {
        throw CipherError("no key can be derived");
    }
}

std::string Enc::EncryptString(std::string_view source) const {
    return ToBase64(Transform(source, Direction::Encipher));
}

std::string Enc::DecryptString(std::string_view source) const {
    // Without a check sum, damage often deciphers all the same, but seldom to text.
    std::string text = Transform(FromBase64(source), Direction::Decipher);
    if (!Storages::IsUtf8(text)) {
        throw CipherError("the text deciphers to bytes that are no UTF-8");
    }
    return text;
}

std::string Enc::Transform(std::string_view bytes, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block of room is enough: 16 bytes encipher to 32.
    std::string result(bytes.size() + BlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    const bool succeeded = context &&
                           EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndIv.data(),
                                             keyAndIv.data() + KeySize, static_cast<int>(direction)) &&
                           EVP_CipherUpdate(context.get(), RoomIn(result), &bodySize, BytesOf(bytes), SizeOf(bytes)) &&
                           EVP_CipherFinal_ex(context.get(), RoomIn(result) + bodySize, &tailSize);
    if (!succeeded) {
        // OpenSSL's error queue outlives this call, and a later user on the same thread would find
        // the stale entry.
        ERR_clear_error();
        throw CipherError(direction == Direction::Decipher ? "the text does not decipher" : "the cipher has failed");
    }
    result.resize(bodySize + tailSize);
    return result;
}

} // namespace Zandrix
