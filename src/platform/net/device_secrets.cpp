#include "platform/net/device_secrets.h"

#include <stdexcept>

#include "platform/net/crypto.h"
#include "platform/storage/files.h"

namespace voidlark {
namespace {

constexpr std::size_t kIdentifierBytes = 24;

std::string KeptRandomBytes(const std::filesystem::path& file, std::size_t count) {
  if (std::filesystem::exists(file)) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    if (const auto kept = FromBase64(*text); kept && kept->size() == count) return *kept;
  }
  const std::string fresh = RandomBytes(count);
  ReplaceFile(file, ToBase64(fresh), Readers::OwnerOnly);
  return fresh;
}

}  // namespace

std::string DeviceIdentifier(const std::filesystem::path& dataDir) {
  return ToBase64(KeptRandomBytes(dataDir / "device.id", kIdentifierBytes));
}

std::string SealingKey(const std::filesystem::path& dataDir) {
  return KeptRandomBytes(dataDir / "sealing.key", kSealingKeySize);
}

}  // namespace voidlark
