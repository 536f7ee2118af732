// The development server in process, behind the HTTP stand-in, with switches that make it misbehave.
//
// An endpoint is named by its path below "/game-services/" ("collect-mail"), anything else by its whole path
// ("/track"). Every host leads here; or, once it listens, its own port on the loopback address does.
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/json.h"
#include "data/records/account/account_item.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/server.h"
#include "devserver/socket/listener.h"
#include "platform/http.h"
#include "support/platform/fake_http_client.h"

namespace wendle {

class TestServer {
 public:
  static constexpr int ALWAYS = INT_MAX;
  static constexpr auto ANY_ENDPOINT = "*";

  explicit TestServer(FakeHttpClient& http);
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  ~TestServer();

  // Serves a port of its own as the development server program does, keeping connections open from request to
  // request, and answers its host and port. The switches hold there too: a request that they leave without an answer
  // or a connection is closed without a byte of one. Delays are for the stand-in alone.
  std::string Listen();

  // The server's own records, to read or to edit. Accounts go by "newcomer", "adventurer" and "veteran".
  devserver::Realm& Realm() { return server_.GetRealm(); }
  // Keeps the server's handlers from the records while held: for editing them while the game reaches it over the port.
  std::unique_lock<std::recursive_mutex> HoldRealm() { return server_.HoldRealm(); }
  devserver::Account& Account(std::string_view username);
  // A player and a market of long standing: the account's mix of items over and over, or copies of the first listing
  // on offer, each under an id of its own, until there are so many. Answers the ids of the copies.
  std::vector<std::string> GiveItems(std::string_view username, std::size_t count);
  std::vector<std::string> FillMarket(std::size_t count);
  // The stack of the first item kind of a type, such as "AuthBadge"; throws when the account has none.
  AccountItemObj& Stack(std::string_view username, std::string_view itemType);
  // An exploration of the Meadow by that creature, as if it had been started on this map; the server keeps the
  // content of hidden cells.
  void StartExploration(std::string_view username, const std::string& ziboId, Ref<ExploreMapObj> map);
  std::string LauncherToken(std::string_view username) { return Account(username).launcherToken; }
  std::string AccountToken(std::string_view username) { return Account(username).accountToken; }
  // In Base64, as the client is configured with it.
  std::string ResultKey();

  // What the client has sent, whatever became of it.
  int Calls(std::string_view endpoint) const { return static_cast<int>(Requests(endpoint).size()); }
  std::vector<devserver::Request> Requests(std::string_view endpoint) const;
  // Over the port, for each request to the endpoint in turn: whether it came on a connection that an earlier request
  // had left open.
  std::vector<bool> CameOnKeptConnection(std::string_view endpoint) const;
  // From now on, the requests to the endpoint after which the player's account, or what the server holds outside the
  // accounts, is not what it was before: the changes that it made, where the calls count every try, a repeat that it
  // refused or that left all as it was among them.
  void CountChanges(std::string endpoint, std::string_view username);
  int ChangesMade() const;
  void ForgetRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
  }
  // The `data` of the last body, decrypted where it is a battle report, and the battle record inside such a report.
  Json LastData(std::string_view endpoint);
  Json LastBattleRecord(std::string_view endpoint);

  // Requests are still handled; only their replies wait.
  void HoldReplies() { http_.Hold(); }
  void Release() { http_.Release(); }
  void Delay(std::string endpoint, double seconds) { delays_[std::move(endpoint)] = seconds; }

  // Faults that keep a request from being handled. Each lasts for so many requests, and several wait their turn.
  void Disconnect(std::string endpoint, int times = ALWAYS);
  void Hang(std::string endpoint, int times = ALWAYS);
  // Headers that promise a large body, which then comes a few bytes a second and never ends.
  void Trickle(std::string endpoint, int times = ALWAYS);
  void Answer(std::string endpoint, int status, std::string body, int times = ALWAYS);
  void Refuse(std::string endpoint, std::string message, std::string resultCode = "1", int times = ALWAYS);
  // Faults that strike the reply after the request has taken effect.
  void DropReply(std::string endpoint, int times = ALWAYS);
  void Garble(std::string endpoint, int times = ALWAYS);
  void Rewrite(std::string endpoint, std::function<void(Json& reply)> change, int times = ALWAYS);
  // Ends all faults and delays.
  void Heal();

  void ExpireSessions();
  void SignInElsewhere(std::string_view username);
  void DeclareMaintenance(std::string message);
  // A client setting, such as "MIN_VERSION" or "BASE_VERSION", and a formula factor.
  void SetSetting(const std::string& name, std::string value) { Realm().settings.client.Set(name, std::move(value)); }
  void SetFactor(const std::string& name, std::string value) { Realm().settings.formula.Set(name, std::move(value)); }

  // Opens a page as a browser would, following redirects, and finds where the link with an id leads.
  devserver::Response Visit(const std::string& url);
  std::string LinkOn(const std::string& url, std::string_view id);

  // Past the switches and the count of calls.
  devserver::Response Handle(const devserver::Request& request) { return server_.Handle(request); }

 private:
  using Outcome = std::optional<HttpResponse>;
  using Handling = std::function<HttpResponse()>;

  struct Received {
    devserver::Request request;
    bool onKeptConnection = false;
  };

  struct Fault {
    std::string endpoint;
    int times;
    std::function<Outcome(const Handling& handle)> strike;
  };

  Outcome Receive(const HttpRequest& sent);
  // Counts the request, and strikes it with the first fault that waits for it.
  Outcome Run(const devserver::Request& request, bool onKeptConnection = false);
  HttpResponse Handled(const devserver::Request& request);
  // What a change by that player may alter.
  std::string StateOf(std::string_view username);
  void AddFault(Fault fault);

  FakeHttpClient& http_;
  devserver::Server server_;
  // Over the port, requests come on threads of their own.
  mutable std::recursive_mutex mutex_;
  std::vector<Received> requests_;
  struct Counted {
    std::string endpoint;
    std::string username;
    int made = 0;
  };
  std::optional<Counted> changes_;
  std::vector<Fault> faults_;
  std::map<std::string, double> delays_;
  std::unique_ptr<devserver::Listener> listener_;
};

}  // namespace wendle
