/*
 * Runs the lab where boosters and the auto battle charm are used up. A refresh maps the session's
 * items by kind, then draws the cards from that map, the account's stat record and the current
 * time. A press goes through BeginUse, which sends one use request and, on the reply, patches the
 * session's stat record itself before the cards are drawn again. PrepareBusyLooks has to run
 * first, since drawing a card sets its button through those handles, and InitiateLabResearch loads
 * the kinds that the cards offer.
 */
#include "screens/forge/lab/lab_research_controller.h"

#include <chrono>

#include "base/date_util.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr float BUSY_ALPHA = 0.6f;
constexpr float OFF_ALPHA = 0.5f;

Ref<const ItemBaseMetadataObj> Entry(const ItemBaseObj& kind, ItemMetadataName name) {
  return kind.metadatas.OrEmpty().GetItemBaseMetadataByName(name);
}

// A kind without the entry counts as factor 0, so a missing Duration shows as 0 hours.
float FactorOf(const ItemBaseObj& kind, ItemMetadataName name) {
  const auto entry = Entry(kind, name);
  return entry ? entry->factor : 0;
}

int DurationHours(const ItemBaseObj& kind) { return TruncateToInt(FactorOf(kind, ItemMetadataName::Duration)); }

// Whole hours until the end, rounded up.
std::int64_t HoursUntil(std::int64_t end, std::int64_t now) { return (end - now + MS_PER_HOUR - 1) / MS_PER_HOUR; }

// Returns a copy, so a write to it does not reach the session; BeginUse goes to the wallet's own
// record for that.
AccountStatObj StatOrBlank() {
  const auto wallet = ZiboSessionHelper::GetAccountWallet();
  return wallet && wallet->AccountStat ? *wallet->AccountStat : AccountStatObj{};
}

void SetLook(const Handle<InlineBusyTarget>& busy, std::string_view label, bool interactable) {
  LobbyBusyButtonUtility::SetButtonLook(busy, interactable, OFF_ALPHA, std::string(label));
}

void AddToPopup(ObtainedController& popup, const ItemBaseObj& kind, ItemMetadataName name) {
  if (const auto entry = Entry(kind, name)) popup.SetItemMetadataObtained(*entry);
}

}  // namespace

void LabResearchController::PrepareBusyLooks() {
  for (Booster& booster : boosters) {
    booster.busy = LobbyBusyButtonUtility::Prepare(booster.card.activateButton, "...");
    booster.busy->busyAlpha = BUSY_ALPHA;
  }
  authCharmBusy_ = LobbyBusyButtonUtility::Prepare(authCharmCard.activateButton, "...");
  authCharmBusy_->busyAlpha = BUSY_ALPHA;
}

void LabResearchController::InitiateLabResearch() {
  // The chosen index is kept while the list is replaced; if it no longer fits, OfferedKind gives
  // null and the card goes blank.
  for (Booster& booster : boosters) booster.kinds = ZiboDatabaseHelper::GetItemBaseListByType(booster.type);
  authCharmItemBase_ = ZiboDatabaseHelper::GetItemBaseByType("AuthCharm");
  RefreshResearchStatus();
}

void LabResearchController::RefreshResearchStatus() {
  // The map comes before the cards, because Owned reads it. try_emplace keeps the first stack of a
  // kind: with stacks of 3 and 5, the card counts 3.
  accountItemsMap_.clear();
  for (const auto& item : ZiboSessionHelper::GetAccountItemsList()) {
    if (item) accountItemsMap_.try_emplace(item->accountItemItemBaseId, item);
  }
  for (Booster& booster : boosters) RefreshBoostStatus(booster);
  RefreshAuthCharmStatus();
}

void LabResearchController::DisplayLabResearch() {
  PlayClick();
  // A tonic bought while the lab was closed would otherwise show as none held.
  lobby->RefreshIfDirty(Scope::Forge);
  LobbyUiTransitionUtility::Show(labResearchPanel);
}

void LabResearchController::RefreshStatusAndDisplayLabResearch() {
  RefreshResearchStatus();
  DisplayLabResearch();
}

void LabResearchController::CloseLabResearch() {
  PlayClick();
  HideLabResearch();
}

void LabResearchController::HideLabResearch() { LobbyUiTransitionUtility::Hide(labResearchPanel); }

void LabResearchController::NextBoostItem(Family family) {
  PlayClick();
  Booster& booster = boosters[family];
  booster.index = NextCyclicIndex(booster.index, static_cast<int>(booster.kinds.size()));
  RefreshResearchStatus();
}

void LabResearchController::PrevBoostItem(Family family) {
  PlayClick();
  Booster& booster = boosters[family];
  booster.index = PrevCyclicIndex(booster.index, static_cast<int>(booster.kinds.size()));
  RefreshResearchStatus();
}

