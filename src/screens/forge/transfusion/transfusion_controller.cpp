/*
 * Runs the transfusion panel, where two creatures and a crystal are chosen and a transfer of
 * experience between them is requested, with spirit stones paid or returned for the difference in
 * spirit. The choice is held twice, as roster indexes and as creature references, and RereadRoster
 * brings the two back in step whenever the roster may have changed. Redraws of the whole panel go
 * through RefreshTransfusionPanel; a change of crystal redraws just the crystal, the stones and
 * the button. TransferExp patches the session cache from the reply and leaves the redraw to the
 * lobby.
 */
#include "screens/forge/transfusion/transfusion_controller.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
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

// A crystal serves creatures up to this level. One without a "Level" entry serves none.
int CrystalLevel(const ItemBaseObj& crystal) {
  const auto level = crystal.metadatas.OrEmpty().GetItemBaseMetadataByName(ItemMetadataName::Level);
  return level ? TruncateToInt(level->factor) : -1;
}

int Held(const ItemBaseObj& kind) { return ZiboSessionHelper::GetAccountItemQuantityByItemBaseId(kind.id); }
int HeldStones() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::SpiritStone); }

// The sign tells who pays: 5 means that the transfer costs 5 stones, -3 that 3 come back, and 0
// that no stones move. The display and the cache patch in TransferExp both rely on this.
int StoneDifference(const Zibo& from, const Zibo& to) {
  return ZiboDatabaseHelper::GetDeltaSpiritStone(from.spiritGrade, to.spiritGrade, from.tier, to.tier);
}

std::string LevelChange(int before, int after) { return "Lv " + FormatNumber(before) + " >> " + FormatNumber(after); }

}  // namespace

void TransfusionController::PrepareBusyLooks() {
  transfuseBusy_ = LobbyBusyButtonUtility::Prepare(transfuseButton, "...");
  transfuseBusy_->busyAlpha = BUSY_ALPHA;
}

// Null when the list is empty or the index lies outside it. Callers take that as no crystal: the
// display is blanked and no transfer is sent.
Ref<const ItemBaseObj> TransfusionController::ChosenCrystal() const {
  const int index = selectedTransCrystalIndex_;
  return index >= 0 && index < static_cast<int>(transCrystalList_.size())
             ? transCrystalList_[static_cast<std::size_t>(index)]
             : nullptr;
}

void TransfusionController::InitiateTranfusion() {
  ziboList_ = StationRoster();
  fromIndex_ = 0;
  toIndex_ = 1;
  fromZibo_ = RosterAt(ziboList_, fromIndex_);
  toZibo_ = RosterAt(ziboList_, toIndex_);
  transCrystalList_ = ZiboDatabaseHelper::GetItemBaseListByType(ItemBaseType::TransCrystal);
  // Needs the creatures and the crystal list set above, and must precede the refresh, which draws
  // the crystal at the chosen index.
  ChooseTransCrystal();
  RefreshTransfusionPanel();
}

void TransfusionController::RefreshTransfusionPanel() {
  // Comes first, so that the stands, the stone price and the button are all drawn from the same
  // records.
  RereadRoster();
  fromStand.Show(fromZibo_);
  toStand.Show(toZibo_);
  RefreshCrystalAndButton();
}

// A load of the account replaces every creature's record, and a change made elsewhere patches the records that the
// cache holds now: the panel keeps the creatures that the player chose, by id, as the cache now holds them.
void TransfusionController::RereadRoster() {
  // Moves an index to where the chosen creature now stands: if a new one was put ahead of it,
  // index 2 becomes 3. With nothing chosen, or the creature gone from the roster, the index stays
  // and the side takes whatever RosterAt gives for it.
  const auto reread = [this](int& index, const Ref<Zibo>& chosen) {
    if (!chosen) return;
    const auto found = std::ranges::find_if(ziboList_, [&](const Ref<Zibo>& zibo) { return zibo->id == chosen->id; });
    if (found != ziboList_.end()) index = static_cast<int>(found - ziboList_.begin());
  };
  ziboList_ = StationRoster();
  reread(fromIndex_, fromZibo_);
  reread(toIndex_, toZibo_);
  fromZibo_ = RosterAt(ziboList_, fromIndex_);
  // The indexes can meet when a creature leaves. With from at 1 and to at 2, losing the first
  // moves the second to 1 while from stays at 1; the receiving side is then emptied, so that a
  // creature is not paired with itself.
  toZibo_ = fromIndex_ == toIndex_ ? nullptr : RosterAt(ziboList_, toIndex_);
}

void TransfusionController::DisplayTransfusion() {
  PlayClick();
  // A crystal bought while the panel was closed would otherwise show as none held.
  lobby->RefreshIfDirty(Scope::Forge);
  LobbyUiTransitionUtility::Show(transfusionPanel);
}

void TransfusionController::InitiateAndDisplayTranfusion() {
  InitiateTranfusion();
  DisplayTransfusion();
}

void TransfusionController::CloseTransfusion() {
  PlayClick();
  HideTransfusion();
}

