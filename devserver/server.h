// The development server without its sockets: a plain stand-in for the game server and its web site.
#pragma once

#include <cstdint>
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

  // A change is saved before it is answered. Not safe to call from two threads at once.
  Response Handle(const Request& request);

  Realm& GetRealm() { return realm_; }

 private:
  const Route* FindRoute(const Request& request) const;
  Response Run(const Route& route, const Request& request);

  Realm realm_;
  std::optional<DataFolder> folder_;
  Routes routes_;
};

}  // namespace wendle::devserver
