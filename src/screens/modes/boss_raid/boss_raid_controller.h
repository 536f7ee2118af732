// The boss raids: the panel with its three lists, a raid's detail, the summons of a new raid, the attack that leads
// to a battle and the claim of rewards. Every call goes through the boss-raid service.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ref.h"
#include "base/text.h"
#include "data/records/requests/raid_requests.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/modes/boss_raid/boss_raid_rules.h"
#include "screens/modes/boss_raid/boss_raid_views.h"

namespace wendle {

// Only declared here, since this header uses them as pointers, references or Ref parameters; a
// source file that calls into one of them includes its header, as the detail code does with the
// boss-raid service.
class IBossRaidApi;
class ZiboLobbyController;
struct AccountWalletObj;
struct ItemBaseObj;
struct ZiboStage;

// Holds the state for the raid window and both popups, while the view components hold the nodes to
// be filled. Replies arrive later through callbacks, so what the player had selected when a
// request was sent may have changed by the time its handler runs, and the handler has to check.
class BossRaidController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view BossRaidPanelRequestKey = "boss-raid.panel";
  static constexpr std::string_view BossRaidOpenRequestKey = "boss-raid.open";
  static constexpr std::string_view BossRaidBattleRequestKey = "boss-raid.battle";
  static constexpr std::string_view BossRaidClaimRequestKey = "boss-raid.claim";
  static constexpr int RequiredWildHuntLevel = 500;
  // An upper bound, not the size of a given raid: the detail caps a raid's own capacity with it
  // and draws at most this many ranking rows.
  static constexpr int MaxParticipants = BossRaidRules::MaxParticipants;
  static constexpr int BaseMaterialRank = 1;

  // The lobby and the three views are set by BuildBossRaid while the controller's node is still
  // inactive. The detail code uses detailView without a null check, so none of these methods may
  // run before the builder has finished.
  ZiboLobbyController* lobbyController = nullptr;
  BossRaidLobbyView* lobbyView = nullptr;
  BossRaidDetailView* detailView = nullptr;
  BossRaidSummonView* summonView = nullptr;
  std::vector<BossRaidVisualMapping> bossVisuals;

  Node* Panel() const override;
  void Show() override { DisplayBossRaidPanel(); }
  void Hide() override { HideBossRaidPanel(); }

  static IBossRaidApi& Api();
  // The bound is inclusive: level 500 opens the raids, level 499 does not.
  static bool IsEntryUnlocked(int latestWildHuntLevel) { return latestWildHuntLevel >= RequiredWildHuntLevel; }
  static bool IsCurrentPlayerEligible();
  BossRaidTab SelectedTab() const { return selectedTab_; }

  // The panel and its lists.
  void DisplayBossRaidPanel();
  void CloseBossRaidPanel();
  void HideBossRaidPanel();
  void SelectTab(BossRaidTab tab);
  void SelectTabAndRefresh(BossRaidTab tab);
  void RefreshSelectedTab();
  void RefreshBossRaid();
  void RenderSelectedTab();
  std::int64_t CurrentServerTime() const;
  // Detail replies pass through here as well as the lists' own data, so the attempts follow
  // whichever reply came last.
  void ApplyAttemptSummary(const Ref<BossRaidData>& data);
  void UpdateAttemptSummary();
  const BossRaidVisualMapping* FindVisual(const std::string& bossKey);
  // The detail calls this with a null view when a reply brings no base of its own, so the raid
  // alone has to be enough. Callers must accept a null result: the detail then shows the raid's
  // boss key as the name and "--" as the minimum damage.
  static Ref<const BossRaidBaseObj> ResolveBossBase(const BossRaidViewObj* view, const Ref<BossRaidObj>& raid);

  // A raid's detail.
  void OpenRaidDetail(Ref<BossRaidViewObj> view);
  // Needs no loaded list: the id alone is enough to open the detail, and the rest of the raid
  // comes with the reply.
  void DisplayBossRaidAfterAttack(const std::string& raidId);
  void CloseDetailPopup();
  void RefreshSelectedRaidDetail();

  // Summons.
  void ShowSummonPopup();
  void CloseSummonPopup();
  void OpenBossRaid();
  static std::vector<Ref<const BossRaidBaseObj>> GetEnabledBosses();
  Ref<const BossRaidBaseObj> GetDefaultSummonBoss(const std::vector<Ref<const BossRaidBaseObj>>& bosses) const;
  std::string GetSummonValidationError(const Ref<const BossRaidBaseObj>& base, const Ref<AccountWalletObj>& wallet);
  static Ref<const ItemBaseObj> GetSummonStoneItemBase(const Ref<const BossRaidBaseObj>& base);
  int GetOwnedSummonStoneCount(const std::string& itemBaseId) const;
  bool HasActiveOwnedRaid() const;

  // Attacks and claims.
  void InitiateBossRaidAttack();
  static bool PrepareBattleStage(const BossRaidData& data);
  void ClaimBossRaidReward();
  void ClaimBossRaidMvpReward();
  void ClaimBossRaidReward(const Ref<BossRaidViewObj>& view, Handle<BossRaidNodeView> row);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  double Now() const;
  std::string AccountId() const;
  bool OpenPanelKey();
  void EndPanelKey(bool success);

