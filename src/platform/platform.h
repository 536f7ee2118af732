// The one door to the world outside the program: `Platform::Instance().audio.PlaySound("ButtonClick")`.
// Include the header of each adapter that you use.
#pragma once

#include "base/service.h"

namespace wendle {

struct Application;
struct DeviceInfo;
class AddressOpener;
class Audio;
class Browser;
class Cameras;
class Clipboard;
class DeepLinks;
class Fonts;
class HttpClient;
class PictureCache;
class Preferences;
class ProtectedStorage;
class Renderer;
class ResourceStore;
class TlsProbe;
class Window;

struct PlatformAdapters {
  Application& application;
  const DeviceInfo& device;
  const ResourceStore& resources;
  Preferences& preferences;
  ProtectedStorage& protectedStorage;
  Window& window;
  Renderer& renderer;
  Fonts& fonts;
  Clipboard& clipboard;
  Audio& audio;
  HttpClient& http;
  TlsProbe& tlsProbe;
  AddressOpener& addressOpener;
  Browser& browser;
  DeepLinks& deepLinks;
  Cameras& cameras;
  PictureCache& pictureCache;
};

// It owns no adapter: `LinuxPlatform` does in the game, and `FakePlatform` in a test.
class Platform : public Service<Platform>, public PlatformAdapters {
 public:
  explicit Platform(const PlatformAdapters& adapters) : PlatformAdapters(adapters) {}

  // Moves transfers and music along, saves changed preferences and tidies up after opened addresses. Call it at the
  // start of every frame.
  void Update();
};

}  // namespace wendle
