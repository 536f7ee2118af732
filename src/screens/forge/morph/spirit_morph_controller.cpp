/*
 * Holds the choice of creature, part and scroll as three indices and draws the panel from them. A
 * new creature or part redraws the part cells, refills scrollList_ with the scrolls that fit the
 * part's type, and then draws the chosen scroll; that order matters, since the scroll view reads
 * the list just built. Drawing the scroll also refreshes the extraction card, so both follow the
 * same part. A confirmed morph goes out through ServerAction, which patches the session cache and
 * the held creature before the popup and the redraw.
 */
#include "screens/forge/morph/spirit_morph_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
#include "screens/forge/morph/morph_extraction_controller.h"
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
constexpr float OFF_ALPHA = 0.8f;

// An id of nothing but spaces counts as no morph.
bool IsMorphed(const Part& part) { return !Trim(part.morphPartId).empty(); }

// The id comes from the scroll's "Part" metadata; a scroll without that entry gives an empty
// string.
std::string TaughtPartId(const AccountItemObj& scroll) {
  const auto entry = scroll.ItemMetadatas.OrEmpty().GetMetadataByName("Part");
  return entry ? entry->value : std::string();
}

// Null when the scroll names no part, so the catalogue is not asked for an empty id.
Ref<const PartBase> TaughtPart(const AccountItemObj& scroll) {
  const std::string partId = TaughtPartId(scroll);
  return partId.empty() ? nullptr : ZiboDatabaseHelper::GetPartBase(partId);
}

int AllowedMorphs(const Zibo& zibo) { return ZiboDatabaseHelper::GetMorphPartCount(zibo.spiritGrade, zibo.tier); }

// An affinity outside these three gives an empty path, which RefreshZiboDisplay tests before it
// sets the picture.
std::string AffinitySprite(ZiboGemType affinity) {
  switch (affinity) {
    case ZiboGemType::Moon: return ResourceHelper::LoadGemSprite("Moon");
    case ZiboGemType::Sun: return ResourceHelper::LoadGemSprite("Sun");
    case ZiboGemType::Star: return ResourceHelper::LoadGemSprite("Star");
    default: return {};
  }
}

}  // namespace

// morphButton has to be set before this runs. The handle made here serves both SetMorphLook and
// the busy state of the morph request.
void SpiritMorphController::PrepareBusyLooks() {
  morphBusy_ = LobbyBusyButtonUtility::Prepare(morphButton, "...");
  morphBusy_->busyAlpha = BUSY_ALPHA;
}

Ref<Zibo> SpiritMorphController::SelectedZibo() const { return RosterAt(ziboList_, ziboIndex_); }

// The bound is the creature's own part list, not PART_COUNT, so a creature with four parts gives
// null for index 4 or 5.
Ref<Part> SpiritMorphController::SelectedPart() const {
  const Ref<Zibo> zibo = SelectedZibo();
  if (!zibo || partIndex_ < 0 || partIndex_ >= static_cast<int>(zibo->parts.size())) return nullptr;
  return zibo->parts[static_cast<std::size_t>(partIndex_)];
}

// Starts over at the first creature and its first part. ReloadZiboFromSession is the counterpart
// that keeps the choice.
void SpiritMorphController::InitializeSpiritMorphZibos() {
  ziboList_ = StationRoster();
  ziboIndex_ = 0;
  partIndex_ = 0;
  RefreshZiboDisplay();
  InitializeScrollList();
  RefreshScrollDisplay();
}

void SpiritMorphController::DisplaySpiritMorphPanel() {
  PlayClick();
  // A scroll bought or crafted while the panel was closed would otherwise be missing.
  lobby->RefreshIfDirty(Scope::Forge);
  // Drawn at each opening, whatever the dirty check above finds.
  if (extractionController) extractionController->Refresh();
  LobbyUiTransitionUtility::Show(spiritMorphPanel);
}

void SpiritMorphController::CloseSpiritMorphPanel() {
  PlayClick();
  HideSpiritMorphPanel();
}

// Has no click sound, because the lobby's Hide() comes here too; CloseSpiritMorphPanel adds the
// click for the button.
void SpiritMorphController::HideSpiritMorphPanel() { LobbyUiTransitionUtility::Hide(spiritMorphPanel); }

// partIndex_ stays as it is, so stepping through the creatures keeps showing the same slot. The
// scrolls still have to be gathered again, as the list is built for the selected part.
void SpiritMorphController::PrevZibo() {
  PlayClick();
  ziboIndex_ = PrevCyclicIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  RefreshZiboDisplay();
  InitializeScrollList();
  RefreshScrollDisplay();
}

