// Fetches a picture from the content host.
#include <algorithm>
#include <utility>

#include "api/api_helper.h"
#include "api/core/calls/call_log.h"
#include "api/core/calls/transfer.h"
#include "base/encoding.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/drawing/picture_library.h"
#include "platform/image_codec.h"

namespace wendle {
namespace {

// The name comes from the catalogue. It may lead into a subfolder, but not out of the resource folder.
std::string ImageUrl(const std::string& resourceName) {
  const std::string folder = APIHelper::GetBaseResourceUrl();
  if (folder.empty() || std::ranges::count(Split(resourceName, '/'), "..") > 0) return {};
  return folder + EscapeUri(resourceName, "/,");
}

Routine Download(std::string resourceName, CallbackOf<const std::string&> callback) {
  const HttpRequest request{.url = ImageUrl(resourceName), .isRead = true};
  LogApiCall(request);
  const HttpResponse response = co_await Exchange(request);

  const bool hasArrived = response.outcome == HttpOutcome::Success;
  auto image = hasArrived ? ImageCodec::Decode(response.body) : std::nullopt;
  std::string sprite;
  if (image) {
    sprite = "Downloads/" + resourceName;
    PictureLibrary::Register(sprite, std::move(*image));
  } else {
    Log::Error("Error Loading [" + resourceName + "] Msg: " + (hasArrived ? "Not a picture" : response.error));
  }
  callback(sprite);
}

}  // namespace

void APIHelper::DownloadImage(const std::string& resourceName, const CallbackOf<const std::string&>& callback) {
  StartRoutine(Download(resourceName, callback));
}

}  // namespace wendle
