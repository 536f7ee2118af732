// What needs no session: settings, the catalogue, pictures, the heartbeat and event tracking.
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "base/lists.h"
#include "base/ref.h"
#include "base/text.h"
#include "data/records/replies/account_replies.h"
#include "data/records/requests/tracking_event.h"
#include "data/rules/setting_list.h"
#include "devserver/core/call.h"
#include "devserver/core/http.h"
#include "devserver/core/refusal.h"
#include "devserver/core/settings.h"
#include "devserver/core/world.h"
#include "devserver/endpoints/routes.h"

namespace wendle::devserver {
namespace {

// Where a remote picture is looked for among the game's own, by the folder that its name begins with.
constexpr std::string_view LAND_ICON_FOLDER = "landicon/";
constexpr std::array INFO_PICTURE_FOLDERS{"world/resources/", "assets/Item/"};

Ref<SettingList> ListOf(const Settings::Values& values) {
  const auto list = MakeRef<SettingList>();
  for (const auto& [name, value] : values) list->items.push_back({"setting-" + ToLower(name), name, value});
  return list;
}

Response ListSettings(Call& call) {
  return SuccessWith(ListSettingsResponseData{ListOf(call.realm.settings.client), ListOf(call.realm.settings.formula)});
}

Response GetAll(Call& call) { return {.body = call.realm.world.catalogueReply}; }

Response CheckHeartbeat(Call&) { return Success(); }

Response Track(Call& call) {
  const bool isAuthorized = call.request.Header("Authorization") == "Basic " + call.realm.settings.client["TRACKER"];
  if (!isAuthorized) return Response::Text(Status::FORBIDDEN, "Unknown tracker.");
  Require(!call.Body<EventRequest>().events.empty(), "There is no event.");
  return JsonResponse(Wire(EventResponse{"ok"}));
}

// A picture is served in the format that it is kept in, whatever ending it is asked for by.
Response Picture(const World& world, std::string_view folder, std::string_view name) {
  const std::string stem(name.substr(0, name.rfind('.')));
  const bool staysInside = !Contains(stem, "..") && stem.find('\0') == stem.npos;
  for (const auto& [ending, contentType] : {std::pair("png", "image/png"), {"svg", "image/svg+xml"}}) {
    auto picture = staysInside ? ReadFile(fmt::format("{}/{}{}.{}", world.folder, folder, stem, ending)) : std::nullopt;
    if (picture) return {.contentType = contentType, .body = std::move(*picture)};
  }
  return Response::Text(Status::NOT_FOUND, "There is no such picture.");
}

std::string PathBelow(const Call& call, std::string_view folder) { return call.request.Path().substr(folder.size()); }

Response GetResource(Call& call) {
  const std::string name = PathBelow(call, "/resources/");
  if (name.starts_with(LAND_ICON_FOLDER)) {
    return Picture(call.realm.world, "assets/LandIcons/", name.substr(LAND_ICON_FOLDER.size()));
  }
  Response response;
  for (const char* folder : INFO_PICTURE_FOLDERS) {
    response = Picture(call.realm.world, folder, name);
    if (response.status == Status::OK) break;
  }
  return response;
}

Response GetAsset(Call& call) { return Picture(call.realm.world, "assets/", PathBelow(call, "/assets/")); }

}  // namespace

Routes ContentRoutes() {
  return {
      {Method::Get, "list-settings", ListSettings},     {Method::Get, "get-all", GetAll},
      {Method::Get, "check-heartbeat", CheckHeartbeat}, {Method::Post, "/track", Track},
      {Method::Get, "/resources/", GetResource},        {Method::Get, "/assets/", GetAsset},
  };
}

}  // namespace wendle::devserver
