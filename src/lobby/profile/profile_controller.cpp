/*
 * Runs the popup in which the player marks a profile icon and saves it to the server.
 * `profileIconList_` and `profileSelectControllers_` are rebuilt together and share their
 * positions, so a cell finds its icon by its `index`. A press on a cell only moves the mark; the
 * session's icon changes once the server has accepted the saved one.
 */
#include "lobby/profile/profile_controller.h"

#include <algorithm>

#include "base/date_parsing.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/nodes/node.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr std::string_view SAVE_ICON_KEY = "profile.save-icon";

}  // namespace

void ProfileSelectController::SelectProfile() { profileController->SelectProfileIndex(index); }

ProfileController::Icons ProfileController::Sorted(Icons icons) {
  // The lesser key is sorted first, and the stable second pass keeps its order among equal dates.
  // Icons b and a of one day and c of the next come out as c, a, b.
  std::ranges::stable_sort(icons, {}, [](const auto& icon) { return icon->profileIconId; });
  // No date compares as less than any date.
  std::ranges::stable_sort(icons, std::greater(), [](const auto& icon) { return ParseDateTime(icon->createdAt); });
  return icons;
}

void ProfileController::InitializeProfileSelection() {
  iconGrid->Content().DestroyChildren();
  profileSelectControllers_.clear();
  profileIconList_ = Sorted(ZiboDatabaseHelper::GetGlobalAndAccountProfileIconList(ZiboSessionHelper::HasProfileIcon));

  for (const auto& icon : profileIconList_) {
    ProfileSelectController& cell = iconGrid->Content().Spawn(BuildProfileCell, *this, *icon);
    cell.profileImage->SetPath(ResourceHelper::LoadProfileIconSprite(icon->profileIconId));
    // Read before the push, so the first cell gets 0, the position of its icon in the list.
    cell.index = profileSelectControllers_.size();
    profileSelectControllers_.push_back(cell);
  }
  // A rebuild gives up an unsaved choice and marks the icon that the session holds.
  Mark(ZiboSessionHelper::GetProfileIconId());
  iconGrid->SetVerticalPosition(0);
}

void ProfileController::Refresh() {
  // `InitializeProfileSelection` resets both the choice and the scrolling, so they are read before
  // it and put back after. If the chosen icon has left the list, the mark stays on the session's
  // icon.
  const std::string chosen = selectedIconId_;
  const float scrolled = iconGrid->VerticalPosition();
  InitializeProfileSelection();
  const bool stillOwned =
      std::ranges::any_of(profileIconList_, [&](const auto& icon) { return icon->profileIconId == chosen; });
  if (stillOwned) Mark(chosen);
  iconGrid->SetVerticalPosition(scrolled);
}

void ProfileController::DisplayProfileSelect() {
  PlayClick();
  // Done before the popup shows, so that it does not open on outdated icons.
  lobby->RefreshIfDirty(LobbyUiScope::Profile);
  LobbyUiTransitionUtility::Show(profilePanel);
}

void ProfileController::CloseProfileSelect() {
  PlayClick();
  HideProfileSelect();
}

void ProfileController::HideProfileSelect() { LobbyUiTransitionUtility::Hide(profilePanel); }

void ProfileController::SelectProfileIndex(std::size_t index) {
  PlayClick();
  Mark(profileIconList_.at(index)->profileIconId);
}

void ProfileController::SaveProfileIcon() {
  // `Then` applies a copy of the id taken as the request is set up: a cell pressed while the save
  // is under way moves the mark, but not what is stored for this save. The header is refreshed
  // too, as it shows the same icon.
  ServerAction(*lobby, this, SAVE_ICON_KEY, &APIHelper::updateProfileIconIdResponse)
      .Busy(*saveButtonRoot)
      .Call(APIHelper::UpdateProfileIconId, ZiboSessionHelper::GetAccountWalletId(), selectedIconId_)
      .Touches(LobbyUiScope::Header | LobbyUiScope::Profile)
      .Then([sent = selectedIconId_] { LobbyMutationHelper::ApplyProfileIconChanged(sent); })
      .Refresh(LobbyUiScope::Header | LobbyUiScope::Profile)
      .Show([this] { HideProfileSelect(); })
      .Run();
}

void ProfileController::Mark(const std::string& iconId) {
  selectedIconId_ = iconId;
  // Goes over all cells, so the old frame is turned off in the same pass. An id that is not in the
  // list leaves no cell framed, yet stays the one to be saved.
  for (const auto& cell : profileSelectControllers_) {
    cell->selectedFrame->SetActive(profileIconList_[cell->index]->profileIconId == iconId);
  }
}

}  // namespace wendle
