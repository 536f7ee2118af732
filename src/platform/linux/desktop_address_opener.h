// Opens addresses with whatever the desktop has registered for them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/address_opener.h"
#include "platform/linux/child_processes.h"

namespace wendle {

class DesktopAddressOpener final : public AddressOpener {
 public:
  // Any part of an address may hold a session or a code, its path as well as its query, while every local user can read
  // the opener's command line. So every address is written into a page in `pageFolder`, for the user alone, and the
  // opener is given that page, which forwards to the address: the browser hands a wallet's address to the wallet
  // itself. A page is removed once the browser has had the time to read it, or with the opener.
  DesktopAddressOpener(std::string walletScheme, std::string pageFolder);
  ~DesktopAddressOpener() override;

  void Update() override;

  static constexpr std::chrono::seconds PAGE_LIFETIME{60};

 private:
  struct Page {
    std::string path;
    std::chrono::steady_clock::time_point written;
  };
  struct Opening {
    pid_t opener;
    Callback failed;
  };

  bool Launch(const std::string& address, const Callback& failed) override;
  std::string WritePage(const std::string& address);

  ChildProcesses children_;
  std::string pageFolder_;
  std::vector<Page> pages_;
  std::vector<Opening> openings_;
};

}  // namespace wendle
