#include "platform/linux/linux_platform.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "platform/driver_leaks.h"
#include "platform/freetype/system_fonts.h"
#include "platform/image_codec.h"
#include "platform/linux/desktop_address_opener.h"
#include "platform/linux/desktop_protected_storage.h"
#include "platform/linux/file_preferences.h"
#include "platform/linux/folder_picture_cache.h"
#include "platform/linux/linux_device.h"
#include "platform/linux/loaded_network.h"
#include "platform/linux/process_browser.h"
#include "platform/linux/socket_deep_links.h"
#include "platform/linux/user_folders.h"
#include "platform/linux/video_cameras.h"
#include "platform/platform.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace wendle {
namespace {

constexpr const char* WINDOW_TITLE = "Wendle";
constexpr PixelSize FIRST_WINDOW_SIZE{1280, 720};
constexpr const char* ICON = "UI/AppIcon";
constexpr const char* WINDOW_PLACEMENT_KEY = "WINDOW_PLACEMENT";
constexpr PixelSize ICON_SIZE{128, 128};
constexpr const char* INSTALLED_PICTURES = "/pictures";

// A start with a launcher's token or a sign-in link sends its first request as soon as the title stands.
bool SignsInAtOnce(const std::vector<std::string>& arguments) {
  return std::ranges::count(arguments, "-token") > 0 || !SocketDeepLinks::FindLink(arguments).empty();
}

// The first start after installing, or after the caches were cleared, prepares the title's drawing states.
std::vector<DrawingState> StatesToPrepare(const LinuxPlatform::Settings& settings, const FolderPictureCache& cache) {
  if (!settings.pictureFolder.empty() || cache.KnowsAnEarlierStart()) return {};
  const std::string path = ShareFolder() + INSTALLED_PICTURES + "/" + std::string(LinuxPlatform::FIRST_FRAME_STATES);
  return ParseDrawingStates(ReadFile(path).value_or(""));
}

}  // namespace

struct LinuxPlatform::Adapters {
  Settings settings;
  DeviceInfo device = DescribeLinuxDevice();
  ResourceStore resources{ResourceStore::InstalledRoot()};
  FilePreferences preferences{settings.profileFolder + "/preferences.json"};
  DesktopProtectedStorage protectedStorage{settings.profileFolder};
  // Before the window, so that the pictures of the first frame are read while it opens.
  FolderPictureCache pictureCache =
      settings.pictureFolder.empty()
          ? FolderPictureCache(UserFolders::Cache() + "/pictures", FolderPictureCache::MOST_BYTES,
                               ShareFolder() + INSTALLED_PICTURES)
          : FolderPictureCache(settings.pictureFolder);
  SdlWindow window{WINDOW_TITLE, FIRST_WINDOW_SIZE, settings.offscreen ? WindowPlace::Offscreen : WindowPlace::Desktop};
  SdlRenderer renderer{window, StatesToPrepare(settings, pictureCache)};
  SdlAudio audio{resources};  // Before the fonts, so that its module is mapped while they are read.
  SystemFonts fonts{};
  LoadedHttpClient http{NetworkLibrary()};
  LoadedTlsProbe tlsProbe{NetworkLibrary()};
  DesktopAddressOpener addressOpener{settings.walletScheme, UserFolders::Runtime() + "/pages"};
  ProcessBrowser browser{ProgramFolder() + "/wendle-browser", addressOpener};
  SocketDeepLinks deepLinks{UserFolders::Runtime(), SocketDeepLinks::FindLink(settings.application.arguments)};
  VideoCameras cameras{};
  Platform platform{{settings.application, device, resources, preferences, protectedStorage, window, renderer, fonts,
                     window, audio, http, tlsProbe, addressOpener, browser, deepLinks, cameras, pictureCache}};
};

void LinuxPlatform::PrepareProcess() { PrepareSoftwareDrawing(); }

bool LinuxPlatform::HandOverDeepLink(const std::vector<std::string>& arguments) {
  return SocketDeepLinks::HandOver(UserFolders::Runtime(), SocketDeepLinks::FindLink(arguments));
}

LinuxPlatform::LinuxPlatform(Settings settings) {
  // Mapped beside the window, so that the first request finds the network module ready.
  if (SignsInAtOnce(settings.application.arguments)) NetworkLibrary().Prepare();
  const IgnoreDriverLeaks ignoreDriverLeaks;
  adapters_ = std::make_unique<Adapters>(std::move(settings));
  const std::string svg = adapters_->resources.Read(ResourceKind::Picture, ICON).value_or("");
  if (auto icon = RasterizeSvgCached(adapters_->pictureCache, svg, ICON_SIZE))
    adapters_->window.SetIcon(std::move(*icon));
  const auto placement = WindowPlacement::Parse(adapters_->preferences.GetString(WINDOW_PLACEMENT_KEY));
  if (placement) adapters_->window.Restore(*placement);
}

const std::vector<DrawingState>& LinuxPlatform::FirstFrameStates() const {
  return adapters_->renderer.FirstFrameStates();
}

// The window opens next time where the player left it.
LinuxPlatform::~LinuxPlatform() {
  adapters_->preferences.SetString(WINDOW_PLACEMENT_KEY, adapters_->window.Placement().Text());
  adapters_->preferences.Save();
}

}  // namespace wendle
