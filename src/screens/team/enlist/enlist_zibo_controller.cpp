/*
 * Lets the player choose which creatures are enlisted, page by page and by class, part and tab,
 * and sends the whole choice as one update. Opening loads the enlisted list first and then a page
 * of creatures, whose cards are marked from the edited ids in the session. Those ids outlive a
 * change of page or filter, so a choice can span many pages. After an update the full account is
 * reloaded, and then the enlisted list, which starts the edit afresh.
 */
#include "screens/team/enlist/enlist_zibo_controller.h"

#include <algorithm>

#include "api/api_helper.h"
#include "api/core/calls/lost_reply.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "lobby/requests/action_round.h"
#include "lobby/requests/touched_state.h"
#include "screens/team/enlist/zibo_craft_selection_controller.h"
#include "screens/team/lab/zibo_craft_details_controller.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr auto ALL_PARTS = "All Parts";
constexpr auto UNABLE_TO_REFRESH = "Unable to refresh account";
constexpr auto UPDATE = "update-enlist-zibos";  // in the log, for a reply that no call made
// What an update of the enlisted creatures changes in the account: the creatures at hand, and their count.
constexpr LobbyUiScope ENLISTED = LobbyUiScope::Header | LobbyUiScope::Team;

// Makes a group of controls both usable and bright, or neither, so that the look matches what a
// click does.
void SetGroup(FadeGroup& group, bool on) {
  group.interactable = on;
  group.alpha = on ? 1 : EnlistZiboController::OFF_ALPHA;
}

int EnlistLimit() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().enlistLimit; }

}  // namespace

bool EnlistZiboController::IsEdited() { return ZiboSessionHelper::IsEnlistZiboIdsEdited(); }

// Sets every filter, the tab and the lists back to their start before the first request. Entry 0
// of both lists stands for no filter, so each list must hold at least one entry.
void EnlistZiboController::InitializeEnlistZibo() {
  classSelections_ = ZiboDatabaseHelper::GetClassFilters();
  if (classSelections_.empty()) classSelections_.push_back("All Classes");
  partSelections_ = {MakeRef<const PartBase>(PartBase{.partName = ALL_PARTS})};
  for (const auto& part : ZiboDatabaseHelper::GetOriginalPartBaseList()) partSelections_.push_back(part);
  ziboListTabIndex_ = 0;
  // The selected indexes are what the steppers show; the curr indexes are what the loaded page was
  // filtered by.
  selectedClassIndex_ = selectedPartIndex_ = currClassIndex_ = currPartIndex_ = 0;
  RefreshFilters();
  RefreshTabs();
  RequestEnlisted();
}

void EnlistZiboController::RequestEnlisted() {
  ziboCraftLabController->DisplayConnecting();
  APIHelper::GetEnlistedZiboList(ZiboSessionHelper::GetAccountWalletId(),
                                 {this, [this] { CheckGetEnlistedZibosAndGetZiboBriefList(); }});
}

void EnlistZiboController::ShowError(std::string_view message) {
  ziboCraftLabController->DisplayErrorPanel(message, /*isReload=*/false);
}

void EnlistZiboController::CheckGetEnlistedZibosAndGetZiboBriefList() {
  const auto reply = APIHelper::Instance().getEnlistedZiboListResponse;
  if (!reply || !reply->IsSuccess()) return ShowError(FailureMessage(reply));
  ZiboSessionHelper::SetEnlistedZibos(reply->data);
  // The edited ids are reset after the server's list is stored and before the page is asked for,
  // because the cards take their marks from them.
  ZiboSessionHelper::ResetEditEnlistedZiboIds();
  GetZiboBriefList();
}

// Cards and their handles go together, since a handle's index is the position of its card.
void EnlistZiboController::RemoveSelectionControllers() {
  ziboCraftSelectionRootPanel->DestroyChildren();
  ziboCraftSelectionControllers_.clear();
}

// Loads the page for the applied filters, tab and page index. The old cards and creatures are
// dropped before the request, so no click can reach a creature of the previous page while it runs.
void EnlistZiboController::GetZiboBriefList() {
  RemoveSelectionControllers();
  currentZiboList_.clear();
  ziboCraftLabController->DisplayConnecting();
  // Index 0 sends an empty text, which asks for no filter.
  const std::string ziboClass = currClassIndex_ == 0 ? "" : classSelections_.at(currClassIndex_);
  const std::string part = currPartIndex_ == 0 ? "" : partSelections_.at(currPartIndex_)->partId;
  // The offset counts creatures, not pages: page index 2 skips 2 * PAGE_SIZE of them.
  APIHelper::GetZiboBriefList(ZiboSessionHelper::GetAccountWalletId(), pageIndex_ * PAGE_SIZE, PAGE_SIZE, ziboClass,
                              part, ziboListTabIndex_ == 1, {this, [this] { CheckGetZiboBriefList(); }});
}

