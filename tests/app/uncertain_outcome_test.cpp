// Every change that the screens make, with its reply lost after the server made it, lost before the request arrived,
// and, where a success may come without its record, answered "0" without it. Afterwards the player is told nothing
// that contradicts the server, and the client holds what a fresh load of the account holds.
#include <functional>
#include <string>
#include <vector>

#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/rules/expeditions.h"
#include "devserver/rules/inventory.h"
#include "engine/ui/label.h"
#include "game_health.h"
#include "lobby/requests/touched_state.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

void PressAndSettle(Game& game, std::string_view path) {
  game.Press(path);
  game.Settle();
}

void ChooseForgeEntry(Game& game, const std::string& id) {
  ForgeController& forge = *Engine::Find<ForgeController>();
  const auto index = forge.List().IndexOf(id);
  ASSERT_TRUE(index) << id;
  Node* cell = ScrollToCell(*forge.grid, *index);
  ASSERT_NE(cell, nullptr);
  game.Step();
  game.Press(*cell);
  game.Settle();
}

struct Change {
  const char* endpoint;
  const char* username;
  Scope touches;                             // what the client's cache must agree on with the server afterwards
  std::function<void(TestServer&)> prepare;  // before signing in
  std::function<void(Game&)> open;           // from the lobby to the press that sends the change
  std::function<void(Game&)> press;
  bool mayLackRecord = false;
  std::function<void(Game&)> check = {};  // what else must hold afterwards
};

void Nothing(TestServer&) {}

void PressAndConfirm(Game& game, std::string_view path) {
  PressAndSettle(game, path);
  game.Press("ConfirmationPopup/Button_Yes");
}

void OpenMetaForgeOnAPolishedCrystal(Game& game) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonMeta");
  PressAndSettle(game, "MetaForgePanel/Filter_Type/Button_Next");
  ChooseForgeEntry(game, "veteran-piece-84");
}

// The adventurer's creature 1 sets out to scout, and is still away.
void SendAScout(TestServer& server) {
  auto& scouting = *server.Account("adventurer").scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = server.Realm().NewId("scout");
  scouting.scoutZiboId = "1";
  scouting.completeDate = server.Realm().Now() + devserver::SCOUTING_MS;
  scouting.foundLand = "Meadow";
}

void OpenScouting(Game& game) { PressAndSettle(game, "Button_WildDiscovery"); }

// A third team, which may be deleted.
void AddATeam(TestServer& server) {
  devserver::Account& account = server.Account("adventurer");
  auto team = MakeRef<TeamSetupObj>(*account.accountTeams.back());
  team->id = "adventurer-team-3";
  team->ziboIds = "4,5,100";
  team->active = static_cast<int>(account.accountTeams.size()) + 1;
  account.accountTeams.push_back(team);
}

void OpenTeamList(Game& game) {
  PressAndSettle(game, "Button_Team");
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  PressAndSettle(game, "Button_ChangeTeam");
}

// A new team is made once, and is known by the server's number.
void ExpectOneNewTeam(Game& game) {
  EXPECT_LE(game.server.Account("adventurer").accountTeams.size(), 3U);
  for (const Ref<TeamSetupObj>& team : ZiboSessionHelper::GetTeamList()) EXPECT_NE(team->active, 0) << team->id;
}

// The adventurer explores a plain three by three land, with shards under the corner; `health` 0 calls for a rest.
std::function<void(TestServer&)> AnExploration(int health) {
  return [health](TestServer& server) {
    auto map = MakeRef<ExploreMapObj>();
    map->xCount = map->yCount = 3;
    map->stamina = map->totalStamina = 6;
    map->totalHealth = 8;
    map->health = health;
    map->turn = health == 0 ? 1 : 0;
    for (int i = 0; i < 9; ++i) {
      map->mapData.push_back(
          MakeRef<ExploreMapNodeObj>(ExploreMapNodeObj{.xPos = i % 3, .yPos = i / 3, .dropType = "None"}));
    }
    *map->mapData[0] = {.xPos = 0, .yPos = 0, .dropType = "Item", .itemName = "Shard", .itemQuantity = 25};
    server.StartExploration("adventurer", "1", map);
  };
}

