// One client's connection: its request, read within the listener's limits, and the answer written back.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <variant>

#include "devserver/core/http.h"

namespace wendle::devserver {

struct ListenerLimits;

class Connection {
 public:
  // Takes the socket, and closes it when it goes. Every wait ends soon after `stopping` is set.
  Connection(int socket, const ListenerLimits& limits, const std::atomic<bool>& stopping);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // The request, or the status of the answer that refuses it.
  std::variant<Request, int> ReadRequest();
  // Writes the answer, and then the connection is over.
  void Answer(const Response& response);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  enum class Wait { Ready, TimedOut, Failed };
  Wait WaitFor(short events, Deadline deadline) const;
  // Appends what has come; false when the client has gone or the time is up.
  bool Receive(Deadline deadline, std::size_t most);
  bool Send(std::string_view bytes, Deadline deadline);

  int socket_;
  const ListenerLimits& limits_;
  const std::atomic<bool>& stopping_;
  std::string received_;
};

}  // namespace wendle::devserver
