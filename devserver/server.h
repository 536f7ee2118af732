// The development server without its sockets: a plain stand-in for the game server and its web site.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/handle.h"
#include "devserver/core/call.h"
#include "devserver/core/data_folder.h"
#include "devserver/core/http.h"
#include "devserver/core/realm.h"
#include "devserver/core/world.h"

namespace wendle::devserver {

struct ServerOptions {
  std::string siteUrl = "http://127.0.0.1:3000";
  std::string dataFolder;  // Without one the state lives in memory only.
  std::uint64_t seed = 1;  // Of opponents and modes. Tokens and keys are never drawn from it.
};

class Server {
 public:
  static constexpr std::string_view API_PREFIX = "/game-services/";

  // Throws when the data folder cannot be written.
  Server(const World& world, const Clock& clock, const ServerOptions& options = {});

  // A change is saved before it is answered. Safe to call from many threads at once: a request is checked, and its
  // body read, beside the others, and only a handler that reaches the realm holds it, until its change is saved, so
  // that a request that reaches none (a heartbeat, a missing address, a body that cannot be read) waits for no other
  // and costs no look at the world.
  Response Handle(const Request& request);

  Realm& GetRealm() { return realm_; }
  // Keeps every request's handler from the realm while it is held, as a handler's own hold does, for reading or editing
  // the realm while requests are served. The holding thread may still send requests of its own.
  std::unique_lock<std::recursive_mutex> HoldRealm() { return std::unique_lock(realmLock_); }

 private:
  const Route* FindRoute(const Request& request) const;
  static Response Run(const Route& route, Call& call);

  Realm realm_;
  std::recursive_mutex realmLock_;
  std::optional<DataFolder> folder_;
  Routes routes_;
};

}  // namespace wendle::devserver
