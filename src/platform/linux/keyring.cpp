#include "platform/linux/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "platform/c_handle.h"

namespace wendle {
namespace {

constexpr const char* PROFILE = "profile";
constexpr const char* KEY = "key";

constexpr SecretSchema SCHEMA{
    "game.wendle.Secret",
    SECRET_SCHEMA_NONE,
    {{PROFILE, SECRET_SCHEMA_ATTRIBUTE_STRING}, {KEY, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Without this test the library would start a message bus of its own, which outlives the game and holds no keyring.
bool HasSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && std::filesystem::is_socket(std::string(runtime) + "/bus", error);
}

// Runs a call of the library and tells whether it came through.
template <typename Call>
bool Succeeds(Call call) {
  GError* error = nullptr;
  call(&error);
  return !CHandle<GError, g_error_free>(error);
}

}  // namespace

Keyring::Keyring(std::string profile) : profile_(std::move(profile)), reachable_(HasSessionBus()) {}

std::optional<std::string> Keyring::Find(const std::string& key) {
  CHandle<gchar, secret_password_free> secret;
  reachable_ = reachable_ && Succeeds([&](GError** error) {
                 secret.reset(secret_password_lookup_sync(&SCHEMA, nullptr, error, PROFILE, profile_.c_str(), KEY,
                                                          key.c_str(), nullptr));
               });
  if (!secret) return std::nullopt;
  return secret.get();
}

bool Keyring::Store(const std::string& key, const std::string& secret) {
  bool stored = false;
  reachable_ = reachable_ && Succeeds([&](GError** error) {
                 stored = secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, ("Wendle " + key).c_str(),
                                                     secret.c_str(), nullptr, error, PROFILE, profile_.c_str(), KEY,
                                                     key.c_str(), nullptr);
               });
  return stored;
}

bool Keyring::Erase(const std::string& key) {
  reachable_ =
      reachable_ && Succeeds([&](GError** error) {
        secret_password_clear_sync(&SCHEMA, nullptr, error, PROFILE, profile_.c_str(), KEY, key.c_str(), nullptr);
      });
  return reachable_;
}

}  // namespace wendle
