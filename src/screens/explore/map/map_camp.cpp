// The walker's stats, the camp that buys them back, and the harvest that ends the exploration.
#include <cmath>

#include "api/api_helper.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/records/explore/scout_session.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/motion/animator.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "lobby/requests/server_action.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/map/map_pieces.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// An explored share of 0.125 becomes 12.5 and reads 12%, while 0.375 becomes 37.5 and reads 38%.
std::string ExploredText(const ExploreMapObj& map) {
  // Halves go to the even neighbour, as the rounding mode does by default.
  return Format("{0}%", static_cast<int>(std::nearbyint(map.GetExploredPercentage() * 100)));
}

// A group that is off stays visible at offAlpha and takes no input; hiding it altogether is left
// to the caller.
void SetGroup(FadeGroup& group, bool on, float offAlpha) {
  group.interactable = on;
  group.alpha = on ? 1 : offAlpha;
}

}  // namespace

// Needs a map on the screen, since exploreMap_ is read without a check. The camp button is
// refreshed here as well because its offer depends on the same stamina, health and explored share.
void LandExploreMapController::UpdateStats() {
  const ExploreMapObj& map = *exploreMap_;
  staminaText->SetText(FormatCountOf(map.stamina, map.totalStamina));
  healthText->SetText(FormatCountOf(map.health, map.totalHealth));
  exploredText->SetText(ExploredText(map));
  RefreshCampButton();
}

// A boss cell counts once it is anything but unexplored, so a blocked or already beaten boss also
// answers true. Empty slots in mapData are skipped, and without a map the answer is false.
bool LandExploreMapController::HasRevealedBossChimera() const {
  if (!exploreMap_) return false;
  return std::ranges::any_of(exploreMap_->mapData,
                             [](const auto& cell) { return cell && cell->IsBoss() && !cell->IsUnexplored(); });
}

// Offers a camp when the walker has too few hearts for a boss that is showing, but could hold
// enough. If the fight needed 3 hearts, 2 of 5 would qualify, 3 of 5 would not, and 2 of 2 would
// not either, because full health would still fall short.
bool LandExploreMapController::ShouldOfferCampForRevealedBossChimera() const {
  return exploreMap_ && exploreMap_->health <= BossChimeraRequiredHealth - 1 &&
         exploreMap_->totalHealth > BossChimeraRequiredHealth - 1 && HasRevealedBossChimera();
}

// Decides three things in turn: whether the button shows, what it costs, and whether the account
// can pay. Like UpdateStats, it needs exploreMap_ to be set.
void LandExploreMapController::RefreshCampButton() {
  const ExploreMapObj& map = *exploreMap_;
  // Running out of stamina or health counts only while something is left to explore; a fully
  // explored map gives no reason to recover, apart from the revealed boss.
  const bool wornOut = map.GetExploredPercentage() < 1 && (map.stamina <= 0 || map.health <= 0);
  const bool offered = ShouldOfferCampForRevealedBossChimera() || wornOut;
  campButtonRoot->SetActive(offered);
  // The cost and the pulse are left as they were on a hidden button, since the next offer sets
  // both again.
  if (!offered) return;
  const int cost = ZiboFormulaHelper::GetCampExploreGemCost();
  campExploreGemCostText->SetText(FormatCount(cost));
  // Too few gems dims the button instead of hiding it, so the player still sees the price. Holding
  // exactly the cost is enough.
  const bool affordable = ZiboSessionHelper::GetAccountWallet().OrEmpty().gemAmount >= cost;
  SetGroup(*campButtonCanvasGroup, affordable, CampOffAlpha);
  if (affordable) {
    campButtonAnimation->Play("Pulse");
  } else {
    campButtonAnimation->Stop();
    // A pulse stopped midway can leave the button enlarged, so its scale is put back by hand.
    campButtonRoot->SetScale(1);
  }
}

// Harvesting stays disabled until the first turn is over, so SettleMove calls this after a step.
void LandExploreMapController::RefreshHarvestButton() {
  SetGroup(*harvestButtonCanvasGroup, !exploreMap_->IsFirstTurn(), HarvestOffAlpha);
}

// Only asks. CampExplore runs as the callback of the confirmation, and the busy target prepared
// here waits in pendingMapBusyTarget_ until then.
void LandExploreMapController::AttemptCampExplore() {
  PlayClick();
  pendingMapBusyTarget_ = LobbyBusyButtonUtility::Prepare(*campButtonRoot, "...");
  const std::string question =
      Format("Spend {0:N0} Rainbow Gems to recover?", ZiboFormulaHelper::GetCampExploreGemCost());
  lobby->confirmationController->GetConfirmation(question, Callback(this, &LandExploreMapController::CampExplore));
}