void OpenTheExploration(Game& game) {
  PressAndSettle(game, "Button_WildDiscovery");
  PressAndSettle(game, "SessionNode/Button_Continue");
}

// The map shows the walker's strength and which cells are found as the server holds them.
void ExpectMapMatchesServer(Game& game) {
  const auto& shown = Engine::Find<LandExploreMapController>()->ExploreMap();
  const auto& held = game.server.Account("adventurer").scoutings.back()->exploreSession->cachedData;
  ASSERT_TRUE(shown && held);
  const auto found = [](const ExploreMapObj& map) {
    std::string cells = std::to_string(map.stamina) + "/" + std::to_string(map.health) + " ";
    for (const auto& cell : map.mapData) cells += cell->IsUnexplored() ? '?' : 'x';
    return cells;
  };
  EXPECT_EQ(found(*shown), found(*held));
}

// What was bought shows as received, unless the player is told that the purchase failed.
void ExpectPurchaseShown(Game& game) {
  EXPECT_NE(game.IsShown("ErrorPanel"), game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(game.IsShown("ShopPopup"));
}

void OpenSelling(Game& game) {
  PressAndSettle(game, "Button_Auction");
  PressAndSettle(game, "ButtonSell");
}

// A primal core at grade 0 that no team wears, chosen for sale.
void ChooseABareCore(Game& game) {
  OpenSelling(game);
  MarketplaceSellController& screen = *Engine::Find<MarketplaceSellController>();
  for (const auto& item : screen.DisplayedItems()) {
    const auto grade = item->ItemMetadatas.OrEmpty().GetMetadataByName("Grade");
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
    if (kind && kind->type == "PrimalCore" && !item->IsOnSale() && !(grade && grade->factor > 0) &&
        !ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) {
      screen.SelectItem(item);
      return game.Settle();
    }
  }
  FAIL() << "the veteran has no bare primal core";
}

// The Listing tab's collect key of a listing that ended without a bid.
Node* ExpiredListingCollect(Game& game) {
  for (Node* node : game.FindAll("MyListing")) {
    const auto& listing = node->Get<MarketplaceListingItemNodeController>()->Listing();
    if (listing && !MarketRules::HasBids(*listing) &&
        MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) {
      return node->FindChild("Button_Collect");
    }
  }
  return nullptr;
}

// Left out of this table, and why:
// - Tried with the same faults by their own screen's tests: transfer-exp, upgrade-item (a success without its
//   record), harvest-explore, use-item (the inventory's chests), bid-item, collect-bid-return (without its record).
// - Made through the same round, with what they touch declared, but not yet tried here: update-team, reset-item,
//   salvage-item, disenchant-item, enchant-item, merge-scroll, salvage-scroll, craft-scroll, refine-spirit,
//   morph-part, cancel-session, initiate-rescouting,
//   initiate-mass-speed-scout, initiate-mass-rescouting, initiate-explore, collect-bid-sales, claim-all-quests,
//   claim-all-season-quests, quest/progression/claim, collect-all-gym-earning, update-profile-icon-id, remove-equip.
// - Made outside that round, so that an uncertain outcome still ends in a failure that may be untrue:
//   initiate-training, collect-gym-earning, abandon-gym, set-dojo-master, set-arena-def-team, update-enlist-zibos,
//   extract-morph-part (it says that it cannot confirm), and the battles' starts and ends (initiate-battle,
//   initiate-arena, challenge-dojo, end-battle, end-arena, end-challenge).
// - relist-item: a relisting shows in the server's list of listings and not in the account, so the reload of the
//   account cannot tell whether it was made; the screen lists the listings again and shows the failure.
// - collect-item-sales: made through the same round as collect-item-return, with what it touches declared, but not
//   yet tried here.
// - The raids (open-boss-raid, initiate-boss-raid-attack, end-boss-raid-attack, claim-boss-raid-reward): a repeat
//   carries the same request id and gets the first answer.
const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"collect-mail", "adventurer", Scope::Header | Scope::Items | Scope::Mailbox, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_Claim"); }},
      {"remove-mail", "adventurer", Scope::Header | Scope::Mailbox,
       [](TestServer& server) {
         devserver::Account& account = server.Account("adventurer");
         devserver::SendMail(server.Realm(), account, {.subject = "Read"});
         account.accountMails.front()->collected = 1;
       },
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_Remove"); }},
      {"collect-all-mail", "adventurer", Scope::Header | Scope::Items | Scope::Mailbox, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_ClaimAll"); }},
      {"claim-quest", "adventurer", Scope::Header | Scope::Items | Scope::Quests,
       [](TestServer& server) { server.Account("adventurer").AccountStat->dailyWildHuntWon = 3; },
       [](Game& game) { PressAndSettle(game, "Button_Quests"); }, [](Game& game) { game.Press("Quest/Button_Claim"); }},
      {"receive-blessing", "adventurer", Scope::Header | Scope::Items | Scope::Quests, Nothing, [](Game&) {},
       [](Game& game) { game.Press("Button_Pray"); }},
      {"initiate-scouting", "adventurer", Scope::Header, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_WildDiscovery");
         PressAndSettle(game, "SessionNode/Button_Select");
         PressAndSettle(game, "Button_Next");
         PressAndSettle(game, "Button_SelectZibo");
       },
       [](Game& game) { game.Press("SessionNode/Button_Scout"); }, false, ExpectSessionsMatchServer},
      {"create-team", "adventurer", Scope::Team, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Team");
         game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
         PressAndSettle(game, "Button_ChangeTeam");
         PressAndSettle(game, "Button_CreateTeam");
         for (int i = 0; i < 3; ++i) game.Press("RosterCard");
         game.Settle();
       },
       [](Game& game) { game.Press("Button_Confirm"); }, true, ExpectOneNewTeam},
      {"craft-meta", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Forge");
         PressAndSettle(game, "ButtonMeta");
         PressAndSettle(game, "MetaForgePanel/Tab_Craft");
         ChooseForgeEntry(game, "craft:Chipped Fiery Crystal");
       },
       [](Game& game) { game.Press("MetaForgePanel/Button_Craft"); }, true},
      {"upgrade-meta", "veteran", Scope::Header | Scope::Items, Nothing, OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { game.Press("MetaForgePanel/Button_Upgrade"); }, true},
      {"salvage-meta", "veteran", Scope::Header | Scope::Items, Nothing, OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { PressAndConfirm(game, "MetaForgePanel/Button_Salvage"); }, true},
      {"initiate-speed-scout", "adventurer", Scope::Header, SendAScout, OpenScouting,
       [](Game& game) { PressAndConfirm(game, "SessionNode/Button_SpeedScout"); }, false, ExpectSessionsMatchServer},
      {"delete-team", "adventurer", Scope::Team, AddATeam, OpenTeamList,
       [](Game& game) {
         game.Press(*game.FindAll("TeamRow").at(2)->FindDescendant("Button_Delete"));
         game.Settle();
         game.Press("ConfirmationPopup/Button_Yes");
       }},
      {"set-default-team", "adventurer", Scope::Team, Nothing, OpenTeamList,
       [](Game& game) { game.Press(*game.FindAll("TeamRow").at(1)->FindDescendant("Button_Select")); }},
      {"set-team-name", "adventurer", Scope::Team, Nothing, OpenTeamList,
       [](Game& game) {
         game.Press(*game.FindAll("TeamRow").at(1)->FindDescendant("Button_Rename"));
         game.Settle();
         game.Type("InputTextPopup/Input_Text", "Night Shift");
         game.Press("InputTextPopup/Button_Ok");
       }},
      {"reorder-team", "adventurer", Scope::Team, AddATeam, OpenTeamList,
       [](Game& game) {
         game.Press(*game.FindAll("TeamRow").at(2)->FindDescendant("Button_MoveUp"));
         game.Settle();
         game.Press("ConfirmationPopup/Button_Yes");
       }},
      {"move-explore", "adventurer", Scope::Header | Scope::Quests, AnExploration(8), OpenTheExploration,
       [](Game& game) { game.Press("Cell_0_0"); }, true, ExpectMapMatchesServer},
      {"camp-explore", "adventurer", Scope::Header | Scope::Quests, AnExploration(0), OpenTheExploration,
       [](Game& game) { PressAndConfirm(game, "Button_Camp"); }, true, ExpectMapMatchesServer},
      {"purchase-offer", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Shop");
         PressAndSettle(game, "Tab_Materials");
         for (Node* row : game.FindAll("Offers/Offer")) {
           if (row->FindDescendant("Text_Name")->Get<Label>()->Text() == "Spirit Stone") game.Press(*row);
         }
         game.Settle();
       },
       [](Game& game) { game.Press("Button_Purchase"); }, true, ExpectPurchaseShown},
      {"list-item", "veteran", Scope::Header | Scope::Items, Nothing, ChooseABareCore,
       [](Game& game) { PressAndConfirm(game, "Button_List"); }, true},
      {"collect-item-return", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         OpenSelling(game);
         PressAndSettle(game, "Tab_Listing");
       },
       [](Game& game) {
         Node* collect = ExpiredListingCollect(game);
         ASSERT_NE(collect, nullptr) << "the world lists nothing that has expired";
         game.Press(*collect);
       }},
  };
  return changes;
}

