/*
 * Computes MD5 and HMAC-MD5 with OpenSSL, writes them as hexadecimal text and compares two such
 * texts.
 */
#include "engine/web/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/base/error.h"

namespace gorvanth::engine {
namespace {

std::string hex(const unsigned char* bytes, unsigned int length) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x2f becomes "2f" and each byte gives two
        // characters.
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0xf]);
    }
    return text;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // OpenSSL can refuse MD5, depending on how it is set up, and the buffer then holds no digest.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        fail("MD5 is not available");
    }
    return hex(digest, length);
}

std::string hmacMd5Hex(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()), data, bytes.size(), digest, &length) == nullptr) {
        fail("HMAC-MD5 is not available");
    }
    return hex(digest, length);
}

bool sameSignature(std::string_view a, std::string_view b) {
    // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace gorvanth::engine
