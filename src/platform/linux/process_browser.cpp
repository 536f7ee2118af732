/*
 * Runs the in-app browser as a child process and exchanges messages with it over a socket pair.
 * `running_` holds a value just while the game has a child, and opening another address first
 * stops the old one. Polling drives everything else: it collects ended children, turns messages
 * into events and notices the end of the channel. A child that ends before it reported itself
 * ready has its address passed to the system's browser, and one that ends later is reported as
 * closed.
 */
#include "platform/linux/process_browser.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <array>

#include "base/log.h"
#include "platform/address_opener.h"

namespace wendle {

ProcessBrowser::ProcessBrowser(std::string program, AddressOpener& systemBrowser)
    : program_(std::move(program)), systemBrowser_(systemBrowser) {}

void ProcessBrowser::Open(const std::string& address) {
  Close();
  if (!Start()) return FallBack(address);
  running_->address = address;
  // Not as an argument, which every user of the machine could read.
  running_->channel.Send({BrowserMessage::OPEN, address});
}

void ProcessBrowser::ClearCache() {
  if (running_) running_->channel.Send({BrowserMessage::CLEAR_CACHE});
}

void ProcessBrowser::Close() {
  if (running_) children_.Stop(running_->process);
  running_.reset();
}

std::optional<BrowserEvent> ProcessBrowser::PollEvent() {
  children_.CollectEnded();
  if (!running_) return std::nullopt;
  while (const auto message = running_->channel.Receive()) {
    if (message->verb == BrowserMessage::READY) {
      running_->ready = true;
    } else if (message->verb == BrowserMessage::LOAD_STARTED) {
      return BrowserEvent{BrowserEvent::Kind::LoadStarted, message->text};
    } else if (message->verb == BrowserMessage::PAGE_MESSAGE) {
      return BrowserEvent{BrowserEvent::Kind::PageMessage, message->text, message->pageAddress};
    }
  }
  // Looked at once no message is left, so what the child sent before it ended still comes out
  // first.
  return running_->channel.HasEnded() ? HandleEnd() : std::nullopt;
}

bool ProcessBrowser::Start() {
  std::array<int, 2> ends{};
  // Closed on exec, or another child would inherit our end and keep the channel open after the
  // game has died.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return false;
  Descriptor ours(ends[0]);
  const Descriptor theirs(ends[1]);
  const auto process = children_.Start({program_}, &theirs);
  if (!process) return false;
  // The channel takes one descriptor for each direction, so the single socket is duplicated.
  Descriptor output(fcntl(ours.Number(), F_DUPFD_CLOEXEC, 0));
  running_ = Running{*process, BrowserChannel(std::move(ours), std::move(output))};
  return true;
}

std::optional<BrowserEvent> ProcessBrowser::HandleEnd() {
  // Both are copied before `Close`, which destroys `running_`.
  const bool wasShown = running_->ready;
  const std::string address = running_->address;
  Close();
  if (wasShown) return BrowserEvent{BrowserEvent::Kind::Closed};
  FallBack(address);
  return std::nullopt;
}

void ProcessBrowser::FallBack(const std::string& address) {
  Log::Warning("The in-app browser did not start; using the system's browser.");
  systemBrowser_.Open(address);
}

}  // namespace wendle
