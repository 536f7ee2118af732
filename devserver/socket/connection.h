// One client's connection: its request, read within the listener's limits, and the answer written back.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "devserver/core/http.h"

namespace wendle {
class Clock;
}

namespace wendle::devserver {

struct ListenerLimits;

// The bytes that the bodies of all requests being read or handled may hold at once. Safe to use from any thread.
class BodyBudget {
 public:
  explicit BodyBudget(std::size_t bytes) : left_(bytes) {}

  // False, and nothing taken, when they are more than is left.
  bool Take(std::size_t bytes);
  void Give(std::size_t bytes) { left_ += bytes; }

 private:
  std::atomic<std::size_t> left_;
};

class Connection {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the socket, and closes it when it goes. Every wait ends soon after `stopping` is set. A body larger than a
  // head is held within the budget, and given back when the connection goes. The limits run on `clock`, or on steady
  // time without one.
  Connection(int socket, const ListenerLimits& limits, const std::atomic<bool>& stopping, BodyBudget& budget,
             const wendle::Clock* clock = nullptr);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // The next request, or the status of the answer that refuses it. None when the connection ends between two
  // requests without an answer: the client has closed it, or stayed silent for the idle time, or it gave way.
  std::optional<std::variant<Request, int>> ReadRequest();
  // Writes the answer, and answers whether the connection stays open for another request: it does when the request
  // was read whole and neither the client nor the server asks to close it. The request must be gone by then: the
  // room that its body held goes back to the budget.
  bool Answer(const Response& response);
  // Tells a client that there is no room for it, without waiting on it. The socket stays open.
  static void TurnAway(int socket);
  // Waits, within the time of its head, for the first bytes of the first request; false when they do not come: the
  // client has sent nothing, or gone, or the connection gave way meanwhile.
  bool AwaitFirstBytes() const;

  // These may be called from another thread while the connection is served.
  // Whether the request is still on its way, or the answer. A kept connection between two requests is waiting.
  bool IsWaiting() const { return waiting_; }
  bool IsAnswering() const { return answering_; }
  // Whether the client has sent what has not been read yet.
  bool HasUnread() const;
  // When the client last sent any of the request or took any of the answer, as the connection saw it before it read
  // or wrote those bytes.
  Clock::time_point LastHeard() const { return Clock::time_point(Clock::duration(lastHeard_.load())); }
  // Stops reading at once, so that the request is answered 503 and the connection ends. An answer that is being
  // written is cut off as soon as it waits on its client; one that the client takes as it comes is sent whole.
  void GiveWay();
  bool HasGivenWay() const { return gaveWay_; }

 private:
  using Deadline = Clock::time_point;

  enum class Wait { Ready, TimedOut, Failed };
  // Of the limits; steady time or the clock's.
  Deadline Now() const;
  Wait WaitFor(short events, Deadline deadline) const;
  // Appends what has come; false when the client has gone or the time is up.
  bool Receive(Deadline deadline, std::size_t most);
  bool Send(std::string_view bytes, Deadline deadline);
  std::variant<Request, int> ReadHeadAndBody();

  int socket_;
  const ListenerLimits& limits_;
  const std::atomic<bool>& stopping_;
  BodyBudget& budget_;
  const wendle::Clock* clock_;
  // The head of the first request must come within its time of the client's arrival, however late the connection's
  // thread starts and whether or not it waited for a place.
  Deadline firstHeadDeadline_;
  std::size_t heldBytes_ = 0;
  std::atomic<bool> waiting_ = true;
  std::atomic<bool> answering_ = false;
  std::atomic<Clock::rep> lastHeard_;
  std::atomic<bool> gaveWay_ = false;
  bool kept_ = false;       // An answer has been written, and the client may send another request.
  bool keepsOpen_ = false;  // After the answer to the request just read.
  std::string received_;    // Of the request being read, and what has come of the next one.
};

}  // namespace wendle::devserver
