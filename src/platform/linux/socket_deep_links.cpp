/*
 * Passes deep links between copies of the game as datagrams through a socket file in a private
 * folder. The first copy binds the socket and polls it, while a later one connects to it, sends
 * its link and learns whether a game was there to take it. Both sides go through `OpenSocket`,
 * which refuses a folder that others could enter. Whether `socket_` is open tells the rest of the
 * class if this copy is the listener.
 */
#include "platform/linux/socket_deep_links.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>
#include <filesystem>

#include "base/log.h"
#include "base/text.h"
#include "platform/linux/user_folders.h"

namespace wendle {
namespace {

constexpr std::string_view LINK_PREFIX = "wendle://";
constexpr std::size_t MAX_LINK_BYTES = 16384;

std::string SocketPath(const std::string& folder) { return folder + "/links"; }

// A link holds a token, and under /tmp anyone could have made the folder to catch one.
bool IsPrivateFolder(const std::string& folder) {
  // `lstat` does not follow a symbolic link, so one in the folder's place is refused wherever it
  // leads.
  struct stat status {};
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// `attach` is `connect` or `bind`.
Descriptor OpenSocket(const std::string& folder, int (*attach)(int, const sockaddr*, socklen_t)) {
  const std::string path = SocketPath(folder);
  sockaddr_un address{.sun_family = AF_UNIX};
  // The path must leave room for its terminating zero, which the zeroed address already holds.
  if (path.size() >= sizeof address.sun_path || !IsPrivateFolder(folder)) return {};
  path.copy(address.sun_path, path.size());
  // A datagram keeps each link whole and apart from the next, and without blocking neither a full
  // nor an empty queue stalls the caller.
  Descriptor opened(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (attach(opened.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
  return opened;
}

}  // namespace

std::string SocketDeepLinks::FindLink(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (StartsWithIgnoreCase(argument, LINK_PREFIX)) return argument;
  }
  return {};
}

bool SocketDeepLinks::HandOver(const std::string& folder, const std::string& link) {
  if (link.empty()) return false;
  const Descriptor game = OpenSocket(folder, connect);
  // A full queue means that a game runs but is past signing in; a second game would not help.
  return game.IsOpen() && (send(game.Number(), link.data(), link.size(), MSG_NOSIGNAL) >= 0 || errno == EAGAIN);
}

SocketDeepLinks::SocketDeepLinks(std::string folder, std::string launchAddress)
    : folder_(std::move(folder)), launchAddress_(std::move(launchAddress)) {
  // Comes before the folders are made, which would otherwise be created through such a link.
  UserFolders::SetLinksAside(folder_);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder_).parent_path(), error);
  // Made apart from its parents so that it is private from the start. A folder that exists keeps
  // its mode, and `IsPrivateFolder` judges it later.
  mkdir(folder_.c_str(), S_IRWXU);
  if (OpenSocket(folder_, connect).IsOpen()) {
    Log::Info("Another copy of the game is running, and it takes the deep links.");
    return;
  }
  const std::string path = SocketPath(folder_);
  // `bind` fails while a file of that name exists, even if nobody listens on it any more.
  if (IsPrivateFolder(folder_)) unlink(path.c_str());  // Left behind by a game that was killed.
  socket_ = OpenSocket(folder_, bind);
  if (socket_.IsOpen()) {
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
  } else {
    Log::Warning("Cannot listen for deep links in " + folder_ + ": it is not a folder that only this user can enter.");
  }
}

SocketDeepLinks::~SocketDeepLinks() {
  // A copy that does not listen must leave the file alone, as it belongs to the one that does.
  if (socket_.IsOpen()) unlink(SocketPath(folder_).c_str());
}

std::optional<std::string> SocketDeepLinks::Poll() {
  if (!socket_.IsOpen()) return std::nullopt;
  std::array<char, MAX_LINK_BYTES> link;
  const ssize_t length = recv(socket_.Number(), link.data(), link.size(), 0);
  if (length < 0) return std::nullopt;
  return std::string(link.data(), static_cast<std::size_t>(length));
}

}  // namespace wendle
