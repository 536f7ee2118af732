/*
 * Previews and carries out the extraction of the selected part's morph into a scroll, at the cost
 * of spirit scrolls and shards. Refresh derives the preview, the costs and the reason for a
 * refusal from the session and the catalogue, and CanExtract reads that result. A tap runs
 * InitiateExtraction, which stores the request and asks for confirmation; Submit then sends it.
 * The flags confirming_ and submitting_ keep a second attempt out from the tap until the account
 * has been loaded again or the request has failed.
 */
#include "screens/forge/morph/morph_extraction_controller.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "api/api_helper.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/morph_extraction_helper.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/morph/spirit_morph_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

constexpr float OFF_ALPHA = 0.55f;
// These texts are also the keys by which ButtonLabel picks the caption, so compare against the
// constants and not against copies of the wording.
constexpr auto NO_SCROLL = "Matching scroll unavailable";
constexpr auto NEED_SCROLL = "Requires 1 Spirit Scroll";
constexpr auto NEED_SHARDS = "Insufficient Shards";

// Spirit scrolls on sale are not the player's to spend.
int SpendableSpiritScrolls() {
  int held = 0;
  for (const auto& item : ZiboSessionHelper::GetAccountItemsByType(ItemBaseType::SpiritScroll)) {
    // Quantities below zero count as nothing, and the sum stops at the limit instead of wrapping
    // round. Stacks of 3, -1 and 2 give 5.
    if (item) held = SaturatingAdd(held, std::max(0, item->GetAvailableQuantity()));
  }
  return held;
}

std::string ButtonLabel(std::string_view reason) {
  if (reason.empty()) return "EXTRACT";
  if (reason == NEED_SCROLL) return "NEED SCROLL";
  if (reason == NEED_SHARDS) return "NEED SHARDS";
  // Reached for NO_SCROLL, which has no caption of its own.
  return "UNAVAILABLE";
}

}  // namespace

void MorphExtractionController::PrepareBusyLooks() {
  busyTarget_ = LobbyBusyButtonUtility::Prepare(extractButton, "...");
}

// Apart from the two flags this answers from what the last Refresh stored, so call Refresh first
// when the session may have changed.
bool MorphExtractionController::CanExtract() const {
  return !submitting_ && !confirming_ && accountSignedIn_ && unavailableReason_.empty();
}

void MorphExtractionController::Refresh() {
  // Without a card there is nothing to draw, and the stored reason and preview stay as they were.
  if (!cardRoot) return;
  const Ref<Part> part = spiritMorph->SelectedPart();
  if (!part || Trim(part->morphPartId).empty()) {
    cardRoot->SetActive(false);
    return;
  }
  cardRoot->SetActive(true);

  const auto morph = ZiboDatabaseHelper::GetPartBase(part->morphPartId);
  const auto scrollName = MorphExtractionHelper::ResolveScrollName(morph, ZiboDatabaseHelper::GetScrollBaseList());
  const auto item = scrollName ? ZiboDatabaseHelper::GetItemBaseByName(*scrollName) : nullptr;
  // The item found by name counts only if it really is a morph scroll. Otherwise the preview is
  // empty and the extraction is refused with NO_SCROLL.
  previewItem_ = item && item->type == EnumName(ItemBaseType::MorphScroll) ? item : nullptr;
  // Falls back to the morph's id when the catalogue does not know the part, so that the card still
  // names something.
  previewSkillName_ = morph ? morph->partName : part->morphPartId;

  itemNameText->SetText(previewSkillName_);
  scrollImage->GetNode().SetActive(static_cast<bool>(previewItem_));
  scrollImage->SetPath(previewItem_ ? ResourceHelper::LoadItemSprite(previewItem_) : "");
  const std::string frame = previewItem_ ? ZiboDatabaseHelper::GetItemRankSprite(previewItem_->rank) : "";
  scrollFrameImage->GetNode().SetActive(!frame.empty());
  scrollFrameImage->SetPath(frame);

  const int scrolls = SpendableSpiritScrolls();
  const auto wallet = ZiboSessionHelper::GetAccountWallet();
  // Kept apart from the shard count, because a missing wallet and an empty one both read as 0
  // shards below.
  accountSignedIn_ = static_cast<bool>(wallet);
  const int shards = wallet ? wallet->shardAmount : 0;
  spiritScrollText->SetText(FormatCountOf(scrolls, SpiritScrollCost));
  shardText->SetText(FormatCount(shards));

  // The first obstacle wins, so a player with neither scrolls nor shards sees NEED SCROLL. Once
  // there is a scroll, the shards are checked.
  if (!previewItem_) {
    unavailableReason_ = NO_SCROLL;
  } else if (scrolls <= 0) {
    unavailableReason_ = NEED_SCROLL;
  } else if (shards < MorphExtractionHelper::ShardCost) {
    unavailableReason_ = NEED_SHARDS;
  } else {
    unavailableReason_.clear();
  }
  if (submitting_) return;  // The busy look keeps its caption until the reload is done.
  const bool interactable = CanExtract();
  LobbyBusyButtonUtility::SetButtonLook(busyTarget_, interactable, OFF_ALPHA, ButtonLabel(unavailableReason_));
}

