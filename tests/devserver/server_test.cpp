#include "devserver/endpoints/routes.h"
#include "platform/image_codec.h"
#include "support/base/temporary_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "base/json_limits.h"
#include "base/record_json.h"
#include "platform/http.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using Server = ServerFixture;

TEST_F(Server, NoMalformedOrForeignRequestChangesAnything) {
  SignIn("veteran");
  Get("refresh-boss-raid-board?accountWalletId={id}");
  const std::string before = Snapshot();
  const std::string other = server.Account("adventurer").id;
  const std::string bodies[] = {"",
                                "[",
                                "null",
                                R"({"data":7})",
                                std::string(100000, '['),
                                "\xff\xfe",
                                R"({"data":{"requestId":"r","accountWalletId":")" + other + R"("}})"};
  for (const devserver::Route& route : devserver::AllRoutes()) {
    if (route.path.starts_with('/')) continue;
    const std::string endpoint(route.path);
    SCOPED_TRACE(endpoint);
    if (route.method == devserver::Method::Get) {
      const auto response = GetRaw(fmt::format("{0}?id={1}&accountWalletId={1}&size=-1&from=%", endpoint, other));
      EXPECT_FALSE(Contains(response.body, "shardAmount\":25000"));
      continue;
    }
    for (const std::string& body : bodies) {
      const Json reply = PostText(endpoint, body);
      EXPECT_TRUE(reply["resultCode"] != Json("0") || reply["status"] == Json("expired"));
    }
  }
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Server, AMissingOrMistypedFieldIsNotTakenForAnEmptyOne) {
  const std::string team = SignIn("veteran").accountWalletDefaultTeamId;
  const Json battle = Post("initiate-battle", {{"stageId", server.Realm().world.stages[0]->id}});
  const std::string before = Snapshot();
  const Json replies[] = {
      Post("update-enlist-zibos"),
      Post("update-enlist-zibos", {{"ziboIds", "1"}}),
      Post("create-team"),
      Post("update-team", {{"teamSetupId", team}}),
      Post("update-team", {{"teamSetupId", team}, {"ziboIds", 7}}),
      Post("set-team-name", {{"teamSetupId", team}, {"teamName", Json::Array()}}),
      Post("initiate-battle", {{"stageId", server.Realm().world.stages[0]->id}, {"multiplier", "many"}}),
      Report("end-battle", battle, 1, {{"battleData", 7}}),
  };
  EXPECT_THAT(replies, testing::Each(IsRefused("malformed")));
  EXPECT_TRUE(Snapshot() == before);
}

// One text of a request may run as long as its body, as the record in a long battle's report does, while the entries
// of a list, by which a parse swells, keep the limits of a reply. The creature query reads its body as any JSON object,
// so here nothing but the parse refuses.
TEST_F(Server, ARequestsTextMayRunAsLongAsItsBodyButItsListsNoLongerThanAReplys) {
  const auto query = [&](Json::Member more) {
    const Json body = Json::Object({{"query", R"({ zibo (ziboId: "100") { id }})"}, std::move(more)});
    return Json::Parse(
        server.Handle({devserver::Method::Post, "/graphql", {{"Content-Type", "application/json"}}, body.Dump()}).body);
  };
  EXPECT_EQ(query({"record", std::string(6 << 20, 'A')})["data"]["zibo"]["id"], Json("100"));
  EXPECT_THAT(query({"rows", Json::Array(std::vector<Json>(json_limits::MAX_ENTRIES + 1, Json(0)))}),
              IsRefused("malformed"));
}

