#include "platform/linux/desktop_address_opener.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/linux/user_folders.h"

namespace wendle {
namespace {

using Stopwatch = std::chrono::steady_clock;

// No script: the browser follows the refresh, and the link is there for one that does not.
std::string ForwardingPage(const std::string& address) {
  const std::string escaped = EscapeHtml(address);
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"referrer\" content=\"no-referrer\">"
         "<meta http-equiv=\"refresh\" content=\"0;url=" +
         escaped + "\"><title>Wendle</title></head><body><a href=\"" + escaped + "\">Continue</a></body></html>\n";
}

}  // namespace

DesktopAddressOpener::DesktopAddressOpener(std::string walletScheme, std::string pageFolder)
    : AddressOpener(std::move(walletScheme)), pageFolder_(std::move(pageFolder)) {}

DesktopAddressOpener::~DesktopAddressOpener() {
  for (const Page& page : pages_) unlink(page.path.c_str());
}

void DesktopAddressOpener::Update() {
  // The opener ends with a failure when nothing on the desktop could show the address.
  std::vector<Callback> failures;
  std::erase_if(openings_, [&](const Opening& opening) {
    const auto outcome = children_.TakeOutcome(opening.opener);
    if (outcome == false) failures.push_back(opening.failed);
    return outcome.has_value();
  });
  if (!failures.empty()) Log::Warning("The desktop could not open an address.");
  for (const Callback& failed : failures) failed();

  const auto now = Stopwatch::now();
  std::erase_if(pages_, [&](const Page& page) {
    const bool served = now - page.written >= PAGE_LIFETIME;
    if (served) unlink(page.path.c_str());
    return served;
  });
}

bool DesktopAddressOpener::Launch(const std::string& address, const Callback& failed) {
  const std::string opened = WritePage(address);
  if (opened.empty()) return false;
  if (const auto opener = children_.Start({"xdg-open", opened})) {
    openings_.push_back({*opener, failed});
    return true;
  }
  Log::Warning("Cannot open an address: xdg-open is not installed.");
  return false;
}

std::string DesktopAddressOpener::WritePage(const std::string& address) {
  // The name is drawn by mkstemps, which also makes the file for the owner alone.
  // A link in the folder's place, or in that of the run folder that holds it, is set aside: the pages go into no
  // other folder, nor is its mode changed.
  if (!UserFolders::SetLinksAside(pageFolder_)) {
    Log::Warning("Cannot open an address: its page has no folder of the game's own.");
    return {};
  }
  std::error_code error;
  std::filesystem::create_directories(pageFolder_, error);
  KeepFileToOwner(pageFolder_);
  std::string path = pageFolder_ + "/open-XXXXXX.html";
  const int file = mkstemps(path.data(), static_cast<int>(std::string_view(".html").size()));
  if (file < 0) {
    Log::Warning("Cannot open an address: there is no room for its page.");
    return {};
  }
  close(file);
  if (!ReplaceFile(path, ForwardingPage(address))) {
    unlink(path.c_str());
    return {};
  }
  pages_.push_back({path, Stopwatch::now()});
  return "file://" + EscapeUri(path, "/");
}

}  // namespace wendle
