#include "devserver/socket/connection.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "devserver/socket/listener.h"

namespace wendle::devserver {
namespace {

using Clock = Connection::Clock;

constexpr std::chrono::milliseconds LONGEST_WAIT{100};  // Between looks at whether the server is stopping.
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::size_t RECEIVE_BYTES = 64 << 10;

namespace Refused {
constexpr int TIMED_OUT = 408;
constexpr int TOO_LARGE = 413;
constexpr int HEAD_TOO_LARGE = 431;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int NOT_IMPLEMENTED = 501;
}  // namespace Refused

std::string_view Reason(int status) {
  switch (status) {
    case Status::OK: return "OK";
    case Status::SEE_OTHER: return "See Other";
    case Status::BAD_REQUEST: return "Bad Request";
    case Status::FORBIDDEN: return "Forbidden";
    case Status::NOT_FOUND: return "Not Found";
    case Refused::METHOD_NOT_ALLOWED: return "Method Not Allowed";
    case Refused::TIMED_OUT: return "Request Timeout";
    case Refused::TOO_LARGE: return "Content Too Large";
    case Status::UNSUPPORTED_MEDIA_TYPE: return "Unsupported Media Type";
    case Status::RANGE_NOT_SATISFIABLE: return "Range Not Satisfiable";
    case Refused::HEAD_TOO_LARGE: return "Request Header Fields Too Large";
    case Refused::NOT_IMPLEMENTED: return "Not Implemented";
    case Status::SERVICE_UNAVAILABLE: return "Service Unavailable";
    default: return "Error";
  }
}

std::size_t CountLines(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(LINE_END); at != text.npos; at = text.find(LINE_END, at + LINE_END.size())) ++count;
  return count;
}

bool IsToken(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return c > ' ' && c < 0x7f && c != ':'; });
}

// The request line and the headers; the status of a refusal when they are not well formed.
std::vector<std::string_view> Lines(std::string_view head) {
  std::vector<std::string_view> lines;
  for (std::size_t end = head.find(LINE_END); end != head.npos; end = head.find(LINE_END)) {
    lines.push_back(head.substr(0, end));
    head.remove_prefix(end + LINE_END.size());
  }
  lines.push_back(head);
  return lines;
}

std::variant<Request, int> ParseHead(std::string_view head) {
  const auto lines = Lines(head);
  const auto isBroken = [](std::string_view line) { return line.find_first_of("\r\n") != line.npos; };
  if (std::ranges::any_of(lines, isBroken)) return Status::BAD_REQUEST;
  const auto words = Split(lines.front(), ' ');
  if (words.size() != 3 || !words[2].starts_with("HTTP/1.") || !words[1].starts_with('/')) return Status::BAD_REQUEST;
  Request request{.target = words[1]};
  if (words[0] == "POST") {
    request.method = Method::Post;
  } else if (words[0] != "GET") {
    return Refused::METHOD_NOT_ALLOWED;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    // A line that begins with a space would continue the one before, which nobody needs any more.
    if (colon == line.npos || !IsToken(line.substr(0, colon))) return Status::BAD_REQUEST;
    request.headers.emplace_back(line.substr(0, colon), TrimView(line.substr(colon + 1)));
  }
  return request;
}

// An HTTP/1.1 client keeps the connection open unless it says otherwise; an older one is not asked whether it can.
bool AsksToKeepOpen(std::string_view head, const Request& request) {
  if (!head.substr(0, head.find(LINE_END)).ends_with(" HTTP/1.1")) return false;
  return std::ranges::none_of(Split(request.Header("Connection"), ','),
                              [](std::string_view option) { return EqualsIgnoreCase(TrimView(option), "close"); });
}

}  // namespace

bool BodyBudget::Take(std::size_t bytes) {
  std::size_t left = left_;
  while (left >= bytes) {
    if (left_.compare_exchange_weak(left, left - bytes)) return true;
  }
  return false;
}

Connection::Connection(int socket, const ListenerLimits& limits, const std::atomic<bool>& stopping, BodyBudget& budget,
                       const wendle::Clock* clock)
    : socket_(socket),
      limits_(limits),
      stopping_(stopping),
      budget_(budget),
      clock_(clock),
      firstHeadDeadline_(Now() + limits.headTime),
      lastHeard_(Clock::now().time_since_epoch().count()) {}

