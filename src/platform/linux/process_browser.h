// The in-app browser as a program of its own, which ends when the game closes the channel to it or dies.
#pragma once

#include <optional>
#include <string>

#include "platform/browser.h"
#include "platform/linux/browser_channel.h"
#include "platform/linux/child_processes.h"

namespace wendle {

class AddressOpener;

class ProcessBrowser final : public Browser {
 public:
  // `systemBrowser` takes over when the program is missing or cannot show a window.
  ProcessBrowser(std::string program, AddressOpener& systemBrowser);
  ~ProcessBrowser() override { Close(); }

  void Open(const std::string& address) override;
  void ClearCache() override;
  void Close() override;
  std::optional<BrowserEvent> PollEvent() override;

 private:
  struct Running {
    pid_t process;
    BrowserChannel channel;
    std::string address;
    bool ready = false;
  };

  bool Start();
  std::optional<BrowserEvent> HandleEnd();
  void FallBack(const std::string& address);

  std::string program_;
  AddressOpener& systemBrowser_;
  ChildProcesses children_;
  std::optional<Running> running_;
};

}  // namespace wendle
