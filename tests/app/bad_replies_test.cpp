// Damages one field of one reply at a time, and lets the player meet it. WENDLE_DAMAGES=0 tries every damage.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"
#include "devserver/rules/expeditions.h"
#include "engine/ui/control.h"
#include "game_health.h"
#include "lobby/zibo_lobby_controller.h"
#include "long_run.h"
#include "platform/image_codec.h"
#include "support/base/test_environment.h"
#include "support/game/battle_driver.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

const int DAMAGES_PER_REPLY = NumberFromEnvironment("WENDLE_DAMAGES", 3);

// A number, or a text that holds one, becomes one that no sound reply holds: beyond any count, or below zero.
NAMED_ENUM(Harm, Removed, Null, Empty, WrongType, Huge, Negative);

// Keys from the top of the reply. A step through a list takes no key.
using FieldPath = std::vector<std::string>;

struct Damage {
  FieldPath path;
  Harm harm;
};

struct Field {
  FieldPath path;
  bool numeric = false;
  friend bool operator==(const Field&, const Field&) = default;
};

// The server writes amounts and ids both as numbers and as texts.
bool IsNumeric(const Json& value) { return value.IsNumber() || (value.IsText() && ParseDouble(value.AsText())); }

bool IsOutOfRange(Harm harm) { return harm == Harm::Huge || harm == Harm::Negative; }

void CollectFields(const Json& value, const FieldPath& path, std::vector<Field>& fields) {
  for (const Json& item : value.Items()) CollectFields(item, path, fields);
  for (const auto& [key, member] : value.Members()) {
    Field field{path, IsNumeric(member)};
    field.path.push_back(key);
    if (std::ranges::count(fields, field) == 0) fields.push_back(field);
    CollectFields(member, field.path, fields);
  }
}

Json Harmed(const Json& value, Harm harm) {
  if (harm == Harm::Null) return nullptr;
  if (IsOutOfRange(harm)) {
    if (!IsNumeric(value)) return value;
    const std::int64_t number = harm == Harm::Huge ? std::numeric_limits<int>::max() : -1;
    return value.IsText() ? Json(std::to_string(number)) : Json(number);
  }
  if (harm == Harm::WrongType) return value.IsText() ? Json(7) : Json("seven");
  return value.IsObject() ? Json::Object() : value.IsArray() ? Json::Array() : value.IsText() ? Json("") : Json(0);
}

// Most harms strike every entry of a list and two only its first, so that both uniform and mixed lists occur.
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

// Every number of the reply at once, and every text that holds one, but the result code, which would only make it a
// refusal.
void InflictOnEveryNumber(Json& value, Harm harm) {
  for (Json& item : value.Items()) InflictOnEveryNumber(item, harm);
  for (auto& [key, member] : value.Members()) {
    if (key == "resultCode") continue;
    IsNumeric(member) ? void(member = Harmed(member, harm)) : InflictOnEveryNumber(member, harm);
  }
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
               "WildExploreLeaderboardPanel/Button_Close", "BoardChoicePopup/Button_Close"});
  }
  Try(game, {"Button_ValorBoard", "ValorLeaderboardPanel/Button_Close"});
}

void Hunt(Game& game, BattleDriver& driver) {
  Try(game, {"Button_WildHunt", "Button_Battle", "Button_Yes"});
  FinishBattle(game, driver);
}

void Train(Game& game, BattleDriver&) {
  Try(game, {"Button_Training", "ButtonSkillTraining", "Button_PrevZibo", "Button_Train", "Button_Yes",
             "ErrorPanel/Button_Ok", "MessagePanel/Button_Ok", "Part_1", "Button_Plus", "Button_Train", "Button_Yes",
             "PartSelectPanel/Button_Close"});
  // And once more at a dojo, whose training reads its reply apart from the part training's.
  Try(game, {"DojoResultPopup/Button_Ok", "PartSelectPanel/Button_Close", "Button_Dojo", "ButtonDojoTraining",
             "Button_DojoTraining", "DojoNode", "Button_TrainAtDojo", "ErrorPanel/Button_Ok",
             "DojoResultPopup/Button_Ok", "DojoSelectionPanel/Button_Close", "PartSelectPanel/Button_Close"});
}