Connection::Deadline Connection::Now() const {
  return clock_ ? Deadline(std::chrono::milliseconds(clock_->NowMs())) : Clock::now();
}

Connection::~Connection() {
  // Before the client can learn that the connection has ended, and send again.
  budget_.Give(heldBytes_);
  close(socket_);
}

bool Connection::HasUnread() const {
  int unread = 0;
  return ioctl(socket_, FIONREAD, &unread) == 0 && unread > 0;
}

bool Connection::AwaitFirstBytes() const {
  // Woken by the end of the connection as by its bytes, which only these tell apart.
  return WaitFor(POLLIN, firstHeadDeadline_) == Wait::Ready && !gaveWay_ && HasUnread();
}

void Connection::TurnAway(int socket) {
  constexpr std::string_view BUSY =
      "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  if (send(socket, BUSY.data(), BUSY.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
    // A client that cannot take even this much learns it from the closed connection.
  }
}

void Connection::GiveWay() {
  gaveWay_ = true;
  shutdown(socket_, SHUT_RD);
}

Connection::Wait Connection::WaitFor(short events, Deadline deadline) const {
  while (!stopping_) {
    // An answer that has given way goes on only as long as its client takes it.
    if (answering_ && gaveWay_ && (events & POLLOUT) != 0) return Wait::Failed;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Now());
    if (left.count() <= 0) return Wait::TimedOut;
    pollfd watched{.fd = socket_, .events = events};
    const int ready = poll(&watched, 1, static_cast<int>(std::min(left, LONGEST_WAIT).count()));
    if (ready > 0) return (watched.revents & events) != 0 ? Wait::Ready : Wait::Failed;
    if (ready < 0 && errno != EINTR) return Wait::Failed;
  }
  return Wait::Failed;
}

bool Connection::Receive(Deadline deadline, std::size_t most) {
  if (WaitFor(POLLIN, deadline) != Wait::Ready) return false;
  // Straight into the text, which holds a body's room already, so that a body is copied by nobody.
  const std::size_t had = received_.size();
  received_.resize(had + std::min(most, RECEIVE_BYTES));
  const auto heard = Clock::now();
  const ssize_t count = recv(socket_, received_.data() + had, received_.size() - had, 0);
  received_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
  if (count <= 0) return false;
  lastHeard_ = heard.time_since_epoch().count();
  return true;
}

bool Connection::Send(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    // Taken before the client can have what is sent, so that whatever it does next comes later, however late this
    // thread runs again.
    const auto heard = Clock::now();
    const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      lastHeard_ = heard.time_since_epoch().count();
      continue;
    }
    if (count < 0 && errno != EINTR && errno != EAGAIN) return false;
    if (WaitFor(POLLOUT, deadline) != Wait::Ready) return false;
  }
  return true;
}

std::optional<std::variant<Request, int>> Connection::ReadRequest() {
  waiting_ = true;
  keepsOpen_ = false;
  // Between two requests the client may be silent for the idle time; the next request's own limits start with its
  // first byte. One of which nothing has come is not answered when the connection ends.
  if (kept_ && received_.empty() && !Receive(Now() + limits_.idleTime, limits_.headBytes + HEAD_END.size())) {
    waiting_ = false;
    return std::nullopt;
  }
  auto request = ReadHeadAndBody();
  waiting_ = false;
  if (gaveWay_ && std::holds_alternative<int>(request)) return Status::SERVICE_UNAVAILABLE;
  return request;
}