void EnlistZiboController::CheckGetZiboBriefList() {
  const auto reply = APIHelper::Instance().getZiboBriefListResponse;
  if (!reply || !reply->IsSuccess()) return ShowError(FailureMessage(reply));
  currentZiboList_ = reply->GetZiboList();
  // Absent creatures are removed before positions are given out, because a position indexes both
  // the creature list and the card list.
  std::erase(currentZiboList_, nullptr);
  const auto edited = ZiboSessionHelper::GetEditEnlistedZiboIds();
  for (int position = 0; position < std::ssize(currentZiboList_); ++position) {
    const Ref<Zibo>& zibo = currentZiboList_[position];
    auto& card = ziboCraftSelectionRootPanel->Spawn(BuildZiboCraftSelection);
    // The mark comes from the edited ids, so a choice made on another visit to this page shows
    // again.
    card.SetZibo(*this, zibo, position, std::ranges::find(edited, zibo->id) != edited.end());
    ziboCraftSelectionControllers_.emplace_back(card);
  }
  DisplayEnlistZibo();
  total_ = std::max(0, reply->total);
  emptyNotice->SetActive(currentZiboList_.empty());
  RefreshPageCount();
  RefreshPageButton();
  RefreshSelectionCount();
  RefreshUpdateButton();
  ziboCraftLabController->HideConnecting();
}

// Shows the panel, with its sound, on the first page after opening. Later pages find it active and
// change nothing.
void EnlistZiboController::DisplayEnlistZibo() {
  if (enlistZiboPanel->IsActiveSelf()) return;
  PlayClick();
  LobbyUiTransitionUtility::Show(enlistZiboPanel);
}

// The last number is cut to the total. If PAGE_SIZE were 20, page index 2 of 45 creatures would
// read 41-45 of 45.
void EnlistZiboController::RefreshPageCount() {
  const int first = pageIndex_ * PAGE_SIZE + 1;
  const int last = total_ < first + PAGE_SIZE - 1 ? total_ : first + PAGE_SIZE - 1;
  pageCountText->SetText(Format("{0:N0}-{1:N0} of {2:N0}", first, last, total_));
}

void EnlistZiboController::RefreshPageButton() {
  const bool hasPrev = pageIndex_ * PAGE_SIZE + 1 > 1;
  // True if creatures remain after this page. With a page size of 20 and 40 creatures, page index
  // 1 gives 40 < 40, so there is no next page.
  const bool hasNext = (pageIndex_ + 1) * PAGE_SIZE < total_;
  prevPageButton->SetActive(hasPrev);
  SetGroup(*prevPageCanvasGroup, hasPrev);
  nextPageButton->SetActive(hasNext);
  SetGroup(*nextPageCanvasGroup, hasNext);
}

void EnlistZiboController::RefreshSelectionCount() {
  selectionCountText->SetText(
      Format("{0} out of {1}", ZiboSessionHelper::GetEditEnlistedZiboIds().size(), EnlistLimit()));
}

void EnlistZiboController::RefreshUpdateButton() { SetGroup(*updateButtonGroup, IsEdited()); }

// Adds the creature at this position to the edited ids if the limit leaves room. The card is
// marked when the id was really added, so a full list or a refused id leaves it as it was.
void EnlistZiboController::EnlistZibo(int position) {
  if (position < 0 || position >= std::ssize(currentZiboList_)) return;
  const bool room = std::ssize(ZiboSessionHelper::GetEditEnlistedZiboIds()) < EnlistLimit();
  if (room && ZiboSessionHelper::AddZiboIdToEditEnlistedZiboIds(currentZiboList_[position]->id)) {
    // The handle is checked because the card may have been destroyed since.
    if (const auto card = ziboCraftSelectionControllers_.at(position)) card->SetSelected(true);
  }
  RefreshSelectionCount();
  RefreshUpdateButton();
}

// The reverse of EnlistZibo, with no limit to check. The count and the update button are refreshed
// even if nothing was removed.
void EnlistZiboController::DelistZibo(int position) {
  if (position < 0 || position >= std::ssize(currentZiboList_)) return;
  if (!ZiboSessionHelper::GetEditEnlistedZiboIds().empty() &&
      ZiboSessionHelper::RemoveZiboIdFromEditEnlistedZiboIds(currentZiboList_[position]->id)) {
    if (const auto card = ziboCraftSelectionControllers_.at(position)) card->SetSelected(false);
  }
  RefreshSelectionCount();
  RefreshUpdateButton();
}

void EnlistZiboController::OpenZiboDetailByIndex(int position) {
  if (position < 0 || position >= std::ssize(currentZiboList_)) return;
  ziboCraftDetailsController->InitializeZibo(*currentZiboList_[position]);
  ziboCraftDetailsController->DisplayZiboCraftDetailsPanel();
}

