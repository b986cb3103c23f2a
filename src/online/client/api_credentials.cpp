// The device's credentials: made once from its identifier, then kept in the profile with the password sealed.

#include <utility>

#include "online/client/api.h"
#include "online/online_settings.h"
#include "platform/net/crypto.h"
#include "platform/net/device_secrets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kUsernameKey = "api_username";
constexpr std::string_view kPasswordKey = "api_password";
/// How much of the device identifier goes into the login name.
constexpr std::size_t kNamingCharacters = 8;
constexpr const char* kLoginRenewed =
    "This device's saved login could not be opened, so it has signed in anew. Your progress is kept.";

std::string GenerateUsername() {
  const std::string device = DeviceIdentifier(DataFolder::Path());
  return OnlineSettings::Current.loginPrefix + ToBase64(Sha256(device.substr(0, kNamingCharacters)));
}

std::string GeneratePassword(const std::string& userName) {
  return ToBase64(Sha256(userName + OnlineSettings::Current.passwordSeparator + DeviceIdentifier(DataFolder::Path())));
}

}  // namespace

void API::LoadCredentials() {
  if (!Prefs::HasKey(kUsernameKey)) InitializeUser(GenerateUsername());
  OnUserInitialized();
}

void API::InitializeUser(const std::string& selectedName) {
  if (!Prefs::HasKey(kPasswordKey)) {
    Prefs::SetString(kPasswordKey, Seal(GeneratePassword(selectedName), SealingKey(DataFolder::Path())));
  }
  Prefs::SetString(kUsernameKey, selectedName);
  Prefs::Save();
}

void API::OnUserInitialized() {
  Username = Prefs::GetString(kUsernameKey);
  // If the key file was lost, the same device still derives the same password; the login tells whether it does.
  const auto stored = Unseal(Prefs::GetString(kPasswordKey), SealingKey(DataFolder::Path()));
  passwordGuessed_ = !stored;
  Password = stored ? *stored : GeneratePassword(Username);
  IsInitialized = true;
  Log::Info("API: User initialized");
}

void API::OnCredentialsAccepted() {
  if (!std::exchange(passwordGuessed_, false)) return;
  Prefs::SetString(kPasswordKey, Seal(Password, SealingKey(DataFolder::Path())));
  Prefs::Save();
}

void API::OnCredentialsRefused() {
  if (!std::exchange(passwordGuessed_, false)) return;
  Log::Fault(
      "the stored login cannot be unsealed, and the server refuses the one worked out again; this becomes a new "
      "device");
  RenewDeviceIdentifier(DataFolder::Path());
  Prefs::DeleteKey(kPasswordKey);
  InitializeUser(GenerateUsername());
  OnUserInitialized();
  Prefs::Notify(kLoginRenewed);
}

}  // namespace voidlark