TEST_F(Server, OnlyTheRewrittenCallsSayClass) {
  SignIn("veteran");
  for (const char* call : {"get-gym-list", "get-zibo-list?accountWalletId={id}", "get-zibo-detail?ziboId=1",
                           "get-zibo-brief-list?accountWalletId={id}&from=0&size=1"}) {
    EXPECT_TRUE(Contains(GetRaw(call).body, R"("class":")")) << call;
  }
  for (const char* call : {"get-account-full?id={id}", "get-gym-owner-sessions?id={id}",
                           "get-arena-history?accountWalletId={id}&size=20"}) {
    EXPECT_FALSE(Contains(GetRaw(call).body, R"("class":)")) << call;
  }
  const Json trainer = Get("get-gym-list")["data"][0]["trainer"];
  EXPECT_FALSE(trainer.Has("type"));
  EXPECT_TRUE(trainer["parts"][0].Has("type"));
}

TEST_F(Server, PicturesComeOnlyFromTheirFolders) {
  for (const char* name : {"Season.png", "MergeScrolls.png", "MorphScroll4.png", "landicon/Lunar.png"}) {
    EXPECT_TRUE(ImageCodec::Decode(server.Visit(std::string("/resources/") + name).body)) << name;
  }
  EXPECT_EQ(server.Visit("/resources/%2e%2e/Item/Gem.png").status, 404);
  EXPECT_EQ(server.Visit("/assets/Catalogue/database.json%00.svg").status, 404);
}

TEST_F(Server, AChangeThatCannotBeSavedIsTakenBack) {
  const TemporaryFolder folder;
  devserver::Server saving(server.Realm().world, TestClock(), {.dataFolder = folder / "data"});
  const devserver::Request signIn{.target = "/game-services/get-account-by-access-token?accessToken=" +
                                            *ReadFile(folder / "data/tokens/veteran")};
  std::filesystem::remove_all(folder / "data");
  ReplaceFile(folder / "data", "a file where the folder was");

  ExpectError("Cannot write");
  EXPECT_EQ(saving.Handle(signIn).status, 500);
  EXPECT_TRUE(saving.GetRealm().state.sessions.empty());
}

// A read costs no save. A change is saved before it is answered, whatever the method of its request, and so is the
// first read of a day, which rolls the account's daily counters over.
TEST_F(Server, OnlyARequestThatChangesTheWorldIsSaved) {
  const TemporaryFolder folder;
  devserver::Server saving(server.Realm().world, TestClock(), {.dataFolder = folder.Path()});
  std::string session;
  const auto call = [&](const std::string& target) {
    return saving.Handle({.target = "/game-services/" + target, .headers = {{"sid", session}}});
  };
  const Json signedIn =
      Json::Parse(call("get-account-by-access-token?accessToken=" + *ReadFile(folder / "tokens/newcomer")).body);
  session = signedIn["session"]["id"].AsText();
  const std::string id = signedIn["data"]["id"].AsText();
  // A save replaces the file, and this mark with it.
  const auto saves = [&](const std::string& target) {
    ReplaceFile(folder / "state.json", "unsaved");
    EXPECT_EQ(call(target).status, 200) << target;
    return ReadFile(folder / "state.json") != "unsaved";
  };
  const std::string icon = "update-profile-icon-id?id=" + id + "&iconId=Droplet";
  const std::pair<std::string, bool> requests[] = {
      {"check-heartbeat", false},
      {"get-account-full?id=" + id, false},
      {"get-account?id=" + id, false},
      {"get-account-items?id=" + id, false},
      {icon, true},
      {icon, false},  // as it is already
  };
  for (const auto& [target, changes] : requests) EXPECT_EQ(saves(target), changes) << target;
  TestClock().Advance(24 * 3600);
  EXPECT_TRUE(saves("get-account-full?id=" + id));
  EXPECT_TRUE(ReadFile(folder / "state.json") == WriteRecord(saving.GetRealm().state, {.omitAbsent = true}));
  EXPECT_FALSE(saves("get-account-full?id=" + id));
}

// A request waits for another only once its handler reaches the world: while the world is held, as a handler holds it
// from its first look until its change is saved, a request that reaches none of it is answered all the same, a body
// is read whole and answered, and a body for a call that needs a session is refused once it has its turn. Were any of
// the first held up, the thread that sends them would never end.
TEST_F(Server, OnlyAHandlerThatReachesTheWorldWaitsForIt) {
  devserver::Server own(server.Realm().world, TestClock());
  const auto post = [](std::string target, std::string body) {
    return devserver::Request{
        devserver::Method::Post, std::move(target), {{"Content-Type", "application/json"}}, std::move(body)};
  };
  const std::string large(8 << 20, 'x');
  const std::pair<devserver::Request, std::string> unheld[] = {
      {{.target = "/game-services/check-heartbeat"}, R"("resultCode":"0")"},
      {{.target = "/game-services/no-such-call"}, "There is nothing at this address."},
      {post("/game-services/update-enlist-zibos", R"({"data":{"ziboIds":[")" + large), "malformed"},
      {post("/game-services/update-enlist-zibos", R"({"data":{"ziboIds":7},"rest":")" + large + R"("})"), "malformed"},
      {post("/graphql", R"({"query":"{ nothing }","rest":")" + large + R"("})"), R"({"data":{"zibo":null}})"},
  };
  const auto withoutSession =
      post("/game-services/update-enlist-zibos", R"({"data":{"ziboIds":["1"]},"rest":")" + large + R"("})");
  std::vector<std::string> answers;
  std::string refused;
  std::thread waiting;
  {
    const auto hold = own.HoldRealm();
    std::thread sending([&] {
      for (const auto& [request, answer] : unheld) answers.push_back(own.Handle(request).body);
    });
    sending.join();
    waiting = std::thread([&] { refused = own.Handle(withoutSession).body; });
  }
  waiting.join();
  ASSERT_EQ(answers.size(), std::size(unheld));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_TRUE(Contains(answers[i], unheld[i].second)) << unheld[i].first.target << ": " << answers[i];
  }
  EXPECT_THAT(Json::Parse(refused), HasCode(ResultCode::SESSION_EXPIRED));
}

TEST_F(Server, AnUnreadableStateIsSetAsideNotOverwritten) {
  std::string saved;
  {
    const TemporaryFolder folder;
    const devserver::Server first(server.Realm().world, TestClock(), {.dataFolder = folder.Path()});
    saved = *ReadFile(folder / "state.json");
  }
  // Each damage keeps the JSON whole: the field's value moves to a name that nothing reads.
  const auto damaged = [&](const std::string& field, const std::string& value) {
    const std::string text = ReplaceAll(saved, "\"" + field + "\":", "\"" + field + "\":" + value + ",\"was\":");
    EXPECT_NE(text, saved) << field;
    return text;
  };
  const std::string texts[] = {
      R"({"accounts":[{"id")",              // cut short
      damaged("shardAmount", R"("lots")"),  // of the wrong type
      damaged("accountTeams", "null"),      // a null for a list
      damaged("ziboIds", "null"),           // and for a text deep in a record
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    const TemporaryFolder folder;
    ReplaceFile(folder / "state.json", text);
    const int setAside = CountLogged("was set aside");
    devserver::Server fresh(server.Realm().world, TestClock(), {.dataFolder = folder.Path()});
    EXPECT_FALSE(fresh.GetRealm().state.accounts.empty());
    EXPECT_EQ(CountLogged("was set aside"), setAside + 1);
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder.Path()),
                                    [&](const auto& file) { return ReadFile(file.path()) == text; }));
  }
}