// Null when the list is empty or the index is out of range, so callers must test the result.
Ref<const ItemBaseObj> LabResearchController::OfferedKind(const Booster& booster) const {
  return booster.index >= 0 && booster.index < static_cast<int>(booster.kinds.size())
             ? booster.kinds[static_cast<std::size_t>(booster.index)]
             : nullptr;
}

Ref<AccountItemObj> LabResearchController::Owned(const Ref<const ItemBaseObj>& kind) const {
  if (!kind) return nullptr;
  const auto found = accountItemsMap_.find(kind->id);
  return found == accountItemsMap_.end() ? nullptr : found->second;
}

// The part that boosters and the charm share. A null kind clears the pictures and the name and
// shows a count of 0.
void LabResearchController::ShowKind(const Card& card, const Ref<const ItemBaseObj>& kind) {
  const auto owned = Owned(kind);
  card.itemCountText->SetText(FormatCount(owned ? owned->quantity : 0));
  card.itemBorderImage->SetPath(kind ? ZiboDatabaseHelper::GetItemRankSprite(kind->rank) : "");
  card.itemImage->SetPath(kind ? ResourceHelper::LoadItemSprite(kind) : "");
  card.itemNameText->SetText(kind ? kind->name : "");
}

void LabResearchController::RefreshBoostStatus(Booster& booster) {
  const Card& card = booster.card;
  const Ref<const ItemBaseObj> kind = OfferedKind(booster);
  ShowKind(card, kind);
  if (!kind) {
    card.factorText->SetText("");
    card.durationText->SetText("");
    card.activeEffect->SetActive(false);
    return SetLook(booster.busy, "ACTIVATE", false);
  }
  const AccountStatObj stat = StatOrBlank();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  const std::int64_t end = stat.*booster.endDate;
  const bool running = end > 0 && end > now;
  const float runningMultiplier = stat.*booster.multiplier;
  // Rounded up, so 90 minutes left shows as 2 hours; a boost that is not running gives 0.
  const std::int64_t left = running && HoursUntil(end, now) >= 1 ? HoursUntil(end, now) : 0;
  const int hours = DurationHours(*kind);
  const float multiplier = FactorOf(*kind, booster.multiplierName);

  // While another strength is running, both values appear, the running one first. The duration
  // below works likewise: 2 hours left and 12 offered give "2>12 Hours".
  card.factorText->SetText(running && runningMultiplier != multiplier
                               ? Format("{0:0%}>{1:0%}", runningMultiplier, multiplier)
                               : Format("{0:0%}", multiplier));
  card.durationText->SetText(running && left != hours ? Format("{0}>{1} Hours", left, hours)
                                                      : Format("{0} Hours", hours));
  const auto owned = Owned(kind);
  const int count = owned ? owned->quantity : 0;
  if (running) {
    booster.hasActivated = true;
    // Because left is rounded up, a 12-hour tonic counts as the same while more than 11 hours
    // remain, and its button stays off. At exactly 11 hours left is 11, and REPLACE appears if
    // another is held. The exact float comparison holds after a use here, as BeginUse stores the
    // very factor of the kind.
    const bool same = left == hours && multiplier == runningMultiplier;
    if (same || count <= 0) {
      SetLook(booster.busy, "ACTIVE", false);
    } else {
      SetLook(booster.busy, "REPLACE", true);
    }
  } else {
    SetLook(booster.busy, "ACTIVATE", count > 0);
  }
  card.activeEffect->SetActive(running);
}

void LabResearchController::RefreshAuthCharmStatus() {
  const Card& card = authCharmCard;
  ShowKind(card, authCharmItemBase_);
  const AccountStatObj stat = StatOrBlank();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  // The pass comes before the charm: it hides any running charm time and keeps the button off,
  // even with charms held.
  if (stat.autoBattlePremiumEnabled > 0) {
    // Both ends in UTC, so that the device's time zone does not shift the month.
    const std::int64_t monthEnd = DateUtil::ConvertDateTimeToUnixTimestamp(DateUtil::GetStartOfNextMonthUtc());
    // Rounded up to whole days: 36 hours before the month ends gives 2.
    const std::int64_t days = monthEnd > now ? (monthEnd - now + MS_PER_DAY - 1) / MS_PER_DAY : 0;
    card.durationText->SetText(Format("{0} Days", days));
    SetLook(authCharmBusy_, "PASS ACTIVE", false);
    card.activeEffect->SetActive(true);
    return;
  }
  const bool running = stat.autoBattleEndDate > 0 && stat.autoBattleEndDate > now;
  if (running) {
    card.durationText->SetText(Format("{0} Hours", HoursUntil(stat.autoBattleEndDate, now)));
  } else {
    card.durationText->SetText(Format("{0} Hours", authCharmItemBase_ ? DurationHours(*authCharmItemBase_) : 0));
  }
  const auto owned = Owned(authCharmItemBase_);
  // Unlike a booster, a running charm cannot be replaced, so held charms wait until it ends.
  if (running) {
    SetLook(authCharmBusy_, "ACTIVE", false);
  } else if (owned && owned->quantity > 0) {
    SetLook(authCharmBusy_, "ACTIVATE", true);
  } else {
    SetLook(authCharmBusy_, "INACTIVE", false);
  }
  card.activeEffect->SetActive(running);
}