void VisitLab(Game& game, BattleDriver&) {
  Try(game, {"Button_SkillIndex"});
  game.Advance(4);
  Try(game,
      {"Button_SkillIndex", "Button_NextPart", "StageFilter/Button_Next", "ButtonLevel4", "Button_Close",
       "Button_Enlist", "Button_NextPage", "Button_Select", "Button_Detail", "BaseLevel/Button_Next", "Button_Close",
       "Button_Update", "Button_Yes", "Button_Ok", "Button_Close", "Button_Yes", "Button_LookUp"});
  if (game.IsShown("Input_ZiboId")) game.Type("Input_ZiboId", "201");
  Try(game, {"Button_Craft", "Button_Ok", "Part_0/Button_Evolve", "Button_Close", "Button_Lobby"});
}

// Scouts with one creature, hurries it, sends it again, and hurries every scout at once.
void ScoutAgain(Game& game, BattleDriver&) {
  Try(game, {"Button_WildDiscovery", "SessionNode/Button_Select", "Button_SelectZibo", "SessionNode/Button_Scout",
             "SessionNode/Button_SpeedScout", "Button_Yes", "SessionNode/Button_Rescout", "Button_Yes",
             "Button_MassSpeedScout", "Button_Yes", "Button_Close"});
}

// Scouts with one creature, hurries it, and sends every finished scout out again at once. Only lands of at most seven
// by seven go out again with the others, so the scout finds the meadow whatever the realm's dice say.
void RescoutAll(Game& game, BattleDriver&) {
  Try(game, {"Button_WildDiscovery", "SessionNode/Button_Select", "Button_SelectZibo", "SessionNode/Button_Scout"});
  for (const auto& scouting : game.server.Account("veteran").scoutings) {
    if (scouting->explored == 0) scouting->foundLand = "Meadow";
  }
  Try(game, {"SessionNode/Button_SpeedScout", "Button_Yes", "Button_MassRescout", "Button_Yes", "Button_Close"});
}

// A session whose creature the player no longer owns can only be cancelled.
void CancelAScout(Game& game, BattleDriver&) {
  auto& scouting = *game.server.Account("veteran").scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = game.server.Realm().NewId("scout");
  scouting.scoutZiboId = "999";
  scouting.completeDate = game.server.Realm().Now() - 1;
  scouting.foundLand = "Meadow";
  Try(game, {"Button_WildDiscovery", "SessionNode/Button_Cancel", "Button_Close"});
}

// Walks a fresh map until the creature is worn out, then camps.
void Camp(Game& game, BattleDriver&) {
  Try(game, {"Button_WildDiscovery", "SessionNode/Button_Select", "Button_SelectZibo", "SessionNode/Button_Scout",
             "SessionNode/Button_SpeedScout", "Button_Yes", "SessionNode/Button_Explore"});
  for (int round = 0; round < 3 && !game.IsShown("Button_Camp"); ++round) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7 && !game.IsShown("Button_Camp"); ++x) {
        game.TryPress("Cell_" + std::to_string(x) + "_" + std::to_string(y));
        game.Advance(0.6f);
      }
    }
  }
  Try(game, {"Button_Camp", "Button_Yes", "LandExploreMapPanel/Button_Close"});
}

// Scouts with one creature, hurries it, explores a few cells, harvests and looks at the rates.
void Explore(Game& game, BattleDriver&) {
  Try(game, {"Button_WildDiscovery",
             "SessionNode/Button_Select",
             "Button_SelectZibo",
             "SessionNode/Button_Scout",
             "SessionNode/Button_SpeedScout",
             "Button_Yes",
             "SessionNode/Button_Explore",
             "Cell_0_0",
             "Cell_1_0",
             "Cell_1_1",
             "Cell_0_1",
             "Button_Camp",
             "Button_Yes",
             "Button_Harvest",
             "ObtainedPopup/Button_Ok",
             "Button_No",
             "Header/Button_ScoutRates",
             "LandNode/Info",
             "LandDropIndexPopup/Button_Close",
             "Button_Close"});
}

// The next call finds its session over, and renews it before it is tried again.
void Renew(Game& game, BattleDriver& driver) {
  game.server.ExpireSessions();
  LookAround(game, driver);
}