// A world played for long holds more than any reply may: here thousands of bids, and one of them under an id longer
// than any text of a reply. It is read back whole after a restart, and a request that fails keeps it rather than
// falling back to a blank world that the next save would write over it.
TEST_F(Server, AWorldBeyondWhatAReplyMayHoldIsReadBackWhole) {
  constexpr std::size_t BIDS = 8'193;
  const TemporaryFolder folder;
  std::size_t held = 0;
  const auto signIn = [&] {
    return devserver::Request{.target = "/game-services/get-account-by-access-token?accessToken=" +
                                        *ReadFile(folder / "data/tokens/veteran")};
  };
  {
    devserver::Server first(server.Realm().world, TestClock(), {.dataFolder = folder / "data"});
    auto& bids = first.GetRealm().state.bids;
    for (std::size_t index = 0; index < BIDS; ++index) {
      const auto bid = MakeRef<devserver::Bid>();
      bid->id = fmt::format("bid-{}", index);
      bid->price = 1;
      bids.push_back(bid);
    }
    bids.back()->id.resize(json_limits::MAX_TEXT_BYTES + 1, 'd');
    held = bids.size();
    ASSERT_EQ(first.Handle(signIn()).status, 200);
  }
  const int setAside = CountLogged("was set aside");
  devserver::Server restarted(server.Realm().world, TestClock(), {.dataFolder = folder / "data"});
  EXPECT_EQ(CountLogged("was set aside"), setAside);
  EXPECT_EQ(restarted.GetRealm().state.bids.size(), held);

  const devserver::Request failing = signIn();
  std::filesystem::remove_all(folder / "data");
  ReplaceFile(folder / "data", "a file where the folder was");
  ExpectError("Cannot write");
  EXPECT_EQ(restarted.Handle(failing).status, 500);
  EXPECT_EQ(restarted.GetRealm().state.bids.size(), held);
  EXPECT_FALSE(restarted.GetRealm().state.accounts.empty());
}

TEST_F(Server, DraftsThatAKillLeftBehindAreRemovedAtStart) {
  const TemporaryFolder folder;
  for (const char* name : {"state.json.a1B2c3", "tokens/veteran.Zz9yX8", "notes.a1B2c3"})
    ReplaceFile(folder / name, "");
  const devserver::Server restarted(server.Realm().world, TestClock(), {.dataFolder = folder.Path()});
  EXPECT_FALSE(std::filesystem::exists(folder / "state.json.a1B2c3"));
  EXPECT_FALSE(std::filesystem::exists(folder / "tokens/veteran.Zz9yX8"));
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.a1B2c3"));
}

TEST_F(Server, FaultsTakeTheirTurnsAndOnlySomeLetTheRequestThrough) {
  const devserver::Account& account = SignIn("newcomer");
  const auto bless = [&] {
    const auto transfer = http.Send(
        {.url = "https://any.example/game-services/receive-blessing?id=" + accountId, .headers = {{"sid", sid}}});
    http.Update();
    return transfer->Response();
  };
  server.Refuse("receive-blessing", "Not now", "5", 1);
  server.DropReply("receive-blessing", 1);
  EXPECT_EQ(bless().body, R"({"resultCode":"5","resultMessage":"Not now"})");
  EXPECT_EQ(account.blessingStatus->streak, 0);
  EXPECT_EQ(bless().outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(account.blessingStatus->streak, 1);
  EXPECT_THAT(Json::Parse(bless().body), IsRefused("already"));
  EXPECT_EQ(server.Calls("receive-blessing"), 3);
}

}  // namespace
}  // namespace wendle