  // The panel and its lists.
  void BindButtons();
  // Paired with RestoreScrollPosition: opening a detail saves, closing it restores, so the player
  // returns to the same place in the list.
  void SaveScrollPosition();
  void RestoreScrollPosition();
  void PrepareLobbyForRefresh(bool clearAttemptSummary);
  void OnLobbyLoaded();
  void OnBoardLoaded(bool withSummary);
  void OnSelectedMyRaidsLoaded();
  void CompleteLobbyRefresh();
  void FinishLobbyRefresh(const std::string& error);
  void RenderLobbyRows(const std::vector<Ref<BossRaidViewObj>>& views);
  void RenderLobbyRow(BossRaidNodeView& row, const Ref<BossRaidViewObj>& view);
  void UpdateLobbyRowClaimState(BossRaidNodeView& row, const Ref<BossRaidViewObj>& view, std::int64_t serverTime);
  void LoadResourceVisuals();
  void TickTimers();

  // A raid's detail.
  void OnDetailLoaded(std::string raidId);
  void RenderDetail(const Ref<BossRaidData>& data);
  void RenderDetailActions(const BossRaidData& data, const Ref<const BossRaidBaseObj>& base, int capacity);
  // The result says whether the bundle holds any reward at all, not whether a slot was filled; the
  // detail uses it to hide the whole MVP line.
  bool RenderRewardSlots(const std::vector<BossRaidRewardSlotView>& slots, const std::string& bundle);
  void RenderRanking(const std::vector<Ref<BossRaidParticipantObj>>& participants);
  void SetActionMessage(const std::string& message);

  // Summons.
  void RenderSummon();
  void RenderBossChoices(const std::vector<Ref<const BossRaidBaseObj>>& bosses);
  void RenderRequirements(const Ref<const BossRaidBaseObj>& base, const Ref<AccountWalletObj>& wallet);
  void SetChoicesInput(bool on);
  void OnSummonCompleted(Ref<const BossRaidBaseObj> base);

  // Attacks and claims.
  void OnAttackInitiated();
  static void AddBossMonster(ZiboStage& stage, const std::string& monsterId, const Ref<const BossRaidBaseObj>& base);
  void BeginClaim(const Ref<BossRaidObj>& raid, Button* button, Label* text, bool refreshList);
  void OnRewardClaimed();
  void FinishClaimRequest(bool success);

  Ref<BossRaidData> lobbyData_;
  Ref<BossRaidData> boardData_;
  Ref<BossRaidData> myRaidsData_;
  // The last accepted reply for selectedRaid_. It is null from the opening of a raid until its
  // reply arrives, and again after the popup closes, but it stays in place during a refresh of the
  // same raid.
  Ref<BossRaidData> selectedDetailData_;
  // The raid that the popup stands for, and null once the popup is closed. After an attack it is
  // at first a bare object with only its id set, until the reply's raid replaces it.
  Ref<BossRaidObj> selectedRaid_;
  std::vector<Handle<BossRaidNodeView>> lobbyRows_;
  // A pool that grows and does not shrink while details are rendered: rows beyond the current
  // participants are cleared and kept for the next raid.
  std::vector<Handle<RaidRankNodeView>> rankingRows_;
  std::vector<Handle<BossRaidChoiceView>> bossChoices_;
  float scrollPositions_[3] = {1, 1, 1};
  std::set<std::string> missingVisualWarnings_;
  std::set<std::string> finalizationRefreshRequested_;
  std::vector<Ref<BossRaidViewObj>> renderedLobbyViews_;
  BossRaidTab selectedTab_ = BossRaidTab::MyRaids;
  Ref<const BossRaidBaseObj> summonBase_;
  Ref<BossRaidOpenRequest> pendingSummonRequest_;
  Ref<BossRaidAttackRequest> pendingAttackRequest_;
  Ref<BossRaidDetailRequest> pendingClaimRequest_;
  std::vector<BossRaidVisualMapping> resourceVisuals_;
  bool resourceVisualsLoaded_ = false;

  bool refreshInFlight_ = false;
  bool panelKeyOpen_ = false;
  // Lets one detail request run at a time. It is set just before the call and must be cleared
  // first when the reply arrives, or no later refresh would get through.
  bool detailInFlight_ = false;
  std::string detailRequestedFor_;
  bool summonInFlight_ = false;
  // While this is set, RenderDetailActions leaves the claim buttons and their captions alone, so a
  // detail that arrives during a claim does not make them pressable again.
  bool claimInFlight_ = false;
  bool claimKeyOpened_ = false;
  bool refreshListAfterClaim_ = false;
  // An attack stays in flight until the battle scene has taken over, so that a second press cannot start another.
  bool attackInFlight_ = false;
  Handle<Button> activeClaimButton_;
  Handle<Label> activeClaimButtonText_;
  std::string activeClaimButtonLabel_;

  // A server time and the local clock read at the same moment, so that a later server time can be
  // told from the local time gone by since. They must be written together: a new value in one
  // beside an old value in the other would shift the countdowns.
  std::int64_t renderedServerTime_ = 0;
  double renderedRealtime_ = 0;
  double nextTimerRefreshAt_ = 0;
};

// "BossRaidPanel", with the popups "BossRaidDetailPopup" and "BossRaidSummonPopup".
BossRaidController& BuildBossRaid(ZiboLobbyController& lobby);

}  // namespace wendle
