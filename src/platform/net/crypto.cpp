/*
 * Wraps OpenSSL for random values, digests, password hashes and sealed secrets. Stored results
 * travel as Base64, so `PasswordMatches` and `Unseal` decode what `HashPassword` and `Seal`
 * encoded. `RunGcm` serves both directions of sealing, and `Scrypt` both the making and the
 * checking of a hash. Malformed or altered text gives false or nothing, whereas a library step
 * that fails throws through `Check`. No state is kept here between calls.
 */
#include "platform/net/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace voidlark {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kPasswordHashSize = 32;
constexpr int kPasswordCost = 14;  // 2^14 rounds: 16 MB and about 50 ms a guess

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* ConstBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

void Check(int status, const char* step) {
  // OpenSSL reports success as 1; failure may be 0 or negative, so a test for non-zero would miss
  // some.
  if (status != 1) throw std::runtime_error(fmt::format("{} failed", step));
}

std::string Scrypt(std::string_view password, std::string_view salt, int cost) {
  std::string hash(kPasswordHashSize, '\0');
  // Block size 8 and parallelism 1 make the memory 128 * 8 * 2^cost bytes, 16 MB at cost 14. The 0
  // keeps OpenSSL's default memory limit, which a much higher cost would exceed and so throw.
  Check(EVP_PBE_scrypt(password.data(), password.size(), ConstBytes(salt), salt.size(), uint64_t{1} << cost, 8, 1, 0,
                       Bytes(hash), hash.size()),
        "hashing a password");
  return hash;
}

/// One pass of AES-GCM. Encrypting writes `tag`; decrypting checks it, and gives nothing if it is wrong.
std::optional<std::string> RunGcm(bool encrypt, std::string_view input, std::string_view key, std::string_view nonce,
                                  std::string& tag) {
  // OpenSSL gets the key as a bare pointer and reads 32 bytes, so a shorter one would be read past
  // its end.
  if (key.size() != kSealingKeySize) throw std::runtime_error("a sealing key has 32 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // No nonce length is set, because 12 bytes is the default for GCM; another `kNonceSize` would
  // need an extra call.
  Check(cipher &&
            EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, ConstBytes(key), ConstBytes(nonce), encrypt),
        "starting the cipher");
  // GCM adds no padding, so the output is exactly as long as the input.
  std::string output(input.size(), '\0');
  int written = 0;
  Check(EVP_CipherUpdate(cipher.get(), Bytes(output), &written, ConstBytes(input), Length(input)), "the cipher");
  // The expected tag has to be in place before the final step, which compares it.
  if (!encrypt) Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()), "setting the tag");
  // When decrypting, this is where a wrong key, nonce, tag or text shows. `output` already holds
  // unverified bytes by then, and they are dropped.
  if (EVP_CipherFinal_ex(cipher.get(), Bytes(output) + written, &written) != 1) return std::nullopt;
  if (encrypt) Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()), "reading the tag");
  return output;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Bytes(bytes), Length(bytes)), "the secure random generator");
  return bytes;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(16);
  // Keeps the low four bits and sets the high ones to 4: 0xff becomes 0x4f.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version 4
  // Sets the top two bits to 10, so this byte's first digit is 8, 9, a or b.
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
  }
  return text;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_sha256(), nullptr), "hashing");
  return digest;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus one for the terminating zero that OpenSSL
  // writes: 16 bytes need 25, and the resize then leaves 24.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), ConstBytes(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // decoded as zero bytes
  // OpenSSL counts whole groups of three: 24 characters ending in "==" decode to 18 bytes, less 2
  // is 16. A failure is -1 and stays negative after the subtraction.
  const int length = EVP_DecodeBlock(Bytes(bytes), ConstBytes(text), Length(text)) - padding;
  if (length < 0) return std::nullopt;
  bytes.resize(length);
  return bytes;
}

std::string HashPassword(std::string_view password) {
  const std::string salt = RandomBytes(kSaltSize);
  // Base64 has no spaces, so the four fields can be read back by splitting at them.
  return fmt::format("scrypt {} {} {}", kPasswordCost, ToBase64(salt), ToBase64(Scrypt(password, salt, kPasswordCost)));
}

bool PasswordMatches(std::string_view password, std::string_view storedHash) {
  std::istringstream fields{std::string(storedHash)};
  std::string scheme, saltText, hashText;
  int cost = 0;
  fields >> scheme >> cost >> saltText >> hashText;
  const auto salt = FromBase64(saltText);
  const auto hash = FromBase64(hashText);
  // Missing fields stay empty or zero and are refused here. The upper bound keeps a stored text
  // from demanding more work than `HashPassword` does, while a lower cost is still honoured.
  // Lowering `kPasswordCost` would therefore refuse hashes made before.
  if (scheme != "scrypt" || cost < 1 || cost > kPasswordCost || !salt || !hash || hash->size() != kPasswordHashSize) {
    return false;
  }
  // Takes the same time wherever the first difference lies, so timing tells nothing about the
  // hash.
  return CRYPTO_memcmp(Scrypt(password, *salt, cost).data(), hash->data(), kPasswordHashSize) == 0;
}

std::string Seal(std::string_view secret, std::string_view key) {
  // Drawn afresh for each call, since using a nonce twice with one key breaks GCM. Sealing the
  // same secret twice thus gives different texts.
  const std::string nonce = RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const std::string encrypted = RunGcm(true, secret, key, nonce, tag).value();
  // The layout `Unseal` cuts apart: 12 bytes of nonce, 16 of tag, then the encrypted secret.
  return ToBase64(nonce + tag + encrypted);
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  const auto bytes = FromBase64(sealed);
  // Exactly 28 bytes is allowed: that is a sealed empty secret.
  if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
  std::string tag = bytes->substr(kNonceSize, kTagSize);
  return RunGcm(false, bytes->substr(kNonceSize + kTagSize), key, bytes->substr(0, kNonceSize), tag);
}

}  // namespace voidlark
