#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Hashing, sealing and unguessable values. Strings hold raw bytes unless a function says otherwise. Every function is
// safe on any thread and throws std::runtime_error if the machine's cryptography fails.

namespace voidlark {

/// Bytes from the system's secure generator, which the game's seed never touches.
std::string RandomBytes(std::size_t count);

/// A random GUID as 36 characters: lower-case hexadecimal in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

/// The 32-byte digest.
std::string Sha256(std::string_view bytes);

/// Standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// A salted, deliberately slow hash (scrypt) as text that carries its own salt and cost.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view storedHash);

inline constexpr std::size_t kSealingKeySize = 32;

/// Encrypts and authenticates a secret (AES-256-GCM) into Base64 text.
std::string Seal(std::string_view secret, std::string_view key);
/// Nothing if the text was altered or was sealed with another key.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace voidlark
