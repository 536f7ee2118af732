
/*
 * Builds the popup for choosing an icon and the single cells of its grid, and hands their widgets
 * to the controllers. `BuildProfile` leaves the grid empty: the controller spawns the cells later,
 * and sets each one's picture and index itself.
 */
#include "data/catalogue/content_records.h"
#include "lobby/profile/profile_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

ProfileSelectController& BuildProfileCell(Node& parent, ProfileController& profile, const ProfileIconBaseObj& icon) {
  Button& button = AddButton(parent, "Icon_" + icon.profileIconId);
  auto& cell = button.GetNode().Add<ProfileSelectController>();
  cell.profileController = &profile;
  // The cell passes on its `index` as it is at the press, so it does not matter that the
  // controller sets it only after this.
  button.Bind(HANDLER(cell, SelectProfile));

  AddPlate(button, "Card", Plate::Card);
  cell.profileImage = &AddIcon(button, "Image", "", 132).At({0, 18});
  AddLabel(button, "Text_Name", icon.name, Type::Plain(24)).Dock(Edge::Bottom, 36, {10, 10});

  // Stands out by 8 on each side, which makes 192 by 216 around a cell of 176 by 200 and stays
  // within the gap of 22.
  Node& mark = AddPlate(button, "Selected", Plate::SelectionGold).Stretch(-8);
  AddIcon(mark, "Check", "Icons/Check", 56).Anchor(Align::TopRight, {6, 6});
  cell.selectedFrame = &mark;
  return cell;
}

ProfileController& BuildProfile(ZiboLobbyController& lobby) {
  Node& root = lobby.popupLayer->AddChild("Profile");
  auto& profile = root.Add<ProfileController>();
  profile.lobby = &lobby;

  const PanelFrame popup = AddPopup(root, "ProfileSelectPopup", "Profile Icon",
                                    {.width = 1140, .close = HANDLER(profile, CloseProfileSelect)});
  profile.profilePanel = &popup.root;
  lobby.krtCount = &AddCounter(popup.frame, "Tokens", "Item/Token", 160).amount;
  // `krtCount` is the label, so its parent, the counter, is what gets placed. It must leave the
  // frame's layout for the anchor to hold.
  lobby.krtCount->GetNode().Parent()->IgnoreLayout().Anchor(Align::TopLeft, {68, -44});

  profile.iconGrid = &AddScrollList(popup.body, "Icons").Height(488);
  // Five columns take 5 * 176 + 4 * 22 + 2 * 26 = 1020 of the popup's 1140. Two rows end at 448
  // and a third starts at 470, so its top edge shows in the height of 488.
  profile.iconGrid->Content().AsGrid({.cell = {176, 200}, .spacing = {22, 22}, .padding = 26, .columns = 5});
  profile.saveButtonRoot =
      &AddTextButton(AddButtonRow(popup.body), "Button_Save", "Save", Tone::Confirm, HANDLER(profile, SaveProfileIcon))
           .GetNode();
  return profile;
}

}  // namespace wendle
