// A port on the loopback address, and the threads that serve it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devserver/core/http.h"

namespace wendle {
class Clock;
}

namespace wendle::devserver {

// What one client may take of the server. A client that sends too slowly or too much is answered and let go, so that
// however many of them there are, the game's own calls keep their answers. A connection is kept open for the client's
// next request, as HTTP/1.1 has it, unless the client asks to close it, and each request has the limits of its own.
// When every place is taken, a newcomer waits for the first bytes of its request without taking anyone's, and then one
// that is still waiting for its request (a kept one between two requests among them), or for its client to take the
// answer, gives way to it: one of the peer that holds the most, the one it has been silent on longest. So idle clients
// that are let go and come straight back push out nobody, and a newcomer whose request is late is never let go for
// them. A connection whose request is being handled, or has come and is not read yet, keeps its place.
struct ListenerLimits {
  std::chrono::milliseconds idleTime{60000};  // On a kept connection, until the next request's first byte.
  std::chrono::milliseconds headTime{5000};   // For the request line and all the headers.
  std::chrono::milliseconds bodyTime{20000};
  std::chrono::milliseconds answerTime{20000};
  std::size_t headBytes = 64 << 10;
  std::size_t headerLines = 100;
  std::size_t bodyBytes = 32 << 20;
  // Places at once; as many newcomers again may wait for their first bytes. Each has a thread of its own.
  std::size_t connections = 256;
  // Of all the bodies larger than `headBytes` being read or handled at once; past it a request is answered 503.
  std::size_t bodyBudget = 64 << 20;
};

class Listener {
 public:
  // None closes the connection without a byte of an answer, as when it is lost after the request was handled.
  using Handler = std::function<std::optional<Response>(const Request&)>;

  // Takes the port, or any free one for 0; throws when it is in use. The limits run on `clock` when one is given,
  // such as a test's that stands still until it is moved, and on steady time otherwise; which connection has been
  // silent longest is always told by steady time.
  explicit Listener(int port, ListenerLimits limits = {}, const Clock* clock = nullptr);
  ~Listener();

  int Port() const { return port_; }
  std::string Url() const;
  // Serves until it is destroyed. The handler is called from several threads at once. A request for which there is no
  // memory or no thread is answered 503, and the others go on.
  void Start(Handler handler);

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
  int port_ = 0;
};

}  // namespace wendle::devserver