enum class Fault { LostAfterApplied, LostBeforeArrival, WithoutRecord };
constexpr const char* FAULT_NAMES[] = {"LostAfterApplied", "LostBeforeArrival", "WithoutRecord"};

struct Case {
  const Change* change;
  Fault fault;

  friend void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.change->endpoint << ", " << FAULT_NAMES[static_cast<int>(tried.fault)];
  }
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.change->endpoint;
  std::erase(name, '-');
  return name + "_" + FAULT_NAMES[static_cast<int>(info.param.fault)];
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Change& change : Changes()) {
    cases.push_back({&change, Fault::LostAfterApplied});
    cases.push_back({&change, Fault::LostBeforeArrival});
    if (change.mayLackRecord) cases.push_back({&change, Fault::WithoutRecord});
  }
  return cases;
}

class UncertainOutcome : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  std::string TouchedStateOfServer() {
    const Ref<AccountWalletObj> fresh = FreshAccount(game);
    return fresh ? TouchedState(*fresh, Scope::All) : std::string();
  }

  void Strike(Fault fault, const std::string& endpoint) {
    switch (fault) {
      case Fault::LostAfterApplied: return game.server.DropReply(endpoint, 1);
      case Fault::LostBeforeArrival: return game.server.Disconnect(endpoint, 1);
      case Fault::WithoutRecord:
        return game.server.Rewrite(
            endpoint, [](Json& reply) { std::erase_if(reply.Members(), [](auto& m) { return m.key == "data"; }); }, 1);
    }
  }
};

TEST_P(UncertainOutcome, EndsAsTheServerHoldsIt) {
  const Change& change = *GetParam().change;
  change.prepare(game.server);
  game.SignIn(change.username);
  change.open(game);
  ExpectCacheMatchesServer(game, change.touches);
  const std::string before = TouchedStateOfServer();

  Strike(GetParam().fault, change.endpoint);
  change.press(game);
  // Long enough for every retry, and for the reload that follows an uncertain outcome.
  game.Advance(20);
  game.server.Heal();
  game.Settle();

  EXPECT_FALSE(Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests());
  if (TouchedStateOfServer() != before) {
    EXPECT_FALSE(game.IsShown("ErrorPanel"))
        << "The server made the change, but the player is told: " << game.TextOf("ErrorPanel/Error_Message");
  } else {
    EXPECT_TRUE(game.IsShown("ErrorPanel")) << "The server holds no trace of the change, and the player is not told";
  }
  ExpectCacheMatchesServer(game, change.touches);
  if (change.check) change.check(game);
}

INSTANTIATE_TEST_SUITE_P(Change, UncertainOutcome, testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace wendle
