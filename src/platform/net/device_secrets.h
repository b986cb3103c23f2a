#pragma once

#include <filesystem>
#include <string>

// What makes a data folder a device of its own. Each value is drawn at first use and kept in a file that only its
// owner can read; a damaged file is replaced. Each throws std::runtime_error, naming the file, if it cannot be read or
// written.

namespace voidlark {

/// 32 random characters. They say nothing about the machine.
std::string DeviceIdentifier(const std::filesystem::path& dataDir);
/// Draws a new identifier in place of the kept one, making the folder a new device.
std::string RenewDeviceIdentifier(const std::filesystem::path& dataDir);

/// The key for `Seal` and `Unseal`. It is kept apart from the profile, so a copied profile gives no secret away.
std::string SealingKey(const std::filesystem::path& dataDir);

}  // namespace voidlark