void TransfusionController::HideTransfusion() { LobbyUiTransitionUtility::Hide(transfusionPanel); }

// The side argument has to be fromIndex_ or toIndex_ itself, since the creatures are read back
// from those fields. A step that lands on the other side's creature goes one further: of four
// creatures, from 1 with the other at 2, the next is 3. With two creatures, the side ends where it
// began.
void TransfusionController::StepSide(int& side, int other, int direction) {
  PlayClick();
  const int count = static_cast<int>(ziboList_.size());
  const auto step = [&](int index) {
    return direction < 0 ? PrevCyclicIndex(index, count) : NextCyclicIndex(index, count);
  };
  side = step(side);
  // With a single creature both sides would be the same one: the other side then stays empty.
  if (side == other) side = step(side);
  // The references must follow the indexes before the refresh. RereadRoster searches by the ids
  // they hold, so stale ones would put the indexes back and undo the step.
  fromZibo_ = RosterAt(ziboList_, fromIndex_);
  toZibo_ = fromIndex_ == toIndex_ ? nullptr : RosterAt(ziboList_, toIndex_);
  ChooseTransCrystal();
  RefreshTransfusionPanel();
}

void TransfusionController::PrevTransCrystal() {
  PlayClick();
  // The player may pick a crystal other than the suggested one. The pick holds until
  // ChooseTransCrystal runs again, after a step of either creature, a transfer or a new start.
  selectedTransCrystalIndex_ = PrevCyclicIndex(selectedTransCrystalIndex_, static_cast<int>(transCrystalList_.size()));
  RefreshCrystalAndButton();
}

void TransfusionController::NextTransCrystal() {
  PlayClick();
  selectedTransCrystalIndex_ = NextCyclicIndex(selectedTransCrystalIndex_, static_cast<int>(transCrystalList_.size()));
  RefreshCrystalAndButton();
}

void TransfusionController::DisplayFromZiboDetail() {
  if (fromZibo_) lobby->hooks.openZiboDetail(fromZibo_->id);
}

void TransfusionController::DisplayToZiboDetail() {
  if (toZibo_) lobby->hooks.openZiboDetail(toZibo_->id);
}

// The first crystal that serves both creatures and is held; else the last that serves them; else the choice stays.
void TransfusionController::ChooseTransCrystal() {
  if (fromZibo_ && toZibo_) {
    // For levels 12 and 30 and crystals of 20, 40 and 50, the first is passed over. The 40 is
    // taken if held; otherwise the 50 is, held or not. Once either creature has a spirit grade,
    // the crystal must also reach the top level, so with a top of 50 just the last would serve.
    const int highest = std::max(fromZibo_->level, toZibo_->level);
    const bool spirited = fromZibo_->spiritGrade > 0 || toZibo_->spiritGrade > 0;
    for (std::size_t index = 0; index < transCrystalList_.size(); ++index) {
      const ItemBaseObj& crystal = *transCrystalList_[index];
      const int level = CrystalLevel(crystal);
      if (level < highest || (spirited && level < ZiboDatabaseHelper::GetMaxLevel())) continue;
      // Set before the stock is looked at: this leaves the last serving crystal selected when none
      // of them is held.
      selectedTransCrystalIndex_ = static_cast<int>(index);
      if (Held(crystal) > 0) break;
    }
  }
  // Runs even when a side is empty, because the list may have been loaded anew with fewer crystals
  // than the old index allows for.
  selectedTransCrystalIndex_ = ClampIndex(selectedTransCrystalIndex_, static_cast<int>(transCrystalList_.size()));
}

void TransfusionController::RefreshCrystalAndButton() {
  const Ref<const ItemBaseObj> crystal = ChosenCrystal();
  // Hidden first, since a crystal with fewer entries than the one before would otherwise leave old
  // rows standing.
  statRows.HideAll();
  int held = 0;
  if (crystal) {
    transCrystalImage->SetPath(ResourceHelper::LoadItemSprite(crystal));
    transCrystalBorderImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(crystal->rank));
    transCrystalNameText->SetText(crystal->name);
    const auto& entries = crystal->metadatas.OrEmpty().items;
    // Bounded by the rows as well as by the entries: six entries on four rows show the first four.
    const int shown = entries ? std::min(statRows.Count(), static_cast<int>(entries->size())) : 0;
    for (int index = 0; index < shown; ++index) {
      const ItemBaseMetadataObj& entry = (*entries)[static_cast<std::size_t>(index)].OrEmpty();
      statRows.At(index)->Show(ResourceHelper::LoadStatSprite(entry.imageUrl), entry.name, entry.value);
    }
    held = Held(*crystal);
  } else {
    transCrystalImage->SetPath("");
    transCrystalBorderImage->SetPath("");
    transCrystalNameText->SetText("");
  }
  transCrystalCountText->SetText(FormatCount(held));

  // Stays true unless stones are owed, as a pair without spirit, or one that gets stones back, has
  // nothing to pay.
  bool stonesEnough = true;
  int difference = 0;
  if (fromZibo_ && toZibo_ && (fromZibo_->spiritGrade > 0 || toZibo_->spiritGrade > 0)) {
    difference = StoneDifference(*fromZibo_, *toZibo_);
    const int stones = HeldStones();
    if (difference > 0) {
      spiritStoneText->SetText(FormatCountOf(stones, difference));
      stonesEnough = stones >= difference;
    } else if (difference < 0) {
      spiritStoneText->SetText("+" + FormatCount(-difference));
    }
  }
  // Hidden at zero, which also keeps out of sight the text left there by an earlier pair.
  spiritStonePanel->SetActive(difference != 0);
  SetTransfuseLook(stonesEnough && held > 0 && fromZibo_ && toZibo_);
}