// Out through the settings, and in again through the site's wallet button and the wallet app's approval.
void SignInWithTheWallet(Game& game, BattleDriver&) {
  game.platform.application.arguments.clear();
  Try(game, {"Button_Settings", "Button_Logout"});
  game.Advance(4);
  Try(game, {"Button_Login"});
  FakeBrowser& browser = game.platform.browser;
  if (!browser.IsOpen()) return;
  browser.PostMessage(game.server.LinkOn(browser.page, "wallet-app"));
  game.Advance(2);
  const auto& opened = game.platform.addressOpener.opened;
  if (!opened.empty()) game.server.Visit(game.server.LinkOn(opened.back(), "veteran"));
  game.Advance(6);
}

// Out through the settings, and in again with a code from the site held up to the camera.
void ScanIn(Game& game, const std::string& kind) {
  game.platform.application.arguments.clear();
  Try(game, {"Button_Settings", "Button_Logout"});
  game.Advance(4);
  Try(game, {"Button_ScanQr"});
  const std::string address = game.server.Realm().siteUrl + "/qr/" + kind + ".png?account=veteran";
  if (const auto picture = ImageCodec::Decode(game.server.Visit(address).body)) game.platform.cameras.Show(*picture);
  game.Advance(6);
}

void ScanAHandOffCode(Game& game, BattleDriver&) { ScanIn(game, "handoff"); }
void ScanAServiceToken(Game& game, BattleDriver&) { ScanIn(game, "service"); }

void DoEverything(Game& game, BattleDriver& driver) {
  LookAround(game, driver);
  Hunt(game, driver);
}

// The team editor and its list: save, move, delete, pick, rename and create teams.
void EditTeams(Game& game, BattleDriver&) {
  Try(game, {"Button_Team"});
  game.Advance(1);
  Try(game, {"Slot/Button_Remove", "RosterCard", "Button_Confirm", "ErrorPanel/Button_Ok", "Button_ChangeTeam",
             "Button_MoveDown", "Button_Yes", "ErrorPanel/Button_Ok", "Button_Delete", "Button_Yes",
             "ErrorPanel/Button_Ok", "Button_Rename"});
  if (game.CanPress("InputTextPopup/Input_Text")) game.Type("InputTextPopup/Input_Text", "Renamed");
  Try(game, {"InputTextPopup/Button_Ok", "ErrorPanel/Button_Ok", "Button_Select", "ErrorPanel/Button_Ok",
             "Button_ChangeTeam", "Button_CreateTeam", "RosterCard", "RosterCard", "RosterCard", "Button_Confirm",
             "ErrorPanel/Button_Ok", "Button_Close", "Button_Yes"});
}

// The raids: a claim from the finished list, a summons, and an attack from a raid's detail.
void Raid(Game& game, BattleDriver& driver) {
  Try(game, {"Button_BossRaid", "Button_TabCompleted", "BossRaidNode_0/Button_Claim", "ObtainedPopup/Button_Ok",
             "Button_Summon", "BossRaidSummonPopup/Button_Summon", "BossRaidDetailPopup/Button_Close",
             "Button_TabActive", "BossRaidNode_0", "Button_Battle"});
  FinishBattle(game, driver);
}

// The dojo: a holding's earnings collected, then all of them, the holding that may be left left, and a challenge
// chosen.
void VisitDojo(Game& game, BattleDriver&) {
  // The lobby has collected everything as it opened: an hour passes so that there is something again.
  const float frame = std::exchange(game.frameSeconds, 30.f);
  game.Advance(61 * 60);
  game.frameSeconds = frame;
  Try(game, {"Button_Dojo", "ButtonManageDojo"});
  Try(game, {"Button_Collect", "ObtainedPopup/Button_Ok", "Button_CollectAll", "ObtainedPopup/Button_Ok"});
  const std::vector<Control*> pressable = game.Pressables();
  for (Node* abandon : game.FindAll("Button_Abandon")) {
    if (std::ranges::count(pressable, abandon->Get<Control>()) == 0) continue;
    game.Press(*abandon);
    game.Advance(0.6f);
    Try(game, {"Button_Yes"});
    break;
  }
  Try(game, {"DojoManagePanel/Button_Close", "ButtonChallengeDojo", "Button_Level2", "DojoChallengeNode",
             "DojoChallengePanel/Button_Close", "DojoModeSelectPopup/Button_Close"});
}

// The arena's armory, where another team becomes the defence.
void EquipArmory(Game& game, BattleDriver&) {
  Try(game, {"Button_Arena", "Button_Armory", "Button_ChangeTeam", "TeamSelectPopup/Button_Select",
             "ArenaArmoryPanel/Button_Close", "ArenaModeSelectPopup/Button_Close"});
}

