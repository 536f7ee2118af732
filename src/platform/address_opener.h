// Hands an address to the system's browser, or to the application registered for it.
#pragma once

#include <string>

#include "base/callback.h"

namespace wendle {

class AddressOpener {
 public:
  explicit AddressOpener(std::string walletScheme);
  virtual ~AddressOpener() = default;

  // Addresses come from the server, so only http, https and the wallet's scheme are opened. False when the address is
  // refused or nothing could be started. `failed` is called when it could not be shown, at once or when the opener
  // answers so, later. The address is never logged.
  bool Open(const std::string& address, const Callback& failed = {});

  // Hears the openers' answers and tidies up after them. Called every frame.
  virtual void Update() {}

  // Whether the address has the scheme of the wallet app.
  bool IsWalletAddress(const std::string& address) const;

 private:
  virtual bool Launch(const std::string& address, const Callback& failed) = 0;

  std::string walletScheme_;
};

}  // namespace wendle