// Hides the button before the request goes out. Success brings it back through UpdateStats if it
// is still warranted, and failure through RefreshCampButton.
void LandExploreMapController::CampExplore() {
  PlayClick();
  CampExploreAnimation();
  campButtonRoot->SetActive(false);
  if (!session_ || !session_->exploreSession) return;
  // The id is copied because ApplyCamp replaces the session's exploreSession, and the later steps
  // still have to recognise which exploration was rested.
  const std::string exploration = session_->exploreSession->id;
  GenericExploreRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .exploreSessionId = exploration};
  ServerAction(*lobby, this, ExploreCampRequestKey, &APIHelper::campExploreResponse)
      .WithoutClick()
      .Busy(pendingMapBusyTarget_)
      .Call(APIHelper::CampExplore, request)
      .RequireData([](const ExploreSessionObj& data) { return data.cachedData != nullptr; })
      .Touches(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Explore,
               [this, sessionId = session_->id] { landExploreController->ShowReloadedMap(sessionId); })
      .TouchesList(landExploreController->MapShown(exploration))
      .Then([this, sentFor = exploreMap_](const GenericExploreResponse& reply) {
        // Maps are compared by identity: if the screen has taken up another map while the request
        // was under way, the reply must not change that one.
        if (sentFor == exploreMap_) ApplyCamp(reply.data);
      })
      .Show([this, exploration, healthBefore = exploreMap_->health] { SettleCamp(exploration, healthBefore); })
      // Likewise the session's row beneath the map, rested.
      .Show([this] { landExploreController->RefreshLandExplore(); })
      .OnFailure([this, sentFor = exploreMap_] {
        // The button was hidden when the request was sent, so a failure has to work out its state
        // afresh.
        if (sentFor == exploreMap_) RefreshCampButton();
      })
      .Run();
  // The target belongs to this one request; clearing it keeps a later one from picking up a stale
  // button.
  pendingMapBusyTarget_ = {};
}

// Takes only stamina and health from the reply and keeps the map object already on screen, whose
// cells the node controllers refer to.
void LandExploreMapController::ApplyCamp(const Ref<ExploreSessionObj>& camped) {
  if (session_) session_->exploreSession = camped;
  exploreMap_->stamina = camped->cachedData->stamina;
  exploreMap_->health = camped->cachedData->health;
  // Must follow the two reads above. Once cachedData points at exploreMap_, the reply's own
  // figures can no longer be reached through it.
  camped->cachedData = exploreMap_;
  ZiboSessionHelper::UpdateGemSpent(ZiboFormulaHelper::GetCampExploreGemCost());
  lobby->RefreshUi(LobbyUiScope::Header | LobbyUiScope::Quests);
}

// Redraws after a camp, provided the same exploration is still showing. healthBefore was captured
// when the request was sent, so going from 1 heart to 5 floats a gain of 4, and an unchanged count
// floats nothing.
void LandExploreMapController::SettleCamp(const std::string& exploration, int healthBefore) {
  if (!Shows(exploration)) return;
  UpdateStats();
  RefreshMap();
  IdleAnimationWithExplore();
  if (exploreMap_->health != healthBefore) ShowHearts(*walkerRoot, exploreMap_->health - healthBefore);
}

// Compares ids and not session objects, because each applied reply puts a new exploreSession
// object in place.
bool LandExploreMapController::Shows(const std::string& exploration) const {
  return exploreMap_ && session_ && session_->exploreSession && session_->exploreSession->id == exploration;
}

namespace {

// What the harvest gives: the loot that the map carries, shards and gems among it. Experience and explore points are
// not rewards that the popup counts.
Yield YieldOf(const ExploreMapObj& map) {
  // Rows of 30 Shard, 2 Gem, 15 ZXP and 4 of some other item yield 30 shards, 2 gems and one item
  // entry of 4. Shard and gem rows are summed without overflowing, while other items keep one
  // entry per row.
  Yield yield;
  for (const Ref<ExploreLootObj>& loot : map.lootData) {
    if (!loot || loot->quantity <= 0 || loot->itemName == "ZXP" || loot->itemName == "ExplorePoint") continue;
    if (loot->itemName == "Shard") {
      yield.shards = SaturatingAdd(yield.shards, loot->quantity);
    } else if (loot->itemName == "Gem") {
      yield.gems = SaturatingAdd(yield.gems, loot->quantity);
    } else {
      yield.items.push_back({loot->itemName, loot->quantity});
    }
  }
  return yield;
}

}  // namespace

// Does nothing without an open session. Each callback captures the session as harvested, because
// session_ may point to another one by the time the answer arrives.
void LandExploreMapController::HarvestExplore() {
  if (!session_ || !session_->exploreSession) return;
  HarvestExploreRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .exploreSessionId = session_->exploreSession->id};
  ServerAction(*lobby, this, ExploreHarvestRequestKey, &APIHelper::harvestExploreResponse)
      .Busy(*harvestButtonRoot, "...")
      .Call(APIHelper::HarvestExplore, request)
      .Touches(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Items | LobbyUiScope::Explore,
               [this, harvested = session_](const Ref<GenericItemResponseData>& gained) {
                 if (gained->HoldsAnything()) ShowRewards(*lobby->obtainedController, gained);
                 if (session_ == harvested) HideLandExploreMapPanel();
                 landExploreController->ReloadSessions();
               })
      .Gives(YieldOf(exploreMap_.OrEmpty()))
      .Then([](const GenericItemResponse& reply) {
        LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
        ZiboSessionHelper::UpdateHarvestCount(1);
      })
      .Refresh(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Items)
      .CloseKey()
      .Then([this, harvested = session_](const GenericItemResponse& reply) {
        // An answer without items skips the popup but still closes the map and removes the
        // session.
        if (reply.data && !reply.data->obtainedItems.empty()) {
          lobby->obtainedController->SetObtainedList(reply.data);
          lobby->obtainedController->DisplayObtainedPanel();
        }
        // The screen may have been opened on another exploration meanwhile: it stays.
        if (session_ == harvested) HideLandExploreMapPanel();
        // Removes the captured session and not session_, which may by now be a different
        // exploration.
        landExploreController->RemoveHarvestedSession(harvested);
      })
      .Run();
}

}  // namespace wendle