void SpiritMorphController::NextZibo() {
  PlayClick();
  ziboIndex_ = NextCyclicIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  RefreshZiboDisplay();
  InitializeScrollList();
  RefreshScrollDisplay();
}

void SpiritMorphController::SelectPart(int index) {
  PlayClick();
  // Keeps the index within the six cells. The creature may still have fewer parts, in which case
  // SelectedPart gives null and the panel shows no scrolls.
  if (index < 0 || index >= PART_COUNT) return;
  partIndex_ = index;
  RefreshPartDisplay();
  InitializeScrollList();
  RefreshScrollDisplay();
}

// The part is unchanged, so the list stands and the index alone moves.
void SpiritMorphController::PrevScroll() {
  PlayClick();
  scrollIndex_ = PrevCyclicIndex(scrollIndex_, static_cast<int>(scrollList_.size()));
  RefreshScrollDisplay();
}

void SpiritMorphController::NextScroll() {
  PlayClick();
  scrollIndex_ = NextCyclicIndex(scrollIndex_, static_cast<int>(scrollList_.size()));
  RefreshScrollDisplay();
}

void SpiritMorphController::DisplayZiboDetail() {
  if (const Ref<Zibo> zibo = SelectedZibo()) lobby->hooks.openZiboDetail(zibo->id);
}

void SpiritMorphController::RefreshZiboDisplay() {
  const Ref<Zibo> zibo = SelectedZibo();
  stand.Show(zibo);
  if (zibo) {
    const std::string affinity = AffinitySprite(zibo->ziboBase.OrEmpty().baseAffinity);
    if (!affinity.empty()) affinityImage->SetPath(affinity);
    // With 3 allowed and 1 part morphed the label counts 1 of 3; with 0 allowed it reads "No
    // Morph" instead of a count.
    const int allowed = AllowedMorphs(*zibo);
    morphCountText->SetText(allowed <= 0 ? std::string("No Morph")
                                         : FormatCountOf(ZiboDatabaseHelper::GetZiboMorphedPartCount(*zibo), allowed));
  } else {
    morphCountText->SetText("");
  }
  affinityImage->GetNode().SetActive(static_cast<bool>(zibo));
  RefreshPartDisplay();
}

void SpiritMorphController::RefreshPartDisplay() {
  const Ref<Zibo> zibo = SelectedZibo();
  // Goes over all six cells even with no creature selected, so that the levels and pictures of the
  // last one are cleared.
  for (int index = 0; index < PART_COUNT; ++index) {
    const PartView& view = parts[static_cast<std::size_t>(index)];
    const Ref<Part> part =
        zibo && index < static_cast<int>(zibo->parts.size()) ? zibo->parts[static_cast<std::size_t>(index)] : nullptr;
    view.selectedMarker->SetActive(index == partIndex_);
    view.scrollOff->SetActive(false);
    if (!part) {
      view.levelText->SetText("");
      view.partImage->SetPath("");
      view.morphEffect->SetActive(false);
      view.scrollOn->SetActive(false);
      continue;
    }
    // A part without a catalogue entry still shows its level, with the None gem and an empty
    // picture.
    const ZiboClass partClass = part->partBase ? part->partBase->partClass : ZiboClass::None;
    const std::string classGem = ZiboDatabaseHelper::GetPartGemSprite(partClass);
    const std::string noGem = ZiboDatabaseHelper::GetPartGemSprite(ZiboClass::None);
    view.levelText->SetText("Lv " + FormatNumber(part->level));
    view.partImage->SetPath(part->partBase ? part->partBase->image : "");
    // The first gem has the class colour at any evolution level, the second from level 2 and the
    // third from level 3. A part at level 2 thus shows two class gems and one None gem.
    view.gems[0]->SetPath(classGem);
    view.gems[1]->SetPath(part->evoLevel >= 2 ? classGem : noGem);
    view.gems[2]->SetPath(part->evoLevel >= 3 ? classGem : noGem);
    view.morphEffect->SetActive(IsMorphed(*part));
    view.scrollOn->SetActive(IsMorphed(*part));
  }
}

// Index and list are reset before the part is checked, so without a part the list is left empty
// and RefreshScrollDisplay takes its "NO SCROLLS" branch.
void SpiritMorphController::InitializeScrollList() {
  scrollIndex_ = 0;
  scrollList_.clear();
  const Ref<Part> part = SelectedPart();
  if (!part) return;
  for (const auto& scroll : ZiboSessionHelper::GetScrollList()) {
    // A scroll spent to nothing stays in the cache until the next reload.
    if (!scroll || scroll->quantity <= 0) continue;
    // A scroll whose part is not in the catalogue is left out. The names are compared in lower
    // case, because one side is an enum name and the other a string stored on the part.
    const auto taught = TaughtPart(*scroll);
    if (taught && ToLower(EnumName(taught->partType)) == ToLower(part->type)) scrollList_.push_back(scroll);
  }
}

