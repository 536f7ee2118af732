// A port on the loopback address, and the threads that serve it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devserver/core/http.h"

namespace wendle::devserver {

class Listener {
 public:
  using Handler = std::function<Response(const Request&)>;

  // Takes the port, or any free one for 0; throws when it is in use.
  explicit Listener(int port);
  ~Listener();

  int Port() const { return port_; }
  std::string Url() const;
  // Serves until it is destroyed. The handler is called from several threads at once.
  void Start(Handler handler);

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
  int port_;
};

}  // namespace wendle::devserver
