/*
 * Sends messages as lines and takes them from a buffer of received bytes. Receiving hands out the
 * first whole line, and reads more only when there is none and input is ready, so complete lines
 * survive the end of the channel.
 */
#include "platform/linux/browser_channel.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "base/encoding.h"
#include "base/text.h"

namespace wendle {
namespace {

constexpr std::size_t MAX_LINE_BYTES = std::size_t{1} << 20;
constexpr std::size_t CHUNK_BYTES = 4096;
// Must not gain a space or a line break, which separate fields and messages.
constexpr std::string_view KEPT_READABLE = ":/?&=";

// The game's end is a socket because only there can a write to a dead peer be kept from raising a signal.
ssize_t WriteSome(int output, std::string_view bytes) {
  const ssize_t sent = send(output, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  return sent < 0 && errno == ENOTSOCK ? write(output, bytes.data(), bytes.size()) : sent;
}

}  // namespace

void BrowserChannel::Send(const BrowserMessage& message) {
  const std::string line =
      Join({message.verb, EscapeUri(message.text, KEPT_READABLE), EscapeUri(message.pageAddress, KEPT_READABLE)}, " ") +
      "\n";
  for (std::string_view rest = line; !rest.empty();) {
    const ssize_t sent = WriteSome(output_.Number(), rest);
    // An interrupted write is tried again, and a partial one goes on with what remains.
    if (sent < 0 && errno != EINTR) return;
    if (sent > 0) rest.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::optional<BrowserMessage> BrowserChannel::Receive() {
  std::size_t end = 0;
  while ((end = unread_.find('\n')) == std::string::npos) {
    if (!ReadMore()) return std::nullopt;
  }
  std::vector<std::string> fields = Split(std::string_view(unread_).substr(0, end), ' ');
  unread_.erase(0, end + 1);
  // Missing fields become empty and extra ones are dropped, so the three reads below stay in
  // range.
  fields.resize(3);
  return BrowserMessage{fields[0], UnescapeUri(fields[1]), UnescapeUri(fields[2])};
}

bool BrowserChannel::ReadMore() {
  pollfd waiting{.fd = input_.Number(), .events = POLLIN};
  if (ended_ || poll(&waiting, 1, 0) <= 0) return false;
  std::array<char, CHUNK_BYTES> chunk;
  const ssize_t length = read(input_.Number(), chunk.data(), chunk.size());
  // This runs only while the buffer lacks a line break, so its size is that of one unfinished
  // line.
  ended_ = length <= 0 || unread_.size() > MAX_LINE_BYTES;
  if (!ended_) unread_.append(chunk.data(), static_cast<std::size_t>(length));
  return !ended_;
}

}  // namespace wendle