// Chooses between the empty notice and the scroll view, then sets the morph button to match. It
// reads scrollList_ as InitializeScrollList left it.
void SpiritMorphController::RefreshScrollDisplay() {
  const Ref<Zibo> zibo = SelectedZibo();
  const Ref<Part> part = SelectedPart();
  manageRoot->SetActive(true);
  if (scrollList_.empty() || !zibo || !part) {
    SetMorphLook("NO SCROLLS", false);
    skillPreviewRoot->SetActive(false);
    noScrollRoot->SetActive(true);
    scrollSelectionRoot->SetActive(false);
    partStatRoot->SetActive(false);
  } else {
    // Must come before the list is indexed on the next line.
    scrollIndex_ = ClampIndex(scrollIndex_, static_cast<int>(scrollList_.size()));
    const AccountItemObj& scroll = *scrollList_[static_cast<std::size_t>(scrollIndex_)];
    const auto taught = TaughtPart(scroll);
    // The preview uses the level of the part that would receive the skill, since the scroll brings
    // no level of its own here.
    const auto skill = taught ? ZiboDatabaseHelper::GetZiboSkillBase(taught, part->level) : nullptr;
    skillPreviewRoot->SetActive(static_cast<bool>(skill));
    skillPreview.Show(taught, skill);
    skillLevelText->SetText("Lv " + FormatNumber(part->level));
    const auto kind = scroll.ItemBase ? ZiboDatabaseHelper::GetItemBaseByName(scroll.ItemBase->name) : nullptr;
    scrollImage->SetPath(kind ? ResourceHelper::LoadItemSprite(kind) : "");
    scrollCounterText->SetText(FormatCountOf(scrollIndex_ + 1, scrollList_.size()));

    // With 2 allowed and 1 morphed, any part may take the scroll. With 2 of 2, just a part that
    // already carries a morph may, as replacing it leaves the count at 2. With 3 of 2, none may. A
    // scroll on sale is ruled out before the counts are looked at.
    const int morphed = ZiboDatabaseHelper::GetZiboMorphedPartCount(*zibo);
    const int allowed = AllowedMorphs(*zibo);
    if (scroll.IsOnSale()) {
      SetMorphLook("ON SALE", false);
    } else if (morphed <= allowed && (morphed < allowed || IsMorphed(*part))) {
      SetMorphLook("MORPH", true);
    } else {
      SetMorphLook(allowed <= 0 ? "NO MORPH" : "MAXED", false);
    }
    noScrollRoot->SetActive(false);
    scrollSelectionRoot->SetActive(true);
    partStatRoot->SetActive(true);
  }
  // Both branches end here, so the card is redrawn after a change of creature, part or scroll.
  if (extractionController) extractionController->Refresh();
}

void SpiritMorphController::SetMorphLook(std::string_view label, bool interactable) {
  LobbyBusyButtonUtility::SetButtonLook(morphBusy_, interactable, OFF_ALPHA, std::string(label));
}

void SpiritMorphController::InitiateMorphPart() {
  const Ref<Zibo> zibo = SelectedZibo();
  const Ref<Part> part = SelectedPart();
  // Guards the indexing below: the list is empty when no scroll fits the part.
  if (!zibo || !part || scrollIndex_ < 0 || scrollIndex_ >= static_cast<int>(scrollList_.size())) return;
  // The yes acts on the creature, part and scroll that the question was about.
  MorphPart(zibo, scrollList_[static_cast<std::size_t>(scrollIndex_)], partIndex_);
}