// Shows the chosen class and part, which need not be applied yet. The indexes are clamped before
// at(), which would throw for one outside the list.
void EnlistZiboController::RefreshFilters() {
  classStepper.SetText(classSelections_.at(ClampIndex(selectedClassIndex_, std::ssize(classSelections_))));
  partStepper.SetText(partSelections_.at(ClampIndex(selectedPartIndex_, std::ssize(partSelections_)))->partName);
  classStepper.SetArrowsShown(true);
  partStepper.SetArrowsShown(true);
  RefreshFilterButton();
}

void EnlistZiboController::RefreshFilterButton() { SetGroup(*filterButtonGroup, FilterPending()); }

// The four steppers move the choice round its list and redraw it; no page is loaded until the
// filter button is used.
void EnlistZiboController::NextClass() {
  selectedClassIndex_ = NextCyclicIndex(selectedClassIndex_, std::ssize(classSelections_));
  RefreshFilters();
}

void EnlistZiboController::PrevClass() {
  selectedClassIndex_ = PrevCyclicIndex(selectedClassIndex_, std::ssize(classSelections_));
  RefreshFilters();
}

void EnlistZiboController::NextPart() {
  selectedPartIndex_ = NextCyclicIndex(selectedPartIndex_, std::ssize(partSelections_));
  RefreshFilters();
}

void EnlistZiboController::PrevPart() {
  selectedPartIndex_ = PrevCyclicIndex(selectedPartIndex_, std::ssize(partSelections_));
  RefreshFilters();
}

// Blocks the page and filter buttons so that a second click cannot start another request while a
// page is loading. RefreshPageButton sets the two page groups again when the page has arrived.
void EnlistZiboController::LockPaging() {
  prevPageCanvasGroup->interactable = false;
  nextPageCanvasGroup->interactable = false;
  filterButtonGroup->interactable = false;
}

void EnlistZiboController::FilterZibos() {
  LockPaging();
  if (!FilterPending()) return;
  PlayClick();
  // The choice becomes the applied filter before the request, which reads the curr indexes.
  currClassIndex_ = selectedClassIndex_;
  currPartIndex_ = selectedPartIndex_;
  // A filter changes the number of pages, so the old page index could lie past the end.
  pageIndex_ = 0;
  GetZiboBriefList();
  RefreshFilters();
}

// Looks at the applied filter alone: a choice that was stepped to but not applied does not cause a
// reload.
void EnlistZiboController::ResetFilter() {
  if (currClassIndex_ == 0 && currPartIndex_ == 0) return;
  PlayClick();
  pageIndex_ = 0;
  selectedClassIndex_ = selectedPartIndex_ = currClassIndex_ = currPartIndex_ = 0;
  GetZiboBriefList();
  RefreshFilters();
}

// Switches between owned creatures (0) and delegated ones (1); other numbers are clamped to the
// nearer of the two. Each switch starts on the first page without filters.
void EnlistZiboController::SetZiboListIndex(int tab) {
  PlayClick();
  ziboListTabIndex_ = std::clamp(tab, 0, 1);
  RefreshTabs();
  pageIndex_ = 0;
  selectedClassIndex_ = selectedPartIndex_ = currClassIndex_ = currPartIndex_ = 0;
  GetZiboBriefList();
  RefreshFilters();
}

void EnlistZiboController::RefreshTabs() {
  const bool delegated = ziboListTabIndex_ == 1;
  ownedFocus->SetActive(!delegated);
  ownedInactive->SetActive(delegated);
  delegatedFocus->SetActive(delegated);
  delegatedInactive->SetActive(!delegated);
}

void EnlistZiboController::NextPage() {
  LockPaging();
  // On the last page the index stays put, and the same page is loaded again.
  if ((pageIndex_ + 1) * PAGE_SIZE < total_) ++pageIndex_;
  GetZiboBriefList();
}

void EnlistZiboController::PrevPage() {
  LockPaging();
  if (pageIndex_ > 0) --pageIndex_;
  GetZiboBriefList();
}

// Enlisting nobody is allowed, but it asks for a confirmation first. Without edits the click does
// nothing.
void EnlistZiboController::InitiateUpdateEnlistZibo() {
  if (!IsEdited()) return;
  PlayClick();
  if (!ZiboSessionHelper::GetEditEnlistedZiboIds().empty()) return UpdateEnlistZibo();
  ziboCraftLabController->confirmationController->GetConfirmation("NO ZIBOS SELECTED, PROCEED?",
                                                                  {this, [this] { UpdateEnlistZibo(); }});
}

