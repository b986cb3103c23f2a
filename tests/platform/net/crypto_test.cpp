/*
 * Exercises hashing, Base64, sealing with a key, password hashes and the secrets kept in a
 * device's folder. Sealing and password hashing give a different result each time, so they are
 * checked by opening or matching and not against fixed text. The device secrets are checked
 * through real files in temporary folders.
 */
#include "platform/net/crypto.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/temporary_folder.h"
#include "platform/net/device_secrets.h"

namespace voidlark {
namespace {

TEST(Crypto, MatchesKnownValues) {
  EXPECT_EQ(ToBase64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  // Lengths 0 to 3 cover each amount of Base64 padding.
  for (const std::string bytes : {"", "f", "fo", "foo"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  // In turn: padding alone, a length that is not a multiple of four, and a character outside the
  // alphabet.
  for (const char* malformed : {"=", "abc", "a?cd"}) EXPECT_FALSE(FromBase64(malformed)) << malformed;
}

TEST(Crypto, SealedTextOpensOnlyUnchangedAndWithItsKey) {
  const std::string key = RandomBytes(kSealingKeySize);
  std::string sealed = Seal("open sesame", key);
  EXPECT_EQ(Unseal(sealed, key), "open sesame");
  EXPECT_NE(sealed, Seal("open sesame", key));
  EXPECT_FALSE(Unseal(sealed, RandomBytes(kSealingKeySize)));
  // Too short to hold a sealed text, so it must be refused and not read past its end.
  EXPECT_FALSE(Unseal(sealed.substr(0, 8), key));
  // The replacement differs from whatever character was there, so the text really changes.
  sealed[45] = sealed[45] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(Unseal(sealed, key));
}

TEST(Crypto, PasswordHashesAreSalted) {
  const std::string hash = HashPassword("secret");
  EXPECT_NE(hash, HashPassword("secret"));
  EXPECT_TRUE(PasswordMatches("secret", hash));
  EXPECT_FALSE(PasswordMatches("Secret", hash));
  // An empty stored hash matches no password, not even an empty one.
  EXPECT_FALSE(PasswordMatches("", ""));
}

TEST(DeviceSecrets, AreKeptPerFolderForItsOwnerAlone) {
  const TemporaryFolder folder, other;
  const std::string id = DeviceIdentifier(folder.path()), key = SealingKey(folder.path());
  EXPECT_EQ(DeviceIdentifier(folder.path()), id);
  EXPECT_EQ(SealingKey(folder.path()), key);
  EXPECT_NE(DeviceIdentifier(other.path()), id);
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    // Read and write for the owner, nothing for anyone else.
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms{0600}) << file;
  }

  // The temporary stream closes at the end of the statement, so the damaged key is on disk before
  // the next call, which must still give one of full size.
  std::ofstream(folder.path() / "sealing.key") << "cut";
  EXPECT_EQ(SealingKey(folder.path()).size(), kSealingKeySize);
}

}  // namespace
}  // namespace voidlark
