/*
 * Puts the development server behind the fake HTTP client, and on request behind a real port as
 * well. Both ways lead through `Run`, which logs the request, picks at most one fault and lets
 * that fault decide whether and when the server handles it. `Handled` does the actual work and can
 * count the requests that changed an account or the shared lists. `mutex_` guards the log, the
 * faults, the delays and the count, since the listener's threads use them alongside the test.
 */
#include "support/server/test_server.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/clock.h"
#include "base/encoding.h"
#include "base/json_limits.h"
#include "base/lists.h"
#include "base/record_json.h"
#include "base/text.h"
#include "devserver/rules/sessions.h"

namespace wendle {
namespace {

// The first `samples` records copied in turn, each copy under an id of its own, until there are so many; answers the
// ids of the copies.
template <class Record>
std::vector<std::string> CopiedUntil(std::vector<Ref<Record>>& records, std::size_t samples, std::size_t count) {
  std::vector<std::string> ids;
  // `count` is the total to reach, not the number to add. With 3 records, 3 samples and a count of
  // 5, the copies are `long-standing-3` from record 0 and `long-standing-4` from record 1; a list
  // already that long stays as it is. At least one sample is needed.
  for (std::size_t index = records.size(); index < count; ++index) {
    records.push_back(MakeRef<Record>(*records[index % samples]));
    records.back()->id = fmt::format("long-standing-{}", index);
    ids.push_back(records.back()->id);
  }
  return ids;
}

// What follows the host; a relative address stays as it is.
std::string TargetOf(const std::string& url) {
  if (url.starts_with('/')) return url;
  const size_t path = url.find('/', url.find("://") + 3);
  return path == url.npos ? "/" : url.substr(path);
}

bool IsFor(const devserver::Request& request, std::string_view endpoint) {
  // An endpoint matches as a whole path, with or without the API prefix; the beginning of a path
  // is not enough.
  const std::string path = request.Path();
  return endpoint == TestServer::ANY_ENDPOINT || path == endpoint ||
         path == fmt::format("{}{}", devserver::Server::API_PREFIX, endpoint);
}

devserver::Request ToServer(const HttpRequest& sent) {
  devserver::Request request{
      .method = sent.method == HttpMethod::Post ? devserver::Method::Post : devserver::Method::Get,
      .target = TargetOf(sent.url),
      .body = sent.body};
  for (const auto& [name, value] : sent.headers) request.headers.emplace_back(name, value);
  return request;
}

HttpResponse ToClient(devserver::Response response) {
  // The server keeps the content type apart from its other headers, while the client expects it
  // among them. `Listen` makes the opposite move.
  std::vector<HttpHeader> headers{{"Content-Type", response.contentType}};
  for (const auto& [name, value] : response.headers) headers.push_back({name, value});
  return HttpResponse::Answered(response.status, std::move(response.body), std::move(headers));
}

HttpResponse NoConnection() { return HttpResponse::Failed(HttpOutcome::ConnectionError, "Couldn't connect to server"); }

}  // namespace

TestServer::TestServer(FakeHttpClient& http) : http_(http), server_(devserver::World::Installed(), Clock::Instance()) {
  // The handler captures `this`, so the destructor has to take it back, and `http` must outlive
  // this object.
  http_.handler = [this](const HttpRequest& sent) { return Receive(sent); };
}

TestServer::~TestServer() {
  // The listener goes first, as its callback uses the other members.
  listener_.reset();
  http_.handler = nullptr;
}

std::string TestServer::Listen() {
  listener_ = std::make_unique<devserver::Listener>(0);
  listener_->Start([this](const devserver::Request& request) -> std::optional<devserver::Response> {
    // Each connection is served by a thread of its own from its first request to its last.
    thread_local int servedOnThisConnection = 0;
    // The counter is zero for a connection's first request, which thus reports false, and each
    // later one reports true.
    Outcome outcome = Run(request, servedOnThisConnection++ > 0);
    // Faults that give no reply or a failed connection have no status to send, so the listener
    // gets no response for them.
    if (!outcome || outcome->status == 0) return std::nullopt;
    devserver::Response response{.status = outcome->status, .body = std::move(outcome->body)};
    for (auto& [name, value] : outcome->headers) {
      if (EqualsIgnoreCase(name, "Content-Type")) {
        response.contentType = std::move(value);
      } else {
        response.headers.emplace_back(std::move(name), std::move(value));
      }
    }
    return response;
  });
  return fmt::format("127.0.0.1:{}", listener_->Port());
}

TestServer::Outcome TestServer::Receive(const HttpRequest& sent) {
  const devserver::Request request = ToServer(sent);
  // `Run` locks the same mutex again on this thread, so it has to be one that allows this. On this
  // path the lock stays held while the request is handled, unlike over the port.
  const std::lock_guard lock(mutex_);
  // Both are reset for every request because the client reads them right after this handler
  // returns; the values of the previous request would otherwise stick. This must precede `Run`,
  // where a fault may switch `trickles` on.
  http_.delay = 0;
  http_.trickles = false;
  for (const auto& [endpoint, seconds] : delays_) {
    // If several delays match, the last one counts. Only this path looks at them, so requests over
    // the port aren't delayed.
    if (IsFor(request, endpoint)) http_.delay = seconds;
  }
  return Run(request);
}

TestServer::Outcome TestServer::Run(const devserver::Request& request, bool onKeptConnection) {
  // The request is handled outside the lock, as the server takes care of its own, so that over the port one request
  // waits for another only where the server makes it wait.
  std::function<Outcome(const Handling& handle)> strike;
  {
    const std::lock_guard lock(mutex_);
    // Logged before any fault strikes, so a request that never reaches the server still shows up
    // in `Requests`.
    requests_.push_back({request, onKeptConnection});
    for (Fault& fault : faults_) {
      // The first matching fault with strikes left is used, in the order of adding. One with
      // `times` 2 serves two requests, and the third falls to the next match or to the server. A
      // negative count doesn't stop at zero and goes on until `Heal`.
      if (fault.times == 0 || !IsFor(request, fault.endpoint)) continue;
      --fault.times;
      // Copied, as `Heal` may clear the list once the lock is released.
      strike = fault.strike;
      break;
    }
  }
  const Handling handle = [&] { return Handled(request); };
  return strike ? strike(handle) : handle();
}

HttpResponse TestServer::Handled(const devserver::Request& request) {
  std::string username;
  {
    const std::lock_guard lock(mutex_);
    if (changes_ && IsFor(request, changes_->endpoint)) username = changes_->username;
  }
  // Without a count for this endpoint the two costly dumps of the state are spared.
  if (username.empty()) return ToClient(server_.Handle(request));
  bool changed = false;
  HttpResponse response;
  {
    // Held from the first look to the second, so that no other request's change is counted as this one's.
    const auto hold = server_.HoldRealm();
    const std::string before = StateOf(username);
    response = ToClient(server_.Handle(request));
    changed = StateOf(username) != before;
  }
  const std::lock_guard lock(mutex_);
  // The count is looked up again, since the lock was released while the server worked.
  if (changed && changes_) ++changes_->made;
  return response;
}

std::string TestServer::StateOf(std::string_view username) {
  const devserver::State& state = Realm().state;
  // Equal dumps count as no change. Only the account and these five lists are compared, so a
  // change elsewhere in the state goes unnoticed unless its list is added here.
  return ToJson(Account(username)).Dump() + ToJson(state.gyms).Dump() + ToJson(state.holdings).Dump() +
         ToJson(state.raids).Dump() + ToJson(state.listings).Dump() + ToJson(state.bids).Dump();
}

void TestServer::AddFault(Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

devserver::Account& TestServer::Account(std::string_view username) {
  // The result is dereferenced unchecked, so the account must exist.
  return *FindBy(Realm().state.accounts, &devserver::Account::username, username);
}

void TestServer::StartExploration(std::string_view username, const std::string& ziboId, Ref<ExploreMapObj> map) {
  devserver::Realm& realm = Realm();
  auto& scouting = *Account(username).scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = realm.NewId("scout");
  scouting.scoutZiboId = ziboId;
  // The end already lies in the past, so the scouting counts as completed and its exploration can
  // begin with the given map.
  scouting.completeDate = realm.Now() - 1;
  scouting.landKeys = scouting.foundLand = "Meadow";
  scouting.explored = 1;
  scouting.exploreSession = MakeRef<ExploreSessionObj>();
  scouting.exploreSession->id = realm.NewId("explore");
  scouting.exploreSession->landKey = "Meadow";
  scouting.exploreSession->cachedData = std::move(map);
}

AccountItemObj& TestServer::Stack(std::string_view username, std::string_view itemType) {
  // The type is first translated to the id of the world's item, by which the account's stacks are
  // then searched. Both the item type and the stack must exist.
  return *FindBy(Account(username).accountItems, &AccountItemObj::accountItemItemBaseId,
                 Realm().world.ItemOfType(itemType)->id);
}

std::vector<std::string> TestServer::GiveItems(std::string_view username, std::size_t count) {
  auto& items = Account(username).accountItems;
  // The account's present items all serve as samples; with 3 items and a count of 10, seven are
  // added.
  return CopiedUntil(items, items.size(), count);
}

std::vector<std::string> TestServer::FillMarket(std::size_t count) {
  // Every copy is made from the first listing, so the market must hold one.
  return CopiedUntil(Realm().state.listings, 1, count);
}

std::string TestServer::ResultKey() { return Base64Encode(Realm().resultKey); }

std::vector<devserver::Request> TestServer::Requests(std::string_view endpoint) const {
  const std::lock_guard lock(mutex_);
  // Copies are returned, so the caller can read them without the lock while more requests arrive.
  std::vector<devserver::Request> requests;
  for (const Received& received : requests_) {
    if (IsFor(received.request, endpoint)) requests.push_back(received.request);
  }
  return requests;
}

std::vector<bool> TestServer::CameOnKeptConnection(std::string_view endpoint) const {
  const std::lock_guard lock(mutex_);
  // Uses the same filter and order as `Requests`, so entries at the same position belong together,
  // provided nothing arrived between the two calls.
  std::vector<bool> kept;
  for (const Received& received : requests_) {
    if (IsFor(received.request, endpoint)) kept.push_back(received.onKeptConnection);
  }
  return kept;
}

void TestServer::CountChanges(std::string endpoint, std::string_view username) {
  const std::lock_guard lock(mutex_);
  // Replaces the previous count, so one endpoint and one user are watched at a time, starting
  // afresh.
  changes_ = Counted{std::move(endpoint), std::string(username)};
}

int TestServer::ChangesMade() const {
  const std::lock_guard lock(mutex_);
  return changes_ ? changes_->made : 0;
}

Json TestServer::LastData(std::string_view endpoint) {
  const auto requests = Requests(endpoint);
  if (requests.empty()) return nullptr;
  // What the game sent is read whole, however long its battle record.
  return Json::Parse(devserver::Call::Decrypt(requests.back(), Realm().resultKey).value_or(requests.back().body),
                     json_limits::OWN_TEXT)["data"];
}

Json TestServer::LastBattleRecord(std::string_view endpoint) {
  // The record is JSON inside Base64 inside the request's data. If the inner text can't be parsed,
  // the answer is null rather than an exception.
  return Json::TryParse(Base64Decode(LastData(endpoint)["battleData"].AsText()).value_or(""), json_limits::OWN_TEXT)
      .value_or(nullptr);
}

void TestServer::Disconnect(std::string endpoint, int times) {
  // `handle` isn't called, so the server never sees the request and its state stays untouched;
  // compare `DropReply`.
  AddFault({std::move(endpoint), times, [](const Handling&) { return NoConnection(); }});
}

void TestServer::Hang(std::string endpoint, int times) {
  // No outcome means no answer at all, so the client waits until its time limit ends the request.
  AddFault({std::move(endpoint), times, [](const Handling&) { return std::nullopt; }});
}

void TestServer::Trickle(std::string endpoint, int times) {
  const auto trickle = [this](const Handling&) -> Outcome {
    // Set while the handler runs, which is in time: the client reads the flag for this request
    // just afterwards.
    http_.trickles = true;
    return std::nullopt;
  };
  AddFault({std::move(endpoint), times, trickle});
}

void TestServer::Answer(std::string endpoint, int status, std::string body, int times) {
  AddFault({std::move(endpoint), times, [=](const Handling&) { return HttpResponse::Answered(status, body); }});
}

void TestServer::Refuse(std::string endpoint, std::string message, std::string resultCode, int times) {
  // The server's own function builds the refusal, so it has the status and body the game would get
  // from it; the rest of the response isn't carried over.
  const devserver::Response refusal = devserver::Refused(devserver::Refusal(message, std::move(resultCode)));
  Answer(std::move(endpoint), refusal.status, refusal.body, times);
}

void TestServer::DropReply(std::string endpoint, int times) {
  const auto drop = [](const Handling& handle) {
    // The request takes full effect on the server and only the reply is lost, so a game that sends
    // it again risks doing the thing twice.
    handle();
    return NoConnection();
  };
  AddFault({std::move(endpoint), times, drop});
}

void TestServer::Garble(std::string endpoint, int times) {
  const auto cutShort = [](const Handling& handle) {
    HttpResponse response = handle();
    // The server has done its work, and the status and headers stay intact; just the body breaks
    // off. One of 101 bytes keeps 50.
    response.body.resize(response.body.size() / 2);
    return response;
  };
  AddFault({std::move(endpoint), times, cutShort});
}

void TestServer::Rewrite(std::string endpoint, std::function<void(Json&)> change, int times) {
  const auto rewrite = [change = std::move(change)](const Handling& handle) {
    HttpResponse response = handle();
    // The server's reply must be JSON here. `change` edits it in place, and the status and headers
    // remain those of the real reply.
    Json reply = Json::Parse(response.body);
    change(reply);
    response.body = reply.Dump();
    return response;
  };
  AddFault({std::move(endpoint), times, rewrite});
}

void TestServer::Heal() {
  const std::lock_guard lock(mutex_);
  // The log of requests and the count of changes are kept.
  faults_.clear();
  delays_.clear();
}

void TestServer::ExpireSessions() {
  // The sessions stay in the list with their end moved to the present, rather than being removed.
  for (const auto& session : Realm().state.sessions) session->expiryDate = Realm().Now();
}

void TestServer::SignInElsewhere(std::string_view username) { devserver::OpenSession(Realm(), Account(username), ""); }

void TestServer::DeclareMaintenance(std::string message) {
  SetSetting("MAINTENANCE", "1");
  SetSetting("MAINTENANCE_MSG", std::move(message));
}

devserver::Response TestServer::Visit(const std::string& url) {
  devserver::Response response = Handle({.target = TargetOf(url)});
  for (const auto& [name, value] : response.headers) {
    // Redirects are followed until a page has none. `TargetOf` drops the host, so every step is
    // asked of this same server, whatever address the header names.
    if (name == "Location") return Visit(value);
  }
  return response;
}

std::string TestServer::LinkOn(const std::string& url, std::string_view id) {
  const std::string page = Visit(url).body;
  // The link is found by its text, so the page must write `id` first and `href` right after it,
  // with one space between.
  const std::string opening = fmt::format(R"(<a id="{}" href=")", id);
  const size_t found = page.find(opening);
  if (found == page.npos) throw std::runtime_error(fmt::format("The page has no link {}", id));
  const size_t start = found + opening.size();
  // Cuts at the next quotation mark and turns escaped ampersands back into plain ones, as a
  // browser would before following a link with several query fields.
  return ReplaceAll(page.substr(start, page.find('"', start) - start), EscapeHtml("&"), "&");
}

}  // namespace wendle