std::variant<Request, int> Connection::ReadHeadAndBody() {
  // The whole head must come in time, however slowly its lines trickle in.
  const Deadline headDeadline = kept_ ? Now() + limits_.headTime : firstHeadDeadline_;
  std::size_t headEnd = received_.npos;
  while ((headEnd = received_.find(HEAD_END)) == received_.npos) {
    if (received_.size() > limits_.headBytes || CountLines(received_) > limits_.headerLines) {
      return Refused::HEAD_TOO_LARGE;
    }
    const std::size_t searched = received_.size();
    if (!Receive(headDeadline, limits_.headBytes + HEAD_END.size() - searched)) return Refused::TIMED_OUT;
  }
  const std::string_view head = std::string_view(received_).substr(0, headEnd);
  if (head.size() > limits_.headBytes || CountLines(head) > limits_.headerLines) return Refused::HEAD_TOO_LARGE;
  auto parsed = ParseHead(head);
  if (std::holds_alternative<int>(parsed)) return parsed;
  Request& request = std::get<Request>(parsed);
  const bool keepsOpen = AsksToKeepOpen(head, request);
  received_.erase(0, headEnd + HEAD_END.size());

  // The body is only ever given by its length.
  if (!request.Header("Transfer-Encoding").empty()) return Refused::NOT_IMPLEMENTED;
  const std::string lengthText = request.Header("Content-Length");
  const std::optional<std::int64_t> length = lengthText.empty() ? 0 : ParseInt64(lengthText);
  if (!length || *length < 0) return Status::BAD_REQUEST;
  if (static_cast<std::uint64_t>(*length) > limits_.bodyBytes) return Refused::TOO_LARGE;
  const auto bodyBytes = static_cast<std::size_t>(*length);
  // Room for the whole body is taken at once, before the client is asked to send it: growing step by step would
  // copy it over and over, and many bodies at once could take more memory than there is. A body no larger than a
  // head is held as its head was, outside the budget, so that clients who send large bodies slowly and hold all of
  // it do not keep out the small bodies of most of the game's calls.
  if (bodyBytes > 0) {
    if (bodyBytes > limits_.headBytes) {
      if (!budget_.Take(bodyBytes)) return Status::SERVICE_UNAVAILABLE;
      heldBytes_ = bodyBytes;
    }
    try {
      received_.reserve(bodyBytes);
    } catch (const std::exception& error) {
      Log::Warning(fmt::format("No room for a body of {} bytes: {}", bodyBytes, error.what()));
      return Status::SERVICE_UNAVAILABLE;
    }
  }
  const Deadline bodyDeadline = Now() + limits_.bodyTime;
  if (EqualsIgnoreCase(request.Header("Expect"), "100-continue") && received_.size() < bodyBytes &&
      !Send("HTTP/1.1 100 Continue\r\n\r\n", bodyDeadline)) {
    return Refused::TIMED_OUT;
  }
  while (received_.size() < bodyBytes) {
    if (!Receive(bodyDeadline, bodyBytes - received_.size())) return Refused::TIMED_OUT;
  }
  // What follows the body is the start of the client's next request.
  std::string next = received_.substr(bodyBytes);
  received_.resize(bodyBytes);
  request.body = std::move(received_);
  received_ = std::move(next);
  keepsOpen_ = keepsOpen;
  return std::move(request);
}

bool Connection::Answer(const Response& response) {
  budget_.Give(std::exchange(heldBytes_, 0));
  const bool keep = keepsOpen_ && !gaveWay_ && !stopping_;
  std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " + std::string(Reason(response.status)) +
                     "\r\nContent-Type: " + response.contentType +
                     "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n";
  if (!keep) text += "Connection: close\r\n";
  for (const auto& [name, value] : response.headers) text += name + ": " + value + "\r\n";
  text += "\r\n";
  text += response.body;
  const Deadline deadline = Now() + limits_.answerTime;
  answering_ = true;
  const bool sent = Send(text, deadline);
  // Waiting for the next request from the moment the answer is out, so that an idle connection can always give way.
  kept_ = sent && keep && !gaveWay_;
  waiting_ = kept_;
  answering_ = false;
  if (!sent) return false;
  if (kept_) return true;
  // Closing on what the client is still sending would reset the connection before it has read the answer.
  shutdown(socket_, SHUT_WR);
  // On steady time whatever the limits run on: this is no limit of the client's, and it ends the connection.
  const Deadline drained = Clock::now() + LONGEST_WAIT;
  std::array<char, 4096> discarded{};
  for (std::size_t taken = 0; taken < limits_.headBytes;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(drained - Clock::now());
    pollfd watched{.fd = socket_, .events = POLLIN};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t count = recv(socket_, discarded.data(), discarded.size(), 0);
    if (count <= 0) break;
    taken += static_cast<std::size_t>(count);
  }
  return false;
}

}  // namespace wendle::devserver
