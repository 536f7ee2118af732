#include "platform/address_opener.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/url.h"

namespace wendle {

AddressOpener::AddressOpener(std::string walletScheme) : walletScheme_(ToLower(walletScheme)) {}

bool AddressOpener::Open(const std::string& address, const Callback& failed) {
  const auto url = Url::Parse(address);
  if (!url || (!url->IsWeb() && url->scheme != walletScheme_)) {
    Log::Warning("Refused to open an address that leads neither to a web page nor to the wallet app.");
    failed();
    return false;
  }
  if (Launch(address, failed)) return true;
  failed();
  return false;
}

bool AddressOpener::IsWalletAddress(const std::string& address) const {
  const auto url = Url::Parse(address);
  return url && url->scheme == walletScheme_;
}

}  // namespace wendle
