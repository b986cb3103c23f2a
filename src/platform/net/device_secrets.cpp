/*
 * Keeps random values as Base64 files in the data folder. `KeptRandomBytes` returns the stored
 * bytes if they are usable and otherwise draws new ones through `FreshRandomBytes`, which renewing
 * an identifier calls directly.
 */
#include "platform/net/device_secrets.h"

#include <stdexcept>

#include "platform/net/crypto.h"
#include "platform/storage/files.h"

namespace voidlark {
namespace {

// 24 bytes divide evenly by three, so their Base64 is 32 characters without padding.
constexpr std::size_t kIdentifierBytes = 24;
constexpr const char* kIdentifierFile = "device.id";

std::string FreshRandomBytes(const std::filesystem::path& file, std::size_t count) {
  const std::string fresh = RandomBytes(count);
  ReplaceFile(file, ToBase64(fresh), Readers::OwnerOnly);
  return fresh;
}

std::string KeptRandomBytes(const std::filesystem::path& file, std::size_t count) {
  std::error_code error;
  const auto type = std::filesystem::status(file, error).type();
  // Only a file that is surely absent is drawn here; one that can't be examined throws below, so a
  // passing failure doesn't replace a good value.
  if (type == std::filesystem::file_type::not_found) return FreshRandomBytes(file, count);
  if (type != std::filesystem::file_type::regular) {
    throw std::runtime_error(error ? "cannot read " + file.string()
                                   : file.string() + " is in the way: it should be a file, and is not");
  }
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  // The length is checked too, so a cut-off file counts as damaged.
  if (const auto kept = FromBase64(*text); kept && kept->size() == count) return *kept;
  return FreshRandomBytes(file, count);
}

}  // namespace

std::string DeviceIdentifier(const std::filesystem::path& dataDir) {
  return ToBase64(KeptRandomBytes(dataDir / kIdentifierFile, kIdentifierBytes));
}

std::string RenewDeviceIdentifier(const std::filesystem::path& dataDir) {
  return ToBase64(FreshRandomBytes(dataDir / kIdentifierFile, kIdentifierBytes));
}

std::string SealingKey(const std::filesystem::path& dataDir) {
  // If this file is lost or damaged a new key is drawn, and `Unseal` gives nothing for what the
  // old one sealed.
  return KeptRandomBytes(dataDir / "sealing.key", kSealingKeySize);
}

}  // namespace voidlark
