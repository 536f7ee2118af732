// The popup in which the player chooses the icon that is shown with their name.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Picture;
class ProfileController;
class ScrollView;
class ZiboLobbyController;
struct ProfileIconBaseObj;

// One icon of the grid.
class ProfileSelectController final : public Component {
 public:
  ProfileController* profileController = nullptr;
  Picture* profileImage = nullptr;
  Node* selectedFrame = nullptr;
  std::size_t index = 0;

  void SelectProfile();
};

class ProfileController final : public Component, public LobbyScreen {
 public:
  using Icons = std::vector<Ref<const ProfileIconBaseObj>>;

  ZiboLobbyController* lobby = nullptr;
  Node* profilePanel = nullptr;
  ScrollView* iconGrid = nullptr;
  Node* saveButtonRoot = nullptr;

  // Newest first, then those without a readable date; by id where that leaves a tie.
  static Icons Sorted(Icons icons);

  void InitializeProfileSelection();
  void DisplayProfileSelect();
  // Both keep an unsaved choice marked. `Close` clicks.
  void CloseProfileSelect();
  void HideProfileSelect();

  void SelectProfileIndex(std::size_t index);
  void SaveProfileIcon();

  Node* Panel() const override { return profilePanel; }
  void Show() override { DisplayProfileSelect(); }
  void Hide() override { HideProfileSelect(); }
  void Rebuild() override { InitializeProfileSelection(); }
  // Keeps an unsaved choice marked, and the grid where it was scrolled.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Profile; }

 private:
  void Mark(const std::string& iconId);

  Icons profileIconList_;
  std::vector<Handle<ProfileSelectController>> profileSelectControllers_;
  std::string selectedIconId_;
};

// "ProfileSelectPopup", with "Button_Save". A cell is named "Icon_" and its icon's id.
ProfileController& BuildProfile(ZiboLobbyController& lobby);
ProfileSelectController& BuildProfileCell(Node& parent, ProfileController& profile, const ProfileIconBaseObj& icon);

}  // namespace wendle