// Every board and the arena's history, opened and closed.
void ReadBoards(Game& game, BattleDriver&) {
  for (const char* board : {"ArenaLeaderboardPanel", "DojoLeaderboardPanel", "AirdropLeaderboardPanel"}) {
    const std::string panel = board;
    const std::string button = panel == "ArenaLeaderboardPanel"  ? "ButtonArenaBoard"
                               : panel == "DojoLeaderboardPanel" ? "ButtonDojoBoard"
                                                                 : "ButtonAirdropBoard";
    game.TryPress("Button_Leaderboard");
    game.Advance(0.6f);
    game.TryPress(button);
    game.Advance(1.2f);
    game.TryPress(panel + "/Button_Close");
    game.Advance(0.6f);
    game.TryPress("BoardChoicePopup/Button_Close");
    game.Advance(0.6f);
  }
  Try(game, {"Button_Arena", "Button_ArenaHistory", "ArenaHistoryPanel/Button_Close"});
}

void TendCores(Game& game, BattleDriver&) {
  Try(game, {"Button_Forge",
             "ButtonPrimal",
             "Filter_Grade/Button_Next",
             "Cell",
             "Button_Upgrade",
             "ObtainedPopup/Button_Ok",
             "Button_Reset",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "Button_Enchant",
             "Button_EnchantItem",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "PrimalEnchantPanel/Button_Close",
             "Button_Disenchant",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "Button_SalvageAll",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "Filter_Grade/Button_Prev",
             "Cell",
             "Button_Unequip",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "Button_Close"});
}

void TendCrystals(Game& game, BattleDriver&) {
  Try(game,
      {"Button_Forge", "ButtonMeta", "Tab_Craft", "Cell", "Button_Craft", "ObtainedPopup/Button_Ok", "Button_Upgrade",
       "ObtainedPopup/Button_Ok", "Button_Salvage", "Button_Yes", "ObtainedPopup/Button_Ok", "Button_Close"});
}

void TendScrolls(Game& game, BattleDriver&) {
  Try(game, {"Button_Forge", "ButtonScroll", "Tab_Craft", "Cell", "Button_Merge", "Button_Yes",
             "ObtainedPopup/Button_Ok", "Button_Salvage", "Button_Yes", "ObtainedPopup/Button_Ok", "Button_Close"});
}

// The spirit stations of the laboratory, each with the one creature that the world keeps ready for it.
void VisitTemple(Game& game, BattleDriver&) {
  Try(game, {"Button_Laboratory", "ButtonSpiritTemple", "SpiritTemplePanel/Button_PrevZibo",
             "SpiritTemplePanel/Button_PrevZibo", "Button_Reborn", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok",
             "SpiritTemplePanel/Button_Close"});
}

void Transfuse(Game& game, BattleDriver&) {
  Try(game, {"Button_Laboratory", "ButtonTransfusion", "TransfusionPanel/To/Button_PrevZibo", "Button_Transfuse",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "TransfusionPanel/Button_Close"});
}

// The shop: buy energy packs, use one at once, and buy a treasure that reloads the account.
void Shop(Game& game, BattleDriver&) {
  Try(game, {"Button_Shop", "Offer", "Button_Plus", "Button_Purchase", "ObtainedPopup/Button_Ok", "Button_Yes",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "Tab_Treasures", "Offer", "Button_Purchase",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "ShopPopup/Button_Close", "ShopPanel/Button_Close"});
}

// The inventory: open chests one and many at a time, take a core out of the teams, upgrade and salvage cores, and
// salvage the spare ones of a rank, each reloading the items.
void Rummage(Game& game, BattleDriver&) {
  Try(game, {"Button_Inventory",
             "Tab_Chest",
             "Cell",
             "Button_Open",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "Cell",
             "Button_OpenAll",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "Tab_PrimalCore",
             "Cell",
             "Button_Unequip",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "Cell",
             "Button_Upgrade",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "Cell",
             "Button_Salvage",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "Cell",
             "Button_SalvageAll",
             "Button_Yes",
             "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok",
             "InventoryPanel/Button_Close"});
}