// The references are held by value in the request's steps, so a change of selection while it runs
// doesn't alter its target. The caller has already checked that the part at partIndex exists.
void SpiritMorphController::MorphPart(const Ref<Zibo>& zibo, const Ref<AccountItemObj>& scroll, int partIndex) {
  const Ref<Part> part = zibo->parts.at(static_cast<std::size_t>(partIndex));
  const std::string question = IsMorphed(*part) ? "Confirm Replace Morph?" : "Confirm Morph?";
  // Part id and catalogue entry are read up front, because the later steps spend the scroll and
  // may remove it from the cache.
  const std::string partId = TaughtPartId(*scroll);
  const auto taught = TaughtPart(*scroll);
  const MorphPartRequest request{
      {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .ziboId = zibo->id, .accountItemId = scroll->id}};
  Node* effect = stand.effect;
  const auto hideEffect = [effect] { effect->SetActive(false); };

  // The key has the same text as MorphExtractionController::RequestKey, so morphing and extracting
  // go under one key. hideEffect is given to both a Show step and the failure step, so the effect
  // lit in Call is put out on either outcome.
  ServerAction(*lobby, this, SpiritMorphRequestKey, &APIHelper::morphPartResponse)
      .Touches(Scope::Header | Scope::Items | Scope::Forge | Scope::Team)
      .Confirm(question)
      .Busy(morphBusy_)
      .Call([effect, request](const Callback& done) {
        effect->SetActive(true);
        APIHelper::MorphPart(request, done);
      })
      .Show(hideEffect)
      .Then([zibo, scroll, partId, taught, partIndex] {
        // The cache finds the slot by the name of the part type, while the held creature below is
        // patched by index.
        const std::string position = taught ? EnumName(taught->partType) : std::string();
        ZiboSessionHelper::UpdateZiboMorphIdInList(zibo->id, position, partId);
        // The held creature is written as well, since it may no longer be the object the cache
        // has. The size is tested again before indexing.
        if (partIndex < static_cast<int>(zibo->parts.size())) {
          zibo->parts[static_cast<std::size_t>(partIndex)]->morphPartId = partId;
        }
        // The quantity has to drop before it is tested: a stack of 1 falls to 0 and is removed, a
        // stack of 3 stays with 2.
        ZiboSessionHelper::ReduceAccountItemQuantityByAccountItemId(scroll->id, 1);
        // A spent scroll is no longer held, as on the server.
        const Ref<AccountItemObj> left = ZiboSessionHelper::GetAccountItemById(scroll->id);
        if (left && left->quantity <= 0) ZiboSessionHelper::RemoveAccountItemFromAccountItemList(scroll->id);
      })
      .Success([this, ziboId = zibo->id, name = taught ? taught->partName : partId] {
        // Read again by id, so the popup shows the creature as the cache now has it; if it is no
        // longer there, no popup opens.
        const Ref<Zibo> morphed = ZiboSessionHelper::GetZiboById(ziboId);
        if (!morphed) return;
        ObtainedController& popup = *lobby->obtainedController;
        popup.ResetObtainedList();
        popup.SetTitle("PART MORPHED");
        popup.SetZiboLevelObtained(morphed, name);
        popup.DisplayObtainedPanel();
      })
      .CloseKey()
      .Show([this] {
        lobby->RefreshZiboData();
        lobby->RefreshUi(Scope::Header | Scope::Items);
        // The forge is marked here instead of redrawn; DisplaySpiritMorphPanel asks RefreshIfDirty
        // for this scope when the panel opens.
        lobby->MarkDirty(Scope::Forge);
      })
      .OnFailure(hideEffect)
      .Run();
}

// The second call counts when the roster is empty, because ReloadZiboFromSession then returns
// before it reaches the card.
void SpiritMorphController::Refresh() {
  ReloadZiboFromSession();
  if (extractionController) extractionController->Refresh();
}

// Finds the chosen creature and part again by id, since their places may have shifted in the new
// roster. Both ids must be read before ziboList_ is replaced.
void SpiritMorphController::ReloadZiboFromSession() {
  const Ref<Zibo> previous = SelectedZibo();
  const Ref<Part> previousPart = SelectedPart();
  const std::string ziboId = previous ? previous->id : std::string();
  const std::string partId = previousPart ? previousPart->id : std::string();
  ziboList_ = StationRoster();
  if (ziboList_.empty()) return;
  const auto found = std::ranges::find_if(ziboList_, [&](const auto& zibo) { return zibo && zibo->id == ziboId; });
  // If the creature has left the roster, the old index is kept within the new list, so a neighbour
  // is selected.
  ziboIndex_ = found != ziboList_.end() ? static_cast<int>(found - ziboList_.begin())
                                        : ClampIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  const Ref<Zibo> zibo = SelectedZibo();
  // Fallback for a part whose id is not found: the same slot as before, kept within 0 to 5.
  int partIndex = std::clamp(partIndex_, 0, PART_COUNT - 1);
  if (zibo) {
    for (std::size_t index = 0; index < zibo->parts.size(); ++index) {
      if (zibo->parts[index] && zibo->parts[index]->id == partId) partIndex = static_cast<int>(index);
    }
  }
  partIndex_ = partIndex;
  RefreshZiboDisplay();
  InitializeScrollList();
  RefreshScrollDisplay();
}

}  // namespace wendle
