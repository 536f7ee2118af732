// The small stand-ins: each plays back what a test puts in and records what the game does.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/address_opener.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/deep_links.h"
#include "platform/protected_storage.h"
#include "platform/tls_probe.h"
#include "platform/window.h"

namespace wendle {

// Takes from the front, so what a test pushed comes out in the same order, and an empty queue
// answers nothing instead of failing. The value is moved out before `pop_front` destroys its
// place.
template <typename T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> first = std::move(queue.front());
  queue.pop_front();
  return first;
}

// Events wait in `events` until the game polls them, one for each call. The other members are
// plain state: a test sets the size and the minimized flag, and reads back what the game last
// asked for.
struct FakeWindow final : Window {
  void Push(InputEvent event) { events.push_back(std::move(event)); }

  std::optional<InputEvent> PollEvent() override { return TakeFirst(events); }
  PixelSize Size() const override { return size; }
  bool IsMinimized() const override { return minimized; }
  void SetTextInput(bool enabled) override { textInput = enabled; }
  void SetKeepAwake(bool enabled) override { keepAwake = enabled; }

  std::deque<InputEvent> events;
  PixelSize size{1280, 720};
  bool minimized = false;
  bool textInput = false;
  bool keepAwake = false;
};

struct FakeAudio final : Audio {
  void PlaySound(std::string_view name) override { played.emplace_back(name); }
  void StartPlaylist(std::vector<std::string> tracks, std::string_view firstTrack) override {
    // Starting replaces the whole list and counts up even when the same tracks are given again, so
    // a test can tell a restart from music that simply went on.
    playlist = std::move(tracks);
    track = firstTrack;
    ++playlistStarts;
  }
  // Only the current track is cleared. `playlist` and `playlistStarts` keep the record of what was
  // started.
  void StopPlaylist() override { track.clear(); }
  std::string CurrentTrack() const override { return track; }
  void SetVolume(AudioBus bus, float volume) override {
    (bus == AudioBus::Music ? musicVolume : effectsVolume) = volume;
  }
  void Update() override {}

  std::vector<std::string> played;
  std::vector<std::string> playlist;
  std::string track;
  int playlistStarts = 0;
  float effectsVolume = 1;
  float musicVolume = 1;
};

struct FakeProtectedStorage final : ProtectedStorage {
  std::optional<std::string> Get(std::string_view key) override {
    const auto secret = secrets.find(std::string(key));
    // An absent key answers nothing, which differs from a key whose stored text is empty.
    return secret == secrets.end() ? std::nullopt : std::optional(secret->second);
  }
  void Set(std::string_view key, std::string_view value) override { secrets[std::string(key)] = value; }
  void Delete(std::string_view key) override { secrets.erase(std::string(key)); }

  std::map<std::string, std::string> secrets;
};

struct FakeClipboard final : Clipboard {
  std::string Text() const override { return text; }
  void SetText(std::string_view copied) override { text = copied; }

  std::string text;
};

struct FakeAddressOpener final : AddressOpener {
  static constexpr const char* WALLET_SCHEME = "tavrin";

  FakeAddressOpener() : AddressOpener(WALLET_SCHEME) {}

  std::vector<std::string> opened;
  bool answersFailure = false;  // As a desktop without a browser does, a moment after the opener started.

  void Update() override {
    // The list is emptied before the first callback runs. A callback that opens another address
    // therefore adds its failure to a fresh list, which waits for the next `Update`, and does not
    // disturb this loop.
    for (const Callback& failed : std::exchange(failures_, {})) failed();
  }

 private:
  bool Launch(const std::string& address, const Callback& failed) override {
    opened.push_back(address);
    if (answersFailure) failures_.push_back(failed);
    // The launch itself succeeds even if a failure is to follow; that one arrives through `failed`
    // at the next `Update`.
    return true;
  }

  std::vector<Callback> failures_;
};

struct FakeBrowser final : Browser {
  void StartLoading(std::string address) { events.push_back({BrowserEvent::Kind::LoadStarted, std::move(address)}); }
  // The message carries the address that is showing when it is posted, so `Open` has to come first
  // for it to have one. `StartLoading` leaves `page` as it is.
  void PostMessage(std::string text) { events.push_back({BrowserEvent::Kind::PageMessage, std::move(text), page}); }
  bool IsOpen() const { return !page.empty(); }

  void Open(const std::string& address) override { opened.push_back(page = address); }
  void ClearCache() override { ++cacheClears; }
  void Close() override {
    // Events that were not yet polled go with the page, so the game hears nothing more from a
    // browser it has closed.
    page.clear();
    events.clear();
  }
  std::optional<BrowserEvent> PollEvent() override { return TakeFirst(events); }

  std::string page;  // The address that is showing.
  std::vector<std::string> opened;
  std::deque<BrowserEvent> events;
  int cacheClears = 0;
};

struct FakeDeepLinks final : DeepLinks {
  void Push(std::string link) { links.push_back(std::move(link)); }

  std::string LaunchAddress() const override { return launchAddress; }
  std::optional<std::string> Poll() override { return TakeFirst(links); }

  std::string launchAddress;
  std::deque<std::string> links;
};

// A probe runs until the test fulfils its promise.
struct FakeTlsProbe final : TlsProbe {
  // The order of the members matters, as `Start` fills the first three by position and leaves the
  // promise to its default.
  struct Probe {
    std::string host;
    int port;
    std::chrono::milliseconds limit;
    std::promise<TlsProbeResult> result;
  };

  std::string LibraryName() const override { return "Stand-in"; }
  std::future<TlsProbeResult> Start(std::string host, int port, std::chrono::milliseconds limit) override {
    // The future stays tied to its promise when a later probe makes the vector grow and move its
    // elements, but a reference that a test keeps to a `Probe` does not survive that.
    return probes.emplace_back(std::move(host), port, limit).result.get_future();
  }

  std::vector<Probe> probes;
};

}  // namespace wendle