// The marketplace: browse and filter, open a listing, bid, and collect from the bids.
void Trade(Game& game, BattleDriver&) {
  Try(game, {"Button_Auction", "ButtonBuy", "Filter_1", "Filter_0", "Listing/Button_Bid", "BidPopup/Button_Plus",
             "Button_Bid", "Button_Yes", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "BidPopup/Button_Close",
             "Tab_Bids", "Bid/Button_Collect", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok",
             "MarketplaceBuyPanel/Button_Close"});
}

// Bid on the first listing, be outbid, bid again and win; collect the item, then the gems of the lost bid.
void Win(Game& game, BattleDriver&) {
  constexpr double HOUR_SECONDS = 3600;
  constexpr double FOUR_DAYS_SECONDS = 4 * 24 * HOUR_SECONDS;
  Try(game, {"Button_Auction", "ButtonBuy", "Listing/Button_Bid", "Button_Bid", "Button_Yes", "ObtainedPopup/Button_Ok",
             "ErrorPanel/Button_Ok", "BidPopup/Button_Close"});
  TestClock().Advance(HOUR_SECONDS);
  Try(game, {"Listing/Button_Bid", "Button_Bid", "Button_Yes", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok",
             "BidPopup/Button_Close"});
  TestClock().Advance(FOUR_DAYS_SECONDS);
  Try(game, {"Tab_Bids", "Bid/Button_Collect", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "Bid/Button_Collect",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "MarketplaceBuyPanel/Button_Close"});
}