void TransfusionController::SetTransfuseLook(bool enabled) {
  LobbyBusyButtonUtility::SetButtonLook(transfuseBusy_, enabled, OFF_ALPHA, std::string(DefaultTransfuseButtonLabel));
}

void TransfusionController::TransferExp() {
  // What the press is for is what the cache holds now, whatever has reloaded since the panel last drew.
  RereadRoster();
  const Ref<const ItemBaseObj> crystal = ChosenCrystal();
  const Ref<Zibo> from = fromZibo_;
  const Ref<Zibo> to = toZibo_;
  if (!crystal || !from || !to) return;
  // What the request was for, kept for its reply: the cached creatures change under it.
  const int difference = StoneDifference(*from, *to);
  const Transfused levels{.fromId = from->id, .toId = to->id, .fromLevel = from->level, .toLevel = to->level};
  const TransferExpRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                    .fromZiboId = from->id,
                                    .toZiboId = to->id,
                                    .itemBaseId = crystal->id}};
  Node* fromEffect = fromStand.effect;
  Node* toEffect = toStand.effect;
  const auto hideEffects = [fromEffect, toEffect] {
    fromEffect->SetActive(false);
    toEffect->SetActive(false);
  };
  // The stones that a new stack returned, which only the reply tells.
  const auto obtained = std::make_shared<std::vector<Ref<AccountItemObj>>>();

  // Then fills the shared obtained list and Success reads it. If no reply has filled it, the list
  // is empty and the popup shows the levels alone.
  ServerAction(*lobby, this, TransfusionRequestKey, &APIHelper::transferExpResponse)
      .Touches(Scope::Header | Scope::Items | Scope::Forge | Scope::Team)
      .WithoutClick()
      .Busy(transfuseBusy_)
      .Call([fromEffect, toEffect, request](const Callback& done) {
        fromEffect->SetActive(true);
        toEffect->SetActive(true);
        APIHelper::TransferExp(request, done);
      })
      .RequireData()
      .Show(hideEffects)
      .Then([crystal, difference, obtained](const TransferExpResponse& reply) {
        // The dereference relies on RequireData earlier in the chain.
        const TransferExpResponseData& data = *reply.data;
        // Either creature's progress may be absent from the reply; its cached record is then left
        // as it is.
        if (data.fromZiboExtData) ZiboSessionHelper::UpdateZiboInList(data.fromZiboExtData);
        if (data.toZiboExtData) ZiboSessionHelper::UpdateZiboInList(data.toZiboExtData);
        ZiboSessionHelper::ReduceAccountItemQuantityByItemBase(crystal, 1);
        if (difference > 0) ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritStone, difference);
        if (difference < 0) ZiboSessionHelper::AddAccountItemQuantityByType("SpiritStone", -difference);
        if (!data.obtainedItems.empty()) ZiboSessionHelper::AddAccountItemQuantity(data.obtainedItems);
        *obtained = data.obtainedItems;
      })
      .Success([this, levels, obtained] { ShowTransfused(levels, *obtained); })
      .CloseKey()
      // The crystal that suits the new levels is chosen; the refresh of what the panel draws shows it.
      .Show([this] {
        ChooseTransCrystal();
        lobby->RefreshZiboData();
        lobby->RefreshUi(Scope::Header | Scope::Items);
        lobby->MarkDirty(Scope::Forge);
      })
      .OnFailure(hideEffects)
      .Run();
}

// The levels after are the cache's, which a reply's progress or a reload of the account has brought.
void TransfusionController::ShowTransfused(const Transfused& levels, const std::vector<Ref<AccountItemObj>>& obtained) {
  ObtainedController& popup = *lobby->obtainedController;
  popup.ResetObtainedList();
  popup.SetTitle("TRANSFUSED");
  // The giving creature is listed first. Each is found by id, and one that the cache no longer
  // holds gets no line.
  for (const auto& [id, before] :
       {std::pair{levels.fromId, levels.fromLevel}, std::pair{levels.toId, levels.toLevel}}) {
    const Ref<Zibo> now = ZiboSessionHelper::GetZiboById(id);
    if (now) popup.SetZiboLevelObtained(now, LevelChange(before, now->level));
  }
  for (const auto& item : obtained) {
    // Null entries and those with no quantity are left out of the popup.
    if (item && item->quantity > 0) popup.SetItemsObtained(item->ItemBase, item->quantity);
  }
  popup.DisplayObtainedPanel();
}

}  // namespace wendle