void LabResearchController::InitiateActivateBoost(Family family) {
  PlayClick();
  if (boosters[family].hasActivated) {
    lobby->confirmationController->GetConfirmation({this, [this, family] { ActivateBoost(family); }});
  } else {
    ActivateBoost(family);
  }
}

// Takes the kind offered at this moment, which after a confirmation is the moment of the answer,
// not of the press.
void LabResearchController::ActivateBoost(Family family) {
  BeginUse(OfferedKind(boosters[family]), boosters[family].busy, family);
}

void LabResearchController::ActivateAuthCharm() {
  PlayClick();
  BeginUse(authCharmItemBase_, authCharmBusy_, FAMILY_COUNT);
}

// `family` is FAMILY_COUNT for the charm.
void LabResearchController::BeginUse(const Ref<const ItemBaseObj>& kind, const Handle<InlineBusyTarget>& busy,
                                     Family family) {
  const Ref<AccountItemObj> item = Owned(kind);
  if (!item || !kind) return;
  const std::string itemId = item->id;
  // Points into the controller's own fixed array, so the address holds for as long as the
  // controller does. The charm has no entry there and gives null.
  const Booster* booster = family < FAMILY_COUNT ? &boosters[family] : nullptr;
  const ItemMetadataName shown = booster ? booster->multiplierName : ItemMetadataName::Battle;

  // The three boosters and the charm share one request key. The click is left out because the
  // press has already played it.
  ServerAction(*lobby, this, LabResearchRequestKey, &APIHelper::useItemResponse)
      .Touches(Scope::Header | Scope::Quests | Scope::Items | Scope::Forge)
      .WithoutClick()
      .Busy(busy)
      .Call([itemId](const Callback& done) {
        APIHelper::UseItem(ZiboSessionHelper::GetAccountWalletId(), itemId, 1, done);
      })
      .Then([itemId, kind, booster](const GenericItemResponse& reply) {
        LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
        // The reply is applied without items, so the used one is taken off here; otherwise the
        // count would stay too high until the items are loaded again.
        ZiboSessionHelper::ReduceAccountItemQuantityByAccountItemId(itemId, 1);
        const auto wallet = ZiboSessionHelper::GetAccountWallet();
        if (!wallet || !wallet->AccountStat) return;
        AccountStatObj& stat = *wallet->AccountStat;
        const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
        // The hours are widened before the product: 600 hours are 2,160,000,000 ms, more than a
        // 32-bit int holds.
        const std::int64_t length = std::int64_t{DurationHours(*kind)} * MS_PER_HOUR;
        if (booster) {
          // Without this entry the old multiplier stays, while the dates below still change.
          if (const auto multiplier = Entry(*kind, booster->multiplierName))
            stat.*booster->multiplier = multiplier->factor;
          stat.*booster->startDate = now;
          // The new time replaces what was left instead of adding to it: a 12-hour tonic used with
          // 5 hours left ends 12 hours from now.
          stat.*booster->endDate = now + length;
        } else {
          stat.autoBattleEnabled = 1;
          stat.autoBattleStartDate = now;
          stat.autoBattleEndDate = now + length;
        }
      })
      .Success([this, kind, shown] {
        ObtainedController& popup = *lobby->obtainedController;
        popup.ResetObtainedList();
        popup.SetTitle("ACTIVATED");
        AddToPopup(popup, *kind, shown);
        AddToPopup(popup, *kind, ItemMetadataName::Duration);
        popup.DisplayObtainedPanel();
      })
      .CloseKey()
      .Show([this] {
        // This panel is drawn at once. Forge is marked dirty instead of refreshed, and
        // RefreshIfDirty in DisplayLabResearch asks for that scope at the next opening.
        RefreshResearchStatus();
        lobby->RefreshUi(Scope::Header | Scope::Quests | Scope::Items);
        lobby->MarkDirty(Scope::Forge);
      })
      .OnFailure([this] { RefreshResearchStatus(); })
      .Run();
}

}  // namespace wendle
