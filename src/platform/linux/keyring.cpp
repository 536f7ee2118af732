/*
 * Looks up, stores and erases secrets through libsecret functions found at run time. Find, Store
 * and Erase take the same path: `reachable_` begins as the result of HasSessionBus, Open fetches
 * the functions once, and Succeeds runs the call. A missing function or a reported error clears
 * `reachable_` for good, so later calls return at once instead of waiting on the keyring again.
 */
#include "platform/linux/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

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
// "disabled:" is the address that says there is none.
bool HasSessionBus() {
  // A set variable decides alone; the socket is looked for only without it, for example at
  // /run/user/1000/bus when XDG_RUNTIME_DIR is /run/user/1000.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
    return !std::string_view(address).starts_with("disabled:");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && std::filesystem::is_socket(std::string(runtime) + "/bus", error);
}

}  // namespace

// The library's functions that the game calls, found by name when the keyring is first asked.
struct Keyring::Calls {
  using Lookup = gchar*(const SecretSchema*, GCancellable*, GError**, ...);
  using Store = gboolean(const SecretSchema*, const gchar*, const gchar*, const gchar*, GCancellable*, GError**, ...);
  using Clear = gboolean(const SecretSchema*, GCancellable*, GError**, ...);
  using FreeSecret = void(gchar*);
  using FreeError = void(GError*);

  Lookup* lookup;
  Store* store;
  Clear* clear;
  FreeSecret* freeSecret;
  FreeError* freeError;

  // Runs a call of the library and tells whether it came through.
  template <typename Call>
  bool Succeeds(Call call) const {
    GError* error = nullptr;
    call(&error);
    // The error alone decides, not what the call returned: a secret that does not exist is an
    // answer, not a failure.
    if (!error) return true;
    freeError(error);
    return false;
  }
};

Keyring::Keyring(std::string profile) : profile_(std::move(profile)), reachable_(HasSessionBus()) {}

// Defined here because destroying `calls_` needs the complete Calls, which the header only
// declares.
Keyring::~Keyring() = default;

const Keyring::Calls* Keyring::Open() {
  if (!opened_) {
    // Set before the search, so that a failed one is not repeated.
    opened_ = true;
    Calls calls{
        library_.Find<Calls::Lookup>("secret_password_lookup_sync"),
        library_.Find<Calls::Store>("secret_password_store_sync"),
        library_.Find<Calls::Clear>("secret_password_clear_sync"),
        library_.Find<Calls::FreeSecret>("secret_password_free"),
        library_.Find<Calls::FreeError>("g_error_free"),
    };
    if (calls.lookup && calls.store && calls.clear && calls.freeSecret && calls.freeError) {
      calls_ = std::make_unique<Calls>(calls);
    }
  }
  return calls_.get();
}

std::optional<std::string> Keyring::Find(const std::string& key) {
  const Calls* calls = reachable_ ? Open() : nullptr;
  reachable_ = calls != nullptr;
  if (!calls) return std::nullopt;
  gchar* secret = nullptr;
  reachable_ = calls->Succeeds([&](GError** error) {
    // The attributes are pairs of name and value that a null must close, and they have to agree
    // with SCHEMA in name and type.
    secret = calls->lookup(&SCHEMA, nullptr, error, PROFILE, profile_.c_str(), KEY, key.c_str(), nullptr);
  });
  // No secret under this key leaves `reachable_` true, so the keyring is still asked for others.
  if (!secret) return std::nullopt;
  std::string found = secret;
  calls->freeSecret(secret);
  return found;
}

bool Keyring::Store(const std::string& key, const std::string& secret) {
  const Calls* calls = reachable_ ? Open() : nullptr;
  reachable_ = calls != nullptr;
  if (!calls) return false;
  bool stored = false;
  reachable_ = calls->Succeeds([&](GError** error) {
    stored = calls->store(&SCHEMA, SECRET_COLLECTION_DEFAULT, ("Wendle " + key).c_str(), secret.c_str(), nullptr, error,
                          PROFILE, profile_.c_str(), KEY, key.c_str(), nullptr);
  });
  return stored;
}

bool Keyring::Erase(const std::string& key) {
  const Calls* calls = reachable_ ? Open() : nullptr;
  reachable_ = calls != nullptr;
  if (!calls) return false;
  reachable_ = calls->Succeeds([&](GError** error) {
    calls->clear(&SCHEMA, nullptr, error, PROFILE, profile_.c_str(), KEY, key.c_str(), nullptr);
  });
  // Clearing a key that holds nothing reports no error and so counts as erased.
  return reachable_;
}

}  // namespace wendle
