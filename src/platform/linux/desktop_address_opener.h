// Opens addresses with whatever the desktop has registered for them.
#pragma once

#include "platform/address_opener.h"
#include "platform/linux/child_processes.h"

namespace wendle {

class DesktopAddressOpener final : public AddressOpener {
 public:
  using AddressOpener::AddressOpener;

 private:
  bool Launch(const std::string& address) override;

  ChildProcesses children_;
};

}  // namespace wendle