// Refreshes before the check, so the decision rests on the current wallet, items and selection and
// not on what the card last showed.
void MorphExtractionController::InitiateExtraction() {
  if (submitting_ || confirming_) return;
  Refresh();
  const Ref<Zibo> zibo = spiritMorph->SelectedZibo();
  const Ref<Part> part = spiritMorph->SelectedPart();
  if (!CanExtract() || !zibo || !part) return;
  // The ids are fixed at this point, so what is sent is what the player was asked about. The
  // expected morph id goes along with the part id and names the morph that was shown.
  pending_ = ExtractMorphPartRequest{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                      .ziboId = zibo->id,
                                      .sourcePartId = part->id,
                                      .expectedMorphId = part->morphPartId}};
  // Set before the second Refresh, which then draws the button as off while the question is open.
  confirming_ = true;
  Refresh();
  spiritMorph->lobby->confirmationController->GetConfirmation("Confirm extraction?", {this, [this] { Submit(); }},
                                                              {this, [this] { CancelConfirmation(); }});
}

void MorphExtractionController::CancelConfirmation() {
  // Cleared before Refresh, so that the button can come back on.
  confirming_ = false;
  pending_.reset();
  Refresh();
}

void MorphExtractionController::Submit() {
  // The request is moved out of pending_ further down, so a second call finds it empty and stops
  // here even before submitting_ is set.
  if (submitting_ || !pending_) return;
  confirming_ = false;
  busyTarget_ = LobbyBusyButtonUtility::Prepare(extractButton, "...");
  const ExtractMorphPartRequest request = *std::exchange(pending_, std::nullopt);
  // One scroll of the kind shown.
  const Yield gives{.items = {{previewItem_ ? previewItem_->id : std::string(EnumName(ItemBaseType::MorphScroll)), 1}}};
  ZiboLobbyController& lobby = *spiritMorph->lobby;
  // Shared because the reply arrives after Submit has returned. The API callback stores the reply
  // here before it calls done, so the later steps find it filled.
  const auto kept = std::make_shared<Ref<ExtractMorphPartResponse>>();
  ServerAction(lobby, this, RequestKey, kept)
      .WithoutClick()
      .Busy(busyTarget_)
      .Call([this, &lobby, request, kept](const Callback& done) {
        submitting_ = true;
        APIHelper::ExtractMorphPart(request, {&lobby, [kept, done](const Ref<ExtractMorphPartResponse>& reply) {
                                                *kept = reply;
                                                done();
                                              }});
      })
      .RequireData()
      .Touches(LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Team | LobbyUiScope::Forge,
               [this](const Ref<GenericItemResponseData>& gained) {
                 if (gained->HoldsAnything()) ShowExtracted(gained);
               })
      .Gives(gives)
      .Then([this](const ExtractMorphPartResponse& reply) {
        ShowExtracted(reply.data);
        Refresh();  // Still submitting, so the button stays off until the account is loaded again.
      })
      // The key stays open until the account has been loaded again.
      .FollowUp([&lobby](const Callback& done) { lobby.RefreshAccountAfterMorphExtraction(done); })
      .CloseKey()
      .Show([this] { FinishAfterReload(); })
      .OnFailure([this, &lobby] {
        // Cleared before Refresh, which otherwise returns before it touches the button. The
        // request has been used up, so another try goes through the confirmation again.
        submitting_ = false;
        lobby.RefreshAccountAndSyncLobby();
        Refresh();
      })
      .Run();
  // Updates the card right after the start. While submitting_ is set, Refresh leaves the button
  // and its busy look alone.
  Refresh();
}

void MorphExtractionController::ShowExtracted(const Ref<GenericItemResponseData>& obtained) {
  ObtainedController& popup = *spiritMorph->lobby->obtainedController;
  popup.SetObtainedList(obtained);
  popup.SetTitle("MORPH EXTRACTED");
  popup.DisplayObtainedPanel();
}

// Runs once the account has been loaded again. The selected Zibo is reloaded from the session
// before Refresh, so the card shows the part as it is after the extraction.
void MorphExtractionController::FinishAfterReload() {
  submitting_ = false;
  spiritMorph->ReloadZiboFromSession();
  Refresh();
}

void MorphExtractionController::ShowScrollInfo() {
  InfoPanelController* info = spiritMorph->lobby->infoPanelController;
  if (info) info->DisplayInfoPanel("MorphExtract.png");
}

}  // namespace wendle
