// Deep links on a desktop: the system starts `wendle` with the link as its argument, which passes the link to the
// running game through a socket in a folder that only the user can enter.
#pragma once

#include <string>
#include <vector>

#include "platform/deep_links.h"
#include "platform/linux/descriptor.h"

namespace wendle {

class SocketDeepLinks final : public DeepLinks {
 public:
  // The first "wendle://" address among the arguments, or empty.
  static std::string FindLink(const std::vector<std::string>& arguments);

  // True when a running game took the link.
  static bool HandOver(const std::string& folder, const std::string& link);

  // Listens, unless another running game does.
  SocketDeepLinks(std::string folder, std::string launchAddress);
  ~SocketDeepLinks() override;

  std::string LaunchAddress() const override { return launchAddress_; }
  std::optional<std::string> Poll() override;

 private:
  std::string folder_;
  std::string launchAddress_;
  Descriptor socket_;
};

}  // namespace wendle
