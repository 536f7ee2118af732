#include "platform/linux/desktop_address_opener.h"

#include "base/log.h"

namespace wendle {

bool DesktopAddressOpener::Launch(const std::string& address) {
  if (children_.Start({"xdg-open", address})) return true;
  Log::Warning("Cannot open an address: xdg-open is not installed.");
  return false;
}

}  // namespace wendle
