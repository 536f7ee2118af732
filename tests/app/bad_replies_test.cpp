// Damages one field of one reply at a time, and lets the player meet it. WENDLE_DAMAGES=0 tries every damage.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/text.h"
#include "game_health.h"
#include "long_run.h"
#include "support/base/test_environment.h"
#include "support/game/battle_driver.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

const int DAMAGES_PER_REPLY = NumberFromEnvironment("WENDLE_DAMAGES", 3);

NAMED_ENUM(Harm, Removed, Null, Empty, WrongType);

// Keys from the top of the reply. A step through a list takes no key.
using FieldPath = std::vector<std::string>;

struct Damage {
  FieldPath path;
  Harm harm;
};

void CollectFields(const Json& value, const FieldPath& path, std::vector<FieldPath>& fields) {
  for (const Json& item : value.Items()) CollectFields(item, path, fields);
  for (const auto& [key, member] : value.Members()) {
    FieldPath field = path;
    field.push_back(key);
    if (std::ranges::count(fields, field) == 0) fields.push_back(field);
    CollectFields(member, field, fields);
  }
}

Json Harmed(const Json& value, Harm harm) {
  if (harm == Harm::Null) return nullptr;
  if (harm == Harm::WrongType) return value.IsText() ? Json(7) : Json("seven");
  return value.IsObject() ? Json::Object() : value.IsArray() ? Json::Array() : value.IsText() ? Json("") : Json(0);
}

// Two of the harms strike every entry of a list and two only its first, so that both uniform and mixed lists occur.
void Inflict(Json& value, std::span<const std::string> path, Harm harm) {
  for (Json& item : value.Items()) {
    Inflict(item, path, harm);
    if (harm == Harm::Null || harm == Harm::WrongType) break;
  }
  Json* member = value.Find(path.front());
  if (!member) return;
  if (path.size() > 1) return Inflict(*member, path.subspan(1), harm);
  if (harm == Harm::Removed) return value.Remove(path.front());
  *member = Harmed(*member, harm);
}

// A journey takes whatever comes: a button that is not there is simply not pressed.
void Try(Game& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) {
    game.TryPress(button);
    game.Advance(0.6f);
  }
}

void Arrive(Game& game) {
  game.platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  game.Start(Scene::MAIN_MENU);
  game.Advance(6);
  Try(game, {"ObtainedPopup/Button_Ok"});
}

void FinishBattle(Game& game, BattleDriver& driver) {
  game.Advance(5);
  if (!game.IsShown("Board")) return;
  Try(game, {"Player1/Button_Card", "Tab_Rune", "CreaturePopup/Button_Close", "Button_Auto"});
  game.Advance(4);
  if (game.IsShown("Board")) driver.Decide(/*playerWins=*/true);
  game.Advance(2);
}

void LookAround(Game& game, BattleDriver&) {
  Try(game, {"Button_Pray", "ObtainedPopup/Button_Ok", "Button_Profile", "Icon_Moon", "Button_Save", "Button_Close",
             "Button_Mail", "Button_Claim", "ObtainedPopup/Button_Ok", "Button_Remove", "Button_Yes", "Button_ClaimAll",
             "ObtainedPopup/Button_Ok", "Button_Close", "Button_Gem"});
  game.platform.window.Push(FocusEvent{false});
  game.platform.window.Push(FocusEvent{true});
  game.Advance(2);
  Try(game, {"Button_Settings", "Button_LoginQr", "LoginQrPopup/Button_Close", "Button_Close"});
}

// Every claim of the daily screens, and the boards and news.
void ClaimTheDay(Game& game, BattleDriver&) {
  constexpr const char* AFTER_CLAIM[] = {"ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok"};
  const auto claim = [&](std::initializer_list<const char*> buttons) {
    Try(game, buttons);
    for (const char* button : AFTER_CLAIM) game.TryPress(button);
    game.Advance(0.6f);
  };
  claim({"Button_Quests", "Tab_Achievement", "Quest/Button_Claim"});
  claim({"QuestPanel/Button_ClaimAll"});
  claim({"QuestPanel/Button_Close", "Button_DailyLogin", "Day/Focus"});
  claim({"DailyLoginPanel/Button_Close", "Button_Season", "FreeReward/Button_Claim"});
  claim({"SeasonRewardPanel/Button_ClaimAll"});
  claim({"SeasonRewardPanel/Button_Close", "Button_GemQuests", "Button_Claim_Green"});
  Try(game,
      {"GemQuestPanel/Button_Close", "Button_News", "Button_Next", "Button_Link", "NoticeBoardPanel/Button_Close"});
  for (const char* board : {"ButtonWildHuntBoard", "ButtonHunterBoard", "ButtonExploreBoard"}) {
    Try(game, {"Button_Leaderboard", board, "LeaderboardPanel/Button_Close"});
    Try(game, {"WildHuntLeaderboardPanel/Button_Close", "HunterLeaderboardPanel/Button_Close",
               "WildExploreLeaderboardPanel/Button_Close"});
  }
  Try(game, {"Button_ValorBoard", "ValorLeaderboardPanel/Button_Close"});
}