// The sell screen: list a scroll, relist an expired listing, then a day later look at the bids of a sold one and
// collect both the gems and the item that nobody bid on.
void Sell(Game& game, BattleDriver&) {
  constexpr double PAST_THE_END_SECONDS = 25 * 3600;
  Try(game, {"Button_Auction", "ButtonSell", "SellFilter_4", "Cell", "Button_List", "Button_Yes",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "Tab_Listing", "MyListing/Button_Relist", "Button_Yes",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok"});
  TestClock().Advance(PAST_THE_END_SECONDS);
  Try(game, {"Tab_Listing", "MyListing/Button_ViewBids", "BidHistoryPopup/Button_Close", "ErrorPanel/Button_Ok",
             "MyListing/Button_Collect", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "MyListing/Button_Collect",
             "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "MarketplaceSellPanel/Button_Close"});
}

// A listing's bids are read by the buyer's bid popup and by the seller's bid history.
void ReadBids(Game& game, BattleDriver& driver) {
  Trade(game, driver);
  Sell(game, driver);
}

void Research(Game& game, BattleDriver&) {
  Try(game,
      {"Button_Laboratory", "ButtonLabResearch", "Card_Zxp/Button_Activate", "ObtainedPopup/Button_Ok",
       "ErrorPanel/Button_Ok", "Card_Zxp/Button_NextKind", "Card_Zxp/Button_Activate", "ConfirmationPopup/Button_Yes",
       "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "LabResearchPanel/Button_Close"});
}

void Morph(Game& game, BattleDriver&) {
  Try(game,
      {"Button_Laboratory", "ButtonSpiritMorph", "SpiritMorphPanel/Button_PrevZibo", "SpiritMorphPanel/Button_PrevZibo",
       "Part_5", "Button_Morph", "ConfirmationPopup/Button_Yes", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok",
       "Part_0", "Button_Extract", "ConfirmationPopup/Button_Yes", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok",
       "SpiritMorphPanel/Button_Close"});
}

void CraftSpiritScroll(Game& game, BattleDriver&) {
  Try(game, {"Button_Forge", "ButtonSpirit", "SpiritForgePanel/Button_PrevZibo", "SpiritForgePanel/Button_PrevZibo",
             "Button_Craft", "ObtainedPopup/Button_Ok", "ErrorPanel/Button_Ok", "SpiritForgePanel/Button_Close"});
}

template <BattleType TYPE>
void Fight(Game& game, BattleDriver& driver) {
  driver.Launch(TYPE);
  FinishBattle(game, driver);
}

// The catalogue and the account are read by every screen: the lobby, the forges, the inventory, the shop and a battle.
void BrowseTheCatalogue(Game& game, BattleDriver& driver) {
  LookAround(game, driver);
  for (const auto journey : {TendCores, TendCrystals, TendScrolls, VisitTemple, Transfuse, Rummage, Shop, Hunt}) {
    journey(game, driver);
  }
}

// The item calls that the forges and the inventory share, met in both.
void TendCoresAndRummage(Game& game, BattleDriver& driver) {
  TendCores(game, driver);
  Rummage(game, driver);
}

void ResearchAndRummage(Game& game, BattleDriver& driver) {
  Research(game, driver);
  Rummage(game, driver);
}

struct Encounter {
  const char* endpoint;
  void (*journey)(Game& game, BattleDriver& driver);
};

void PrintTo(const Encounter& encounter, std::ostream* out) {
  *out << ReplaceAll(ReplaceAll(encounter.endpoint, "-", "_"), "/", "_");
}

// The header shows no balance below zero, which no account holds: a reply that sends one is damaged.
void ExpectNoBalanceBelowZero() {
  const auto* lobby = Engine::Find<ZiboLobbyController>();
  if (!lobby) return;
  for (const Label* count : {lobby->gemCount, lobby->shardCount, lobby->badgeCount, lobby->energyCount}) {
    EXPECT_FALSE(count->Text().starts_with('-')) << count->GetNode().Path() << " reads " << count->Text();
  }
}

void Meet(const Encounter& encounter, const std::function<void(TestServer& server)>& upset) {
  Game game;
  BattleDriver driver(game);
  game.frameSeconds = 0.2f;
  upset(game.server);
  Arrive(game);
  encounter.journey(game, driver);
  ExpectNoBalanceBelowZero();
  ExpectWayBackToLobby(game);
  ExpectCleanLog(game);
}

// An even sample of all that can be done to the reply.
std::vector<Damage> DamagesTo(const Json& reply) {
  std::vector<Field> fields;
  CollectFields(reply, {}, fields);
  std::vector<Damage> all;
  for (const Harm harm : EnumValues<Harm>()) {
    for (const Field& field : fields) {
      if (field.numeric || !IsOutOfRange(harm)) all.push_back({field.path, harm});
    }
  }
  if (DAMAGES_PER_REPLY <= 0) return all;

  std::vector<Damage> sample;
  for (int index = 0; index < DAMAGES_PER_REPLY; ++index)
    sample.push_back(all[(2 + index * all.size() / DAMAGES_PER_REPLY) % all.size()]);
  return sample;
}

class BadReply : public testing::TestWithParam<Encounter> {};

TEST_P(BadReply, LeavesTheGameGoingOn) {
  const char* endpoint = GetParam().endpoint;
  Json sound;
  Meet(GetParam(), [&](TestServer& server) {
    server.Rewrite(endpoint, [&sound](Json& reply) {
      if (sound.IsNull()) sound = reply;
    });
  });
  ASSERT_TRUE(sound.IsObject()) << "The journey does not reach this endpoint.";

  for (const Damage& damage : DamagesTo(sound)) {
    SCOPED_TRACE(Join(damage.path, ".") + " " + EnumName(damage.harm));
    Meet(GetParam(), [&](TestServer& server) {
      server.Rewrite(endpoint, [&damage](Json& reply) { Inflict(reply, damage.path, damage.harm); });
    });
  }
}

// A reply that the network cut short, one so slow that the player has gone on, closing its screen, before it comes,
// and one whose every number is out of range.
TEST_P(BadReply, CutShortLateOrOutOfRangeLeavesTheGameGoingOn) {
  const char* endpoint = GetParam().endpoint;
  {
    SCOPED_TRACE("cut short");
    Meet(GetParam(), [&](TestServer& server) { server.Garble(endpoint); });
  }
  {
    SCOPED_TRACE("late");
    Meet(GetParam(), [&](TestServer& server) { server.Delay(endpoint, 4); });
  }
  for (const Harm harm : {Harm::Huge, Harm::Negative}) {
    SCOPED_TRACE("every number " + EnumName(harm));
    Meet(GetParam(), [&](TestServer& server) {
      server.Rewrite(endpoint, [harm](Json& reply) { InflictOnEveryNumber(reply, harm); });
    });
  }
}

// Left out: the heartbeat, whose body the diagnostics never read (only its status and headers are shown as they came);
// pictures, which are not JSON (a download that is not a picture is met in the call engine's tests); the creature
// look-up, which only a developer's playground makes; and the calls that the client can make but no screen or scene
// does: the short account download, the team list, the dojo master, the market's listings of one item kind, and the
// sign-in by code, by the other account service and by a wallet signature.
constexpr Encounter ENCOUNTERS[] = {
    {"list-settings", DoEverything},
    {"get-account-by-access-token", DoEverything},
    {"get-all", BrowseTheCatalogue},
    {"get-account-full", BrowseTheCatalogue},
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
    {"initiate-training", Train},
    {"get-zibo-detail", VisitLab},
    {"get-zibo-list", VisitLab},
    {"get-zibo-brief-list", VisitLab},
    {"update-enlist-zibos", VisitLab},
    {"get-explore-sessions", Explore},
    {"initiate-scouting", Explore},
    {"initiate-speed-scout", Explore},
    {"initiate-explore", Explore},
    {"move-explore", Explore},
    {"harvest-explore", Explore},
    {"camp-explore", Camp},
    {"initiate-rescouting", ScoutAgain},
    {"initiate-mass-speed-scout", ScoutAgain},
    {"initiate-mass-rescouting", RescoutAll},
    {"cancel-session", CancelAScout},
    {"auth/web-handoff/consume", ScanAHandOffCode},
    {"auth/brumfell-qr", ScanAServiceToken},
    {"update-team", EditTeams},
    {"reorder-team", EditTeams},
    {"delete-team", EditTeams},
    {"set-team-name", EditTeams},
    {"set-default-team", EditTeams},
    {"create-team", EditTeams},
    {"initiate-battle", Hunt},
    {"end-battle", Hunt},
    {"initiate-arena", Fight<BattleType::Arena>},
    {"end-arena", Fight<BattleType::Arena>},
    {"challenge-dojo", Fight<BattleType::ChallengeDojo>},
    {"end-challenge", Fight<BattleType::ChallengeDojo>},
    {"end-boss-raid-attack", Fight<BattleType::BossRaid>},
    {"refresh-my-boss-raids", Raid},
    {"refresh-boss-raid-board", Raid},
    {"refresh-boss-raid-detail", Raid},
    {"refresh-boss-raid-lobby", Raid},
    {"open-boss-raid", Raid},
    {"claim-boss-raid-reward", Raid},
    {"initiate-boss-raid-attack", Raid},
    {"get-gym-list", VisitDojo},
    {"get-gym-owner-sessions", VisitDojo},
    {"collect-gym-earning", VisitDojo},
    {"abandon-gym", VisitDojo},
    {"get-arena-leaderboard", ReadBoards},
    {"get-dojo-leaderboard", ReadBoards},
    {"get-airdrop-leaderboard", ReadBoards},
    {"get-arena-history", ReadBoards},
    {"upgrade-item", TendCoresAndRummage},
    {"reset-item", TendCores},
    {"enchant-item", TendCores},
    {"disenchant-item", TendCores},
    {"salvage-item", TendCoresAndRummage},
    {"remove-equip", TendCoresAndRummage},
    {"craft-meta", TendCrystals},
    {"upgrade-meta", TendCrystals},
    {"salvage-meta", TendCrystals},
    {"merge-scroll", TendScrolls},
    {"salvage-scroll", TendScrolls},
    {"set-arena-def-team", EquipArmory},
    {"get-account-by-token", Renew},
    {"auth/wallet/mobile/start", SignInWithTheWallet},
    {"auth/wallet/mobile/poll", SignInWithTheWallet},
    {"/track", DoEverything},
    {"refine-spirit", VisitTemple},
    {"transfer-exp", Transfuse},
    {"use-item", ResearchAndRummage},
    {"purchase-offer", Shop},
    {"get-account-items", Rummage},
    {"get-items-by-list-type", Trade},
    {"get-items-by-type", Trade},
    {"get-bids-by-item", ReadBids},
    {"get-bids-by-account", Trade},
    {"bid-item", Trade},
    {"get-account", Trade},
    {"collect-bid-sales", Win},
    {"collect-bid-return", Win},
    {"list-item", Sell},
    {"get-items-by-account", Sell},
    {"relist-item", Sell},
    {"collect-item-sales", Sell},
    {"collect-item-return", Sell},
    {"morph-part", Morph},
    {"extract-morph-part", Morph},
    {"craft-scroll", CraftSpiritScroll},
};

INSTANTIATE_TEST_SUITE_P(, BadReply, testing::ValuesIn(ENCOUNTERS), testing::PrintToStringParamName());

}  // namespace
}  // namespace wendle
