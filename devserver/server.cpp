#include "devserver/server.h"

#include <fmt/format.h>

#include <utility>

#include "base/crypto.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "devserver/core/refusal.h"
#include "devserver/core/settings.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/population.h"
#include "devserver/site/page.h"

namespace wendle::devserver {
namespace {

constexpr size_t KEY_BYTES = 32;

// The paths of the game's API are listed without their common prefix; all others begin with "/".
bool Matches(std::string_view route, std::string_view path) {
  if (!route.starts_with('/'))
    return path.starts_with(Server::API_PREFIX) && path.substr(Server::API_PREFIX.size()) == route;
  return route.size() > 1 && route.ends_with('/') ? path.starts_with(route) : path == route;
}

// The client sends back whatever it was last told, so the count goes up by one with each call.
void AddEventHeaders(const Route& route, const Request& request, Response& response) {
  if (const auto count = ParseInt(request.Header("event-count"))) {
    response.headers.emplace_back("last-event", route.path);
    response.headers.emplace_back("event-count", std::to_string(SaturatingAdd(*count, 1)));
  }
}

// A page of another site may post to the loopback address as well; the browser names it in the Origin header.
bool IsFromOwnSite(const Request& request, std::string_view siteUrl) {
  const std::string origin = request.Header("Origin");
  if (origin.empty()) return true;
  std::string_view own = siteUrl;
  while (own.ends_with('/')) own.remove_suffix(1);
  return EqualsIgnoreCase(origin, own);
}

// A form or a plain-text post is all that a foreign page can send without asking first, and neither is JSON.
bool IsJsonBody(const Request& request) {
  if (request.method != Method::Post) return true;
  const std::string type = request.Header("Content-Type");
  return EqualsIgnoreCase(TrimView(std::string_view(type).substr(0, type.find(';'))), "application/json");
}

}  // namespace

Server::Server(const World& world, const Clock& clock, const ServerOptions& options)
    : realm_{.world = world,
             .clock = clock,
             .random = Random(options.seed),
             .siteUrl = options.siteUrl,
             .settings = Settings(options.siteUrl, clock.NowMs()),
             .resultKey = RandomBytes(KEY_BYTES),
             .signingKey = RandomBytes(KEY_BYTES)},
      routes_(AllRoutes()) {
  if (options.dataFolder.empty()) {
    Populate(realm_);
    return;
  }
  folder_.emplace(options.dataFolder);
  realm_.resultKey = folder_->LoadResultKey();
  if (auto saved = folder_->LoadState()) {
    realm_.state = std::move(*saved);
  } else {
    Populate(realm_);
  }
  folder_->Save(realm_.state);
  folder_->WriteLauncherTokens(realm_.state);
}

Response Server::Handle(const Request& request) {
  if (!IsFromOwnSite(request, realm_.siteUrl)) return Response::Text(Status::FORBIDDEN, "Not from this site.");
  if (!IsJsonBody(request)) return Response::Text(Status::UNSUPPORTED_MEDIA_TYPE, "The body must be JSON.");
  const Route* route = FindRoute(request);
  if (!route) return Response::Text(Status::NOT_FOUND, "There is nothing at this address.");
  // What comes before reads only what is fixed from the start; the call parses the body before it takes the realm.
  Call call(realm_, realmLock_, request);
  try {
    Response response = Run(*route, call);
    // Only a call that took the realm can have changed it, and it holds the realm until its change is saved.
    if (folder_ && call.HasTakenRealm()) folder_->Save(realm_.state);
    AddEventHeaders(*route, request, response);
    return response;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{} failed: {}", route->path, error.what()));
    if (folder_ && call.HasTakenRealm()) realm_.state = folder_->LastSaved();
    return Response::Text(Status::SERVER_ERROR, "The server could not complete the request.");
  }
}

const Route* Server::FindRoute(const Request& request) const {
  const std::string path = request.Path();
  for (const Route& route : routes_) {
    if (route.method == request.method && Matches(route.path, path)) return &route;
  }
  return nullptr;
}

Response Server::Run(const Route& route, Call& call) {
  try {
    return route.handle(call);
  } catch (const Refusal& refusal) {
    const bool isPage = route.path.starts_with('/') && route.method == Method::Get;
    return isPage ? RefusalPage(refusal.what()) : Refused(refusal);
  }
}

}  // namespace wendle::devserver