void Hunt(Game& game, BattleDriver& driver) {
  Try(game, {"Button_WildHunt", "Button_Battle", "Button_Yes"});
  FinishBattle(game, driver);
}

void DoEverything(Game& game, BattleDriver& driver) {
  LookAround(game, driver);
  Hunt(game, driver);
}

template <BattleType TYPE>
void Fight(Game& game, BattleDriver& driver) {
  driver.Launch(TYPE);
  FinishBattle(game, driver);
}

struct Encounter {
  const char* endpoint;
  void (*journey)(Game& game, BattleDriver& driver);
};

void PrintTo(const Encounter& encounter, std::ostream* out) {
  *out << ReplaceAll(ReplaceAll(encounter.endpoint, "-", "_"), "/", "_");
}

void Meet(const Encounter& encounter, const std::function<void(Json&)>& change) {
  Game game;
  BattleDriver driver(game);
  game.frameSeconds = 0.2f;
  game.server.Rewrite(encounter.endpoint, change);
  Arrive(game);
  encounter.journey(game, driver);
  ExpectWayBackToLobby(game);
  ExpectCleanLog(game);
}

// An even sample of all that can be done to the reply.
std::vector<Damage> DamagesTo(const Json& reply) {
  std::vector<FieldPath> fields;
  CollectFields(reply, {}, fields);
  std::vector<Damage> all;
  for (const Harm harm : EnumValues<Harm>()) {
    for (const FieldPath& field : fields) all.push_back({field, harm});
  }
  if (DAMAGES_PER_REPLY <= 0) return all;

  std::vector<Damage> sample;
  for (int index = 0; index < DAMAGES_PER_REPLY; ++index)
    sample.push_back(all[(2 + index * all.size() / DAMAGES_PER_REPLY) % all.size()]);
  return sample;
}

class BadReply : public testing::TestWithParam<Encounter> {};

TEST_P(BadReply, LeavesTheGameGoingOn) {
  AllowErrors("");
  Json sound;
  Meet(GetParam(), [&sound](Json& reply) {
    if (sound.IsNull()) sound = reply;
  });
  ASSERT_TRUE(sound.IsObject()) << "The journey does not reach this endpoint.";

  for (const Damage& damage : DamagesTo(sound)) {
    SCOPED_TRACE(Join(damage.path, ".") + " " + EnumName(damage.harm));
    Meet(GetParam(), [&damage](Json& reply) { Inflict(reply, damage.path, damage.harm); });
  }
}

constexpr Encounter ENCOUNTERS[] = {
    {"list-settings", DoEverything},
    {"get-account-by-access-token", DoEverything},
    {"get-all", DoEverything},
    {"get-account-full", DoEverything},
    {"collect-all-gym-earning", LookAround},
    {"get-eligible-freebies", LookAround},
    {"receive-blessing", LookAround},
    {"update-profile-icon-id", LookAround},
    {"collect-mail", LookAround},
    {"remove-mail", LookAround},
    {"collect-all-mail", LookAround},
    {"claim-quest", ClaimTheDay},
    {"claim-all-quests", ClaimTheDay},
    {"claim-all-season-quests", ClaimTheDay},
    {"quest/progression/quests", ClaimTheDay},
    {"quest/progression/status", ClaimTheDay},
    {"quest/progression/claim", ClaimTheDay},
    {"get-leaderboard", ClaimTheDay},
    {"get-hunter-leaderboard", ClaimTheDay},
    {"get-explore-leaderboard", ClaimTheDay},
    {"get-valor-leaderboard", ClaimTheDay},
    {"auth/web-handoff", LookAround},
    {"auth/session-check", LookAround},
    {"initiate-battle", Hunt},
    {"end-battle", Hunt},
    {"initiate-arena", Fight<BattleType::Arena>},
    {"end-arena", Fight<BattleType::Arena>},
    {"challenge-dojo", Fight<BattleType::ChallengeDojo>},
    {"end-challenge", Fight<BattleType::ChallengeDojo>},
    {"end-boss-raid-attack", Fight<BattleType::BossRaid>},
};

INSTANTIATE_TEST_SUITE_P(, BadReply, testing::ValuesIn(ENCOUNTERS), testing::PrintToStringParamName());

}  // namespace
}  // namespace wendle
