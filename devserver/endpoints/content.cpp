// What needs no session: settings, the catalogue, pictures, the heartbeat and event tracking.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "data/records/replies/account_replies.h"
#include "data/records/requests/tracking_event.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"

namespace wendle::devserver {
namespace {

Ref<SettingList> ListOf(const Settings::Values& values) {
  const auto list = MakeRef<SettingList>();
  // The id is derived from the name in lower case, so two names that differ only in case would
  // share an id.
  for (const auto& [name, value] : values) list->items.push_back({"setting-" + ToLower(name), name, value});
  return list;
}

Response ListSettings(Call& call) {
  return SuccessWith(
      ListSettingsResponseData{ListOf(call.Realm().settings.client), ListOf(call.Realm().settings.formula)});
}

// The stored text already has its "data" envelope, so it goes out as the whole body without
// SuccessWith around it.
Response GetAll(Call& call) { return {.body = call.world.catalogueReply}; }

Response CheckHeartbeat(Call&) { return Success(); }

Response Track(Call& call) {
  // Compared before the body is read, so an unknown tracker gets the same answer whatever it
  // sends.
  const bool isAuthorized = call.request.Header("Authorization") == "Basic " + call.Realm().settings.client["TRACKER"];
  if (!isAuthorized) return Response::Text(Status::FORBIDDEN, "Unknown tracker.");
  Require(!call.Body<EventRequest>().events.empty(), "There is no event.");
  return JsonResponse(Wire(EventResponse{"ok"}));
}

// The picture at the request's path below `route`, read from one of the world's folders.
Response Picture(const Call& call, std::string_view route, std::string_view folder, std::string_view ending) {
  const std::string name = call.request.Path().substr(route.size());
  // The requested ending is dropped and the route's own is added: "/resources/landicon/a.png"
  // reads a.svg. A name without a dot is kept whole.
  const std::string stem = name.substr(0, name.rfind('.'));
  // ".." could climb out of the folder, and a NUL would end the path early for the system and cut
  // off the ending. Such names get the same answer as a missing picture.
  const bool staysInside = !Contains(stem, "..") && stem.find('\0') == stem.npos;
  auto picture =
      staysInside ? ReadFile(fmt::format("{}/{}/{}{}", call.world.folder, folder, stem, ending)) : std::nullopt;
  if (!picture) return Response::Text(Status::NOT_FOUND, "There is no such picture.");
  return {.contentType = ending == ".png" ? "image/png" : "image/svg+xml", .body = std::move(*picture)};
}

Response GetGuide(Call& call) { return Picture(call, "/resources/", "world/resources", ".png"); }
// Asked for as a PNG; the client goes by the content.
Response GetLandIcon(Call& call) { return Picture(call, "/resources/landicon/", "assets/LandIcons", ".svg"); }
Response GetPageArt(Call& call) { return Picture(call, "/assets/", "assets", ".svg"); }

}  // namespace

// Every land icon path also begins with "/resources/", so the narrower route is listed first; a
// lookup that takes the first match would otherwise look for the icon among the guides.
Routes ContentRoutes() {
  return {
      {Method::Get, "list-settings", ListSettings},
      {Method::Get, "get-all", GetAll},
      {Method::Get, "check-heartbeat", CheckHeartbeat},
      {Method::Post, "/track", Track},
      {Method::Get, "/resources/landicon/", GetLandIcon},
      {Method::Get, "/resources/", GetGuide},
      {Method::Get, "/assets/", GetPageArt},
  };
}

}  // namespace wendle::devserver
