// Owns a stand-in for every adapter. While it exists, `Platform::Instance()` leads to them. Only the assets and the
// fonts are the real ones, and the HTTP client too where a test talks over real sockets.
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/device_info.h"
#include "platform/freetype/system_fonts.h"
#include "platform/linux/loaded_network.h"
#include "platform/picture_cache.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/resource_store.h"
#include "support/platform/fake_cameras.h"
#include "support/platform/fake_devices.h"
#include "support/platform/fake_http_client.h"
#include "support/platform/recording_renderer.h"

namespace wendle {

struct FakePlatform {
  // With `overSockets` the game's own client, in the network module, sends the requests in place of `http`.
  explicit FakePlatform(bool overSockets = false)
      : network(overSockets ? std::make_unique<LoadedHttpClient>(NetworkLibrary()) : nullptr) {}

  Application application;
  DeviceInfo device{.operatingSystem = "Test OS", .model = "Test Model", .kind = "Desktop"};
  ResourceStore resources{ResourceStore::InstalledRoot()};  // Assign another to use a test's own files.
  Preferences preferences;
  FakeProtectedStorage protectedStorage;
  FakeWindow window;
  RecordingRenderer renderer{window};
  SystemFonts fonts;
  FakeClipboard clipboard;
  FakeAudio audio;
  FakeHttpClient http;
  std::unique_ptr<HttpClient> network;
  FakeTlsProbe tlsProbe;
  FakeAddressOpener addressOpener;
  FakeBrowser browser;
  FakeDeepLinks deepLinks;
  FakeCameras cameras;
  MemoryPictureCache pictureCache;
  Platform service{{application, device, resources, preferences, protectedStorage, window, renderer, fonts, clipboard,
                    audio, network ? *network : http, tlsProbe, addressOpener, browser, deepLinks, cameras,
                    pictureCache}};
};

}  // namespace wendle