void EnlistZiboController::UpdateEnlistZibo() {
  PlayClick();
  const UpdateEnlistZiboRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                         .ziboIds = ZiboSessionHelper::GetEditEnlistedZiboIds()}};
  // The account as held before the request, kept so that an uncertain answer can be settled by
  // comparing it with the reloaded one.
  heldBeforeUpdate_ = HeldAccount();
  APIHelper::UpdateEnlistZibo(request, {this, [this] { CheckUpdateEnlistZibo(); }});
  ziboCraftLabController->DisplayConnecting();
}

// An answer that leaves the update unknown is followed by the account's reload too, which says whether it was made.
void EnlistZiboController::CheckUpdateEnlistZibo() {
  const auto reply = APIHelper::Instance().updateEnlistZiboResponse;
  const bool success = reply && reply->IsSuccess();
  // A failure that rules out the update ends here, and the player's edits stay for another try.
  if (!success && !MayHaveBeenMade(reply)) return ShowError(FailureMessage(reply));
  // The two values carry the outcome through the reload. A plain yes leaves both empty; a yes to a
  // repeat sets lost alone; an uncertain failure sets the message, and lost to the reply. They are
  // captured because the shared response may be replaced in the meantime.
  const std::string failure = success ? std::string() : FailureMessage(reply);
  // A yes to a repeat leaves the update as uncertain as no answer: the repeat may have found it made.
  const Ref<const Reply> lost = success && !reply->answersARepeat ? nullptr : Ref<const Reply>(reply);
  // A forced refresh, since a stored copy of the account could not show whether the update was
  // made.
  APIHelper::GetAccountWallet(
      ZiboSessionHelper::GetAccountWalletId(), /*full=*/true, /*forceRefresh=*/true,
      {this, [this, failure, lost] { CheckRefreshAccountWalletAfterUpdateEnlistZibo(failure, lost); }});
}

// The whole account is replaced, or nothing of it. After an uncertain answer, an account that holds the creatures at
// hand as before says that the update was not made.
void EnlistZiboController::CheckRefreshAccountWalletAfterUpdateEnlistZibo(const std::string& uncertainFailure,
                                                                          const Ref<const Reply>& lost) {
  const auto wrapper = APIHelper::Instance().getAccountWalletResponseWrapper;
  const auto account = wrapper ? wrapper->response.OrEmpty().data.OrEmpty().getAccountWallet : nullptr;
  if (!wrapper || !wrapper->IsSuccess() || !account) {
    // Without the reloaded account the outcome cannot be told, and it is logged as unchecked.
    if (lost) LogSettled(EndpointOf(lost.Get(), UPDATE), lost.Get(), "reload", FOUND_UNCHECKED);
    // The update's own failure takes precedence over that of the reload, as it is what the player
    // asked for.
    if (!uncertainFailure.empty()) return ShowError(uncertainFailure);
    return ShowError(wrapper && !wrapper->IsSuccess() ? FailureMessage(*wrapper, UNABLE_TO_REFRESH)
                                                      : UNABLE_TO_REFRESH);
  }
  // The creature list is converted before the account is stored, so that the session does not hold
  // the raw one.
  account->accountZibos = APIHelper::GetZiboListFromAccount(account->accountZibos);
  ZiboSessionHelper::SetFullAccount(account);
  // Takes the kept account and empties the field, so that it cannot be compared with a later
  // update.
  const Ref<AccountWalletObj> before = std::exchange(heldBeforeUpdate_, nullptr);
  // Just the header and team parts are compared, as other parts of the account may change for
  // other reasons. Without a kept account the result counts as changed.
  const bool unchanged = before && TouchedState(*before, ENLISTED) == TouchedState(*HeldAccount(), ENLISTED);
  if (lost) LogSettled(EndpointOf(lost.Get(), UPDATE), lost.Get(), "reload", unchanged ? FOUND_NO_TRACE : FOUND_MADE);
  // An uncertain failure is shown when the account is unchanged. If it did change, the update was
  // made and the failure is passed over.
  if (!uncertainFailure.empty() && unchanged) return ShowError(uncertainFailure);
  // Loads the enlisted list anew, which also resets the edited ids to match the server.
  RequestEnlisted();
}

// Closing with edits asks first. The confirmed path calls HideEnlistZibo directly, because the
// click sound has been played here already.
void EnlistZiboController::InitiateCloseEnlistZiboPanel() {
  if (!IsEdited()) return CloseEnlistZibo();
  PlayClick();
  ziboCraftLabController->confirmationController->GetConfirmation("DISCARD CHANGES?",
                                                                  {this, [this] { HideEnlistZibo(); }});
}

void EnlistZiboController::CloseEnlistZibo() {
  PlayClick();
  HideEnlistZibo();
}

void EnlistZiboController::HideEnlistZibo() { LobbyUiTransitionUtility::Hide(enlistZiboPanel); }

}  // namespace wendle
