// The creature details panel: one creature of a list that it pages through, with its numbers, its skill costs, its
// parts with the chosen skills, and a tab with its three pieces of equipment. It only reads; it can put a roster
// creature into the team or open the equipment panel of a slot, both through the team editor.
#pragma once

#include <array>
#include <vector>

#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Bar;
class EditTeamController;
class FadeGroup;
class Label;
class Picture;
class ZiboDetailsEquipmentView;
class ZiboMixerController;

enum class ZiboDetailsStatMode { Final = 0, Base = 1 };

class ZiboDetailsController final : public Component, public LobbyScreen {
 public:
  static constexpr int PART_COUNT = 6;
  static constexpr int TAB_COUNT = 3;

  struct PartView {
    Label* name = nullptr;
    Label* level = nullptr;
    Picture* image = nullptr;
    Label* skillDesc = nullptr;
    Node* scrollRoot = nullptr;
  };

  EditTeamController* editTeamController = nullptr;
  Node* ziboDetailsPanel = nullptr;
  Label* ziboMastery = nullptr;
  Label* ziboName = nullptr;
  Label* ziboLevel = nullptr;
  Label* ziboSpiritGrade = nullptr;
  Bar* ziboLevelExpSlider = nullptr;
  Label* ziboLevelExpText = nullptr;
  Bar* ziboZxpSlider = nullptr;
  Label* ziboZxpText = nullptr;
  Picture* ziboClassImage = nullptr;
  Picture* ziboAffinityGemImage = nullptr;
  Label* ziboHealth = nullptr;
  Label* ziboSpeed = nullptr;
  Label* ziboSkill = nullptr;
  Label* ziboMorale = nullptr;
  Label* ziboHP = nullptr;
  Label* ziboDamage = nullptr;
  Label* ziboShielding = nullptr;
  Label* ziboHealing = nullptr;
  Label* ziboAffinity = nullptr;
  Label* ziboDodge = nullptr;
  Label* ziboAccuracy = nullptr;
  Label* ziboCrit = nullptr;
  Label* ziboDefense = nullptr;
  Node* selectButton = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Node* baseStatButton = nullptr;
  Node* finalStatButton = nullptr;
  Node* baseStatFocus = nullptr;
  Node* finalStatFocus = nullptr;
  std::array<Label*, 4> activeGemRequirement{};
  std::array<PartView, PART_COUNT> parts{};
  std::array<Node*, TAB_COUNT> focusedTabs{};
  std::array<Node*, TAB_COUNT> inactiveTabs{};
  ZiboDetailsEquipmentView* equipmentView = nullptr;

  // The hub hides it when it resets its creature screens and when the guidance clears the lobby.
  Node* Panel() const override { return ziboDetailsPanel; }
  void Hide() override { HideZiboDetailsPanel(); }
  // The creatures it pages through and their pieces as the cache now has them, with the skill choices shown, on the
  // same creature, tab and view of the numbers.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Team | LobbyUiScope::Items; }

  void InitiateZiboUIList(std::vector<Ref<ZiboState>> states, int startIndex, bool selectable);
  void DisplayZiboDetailsPanel();
  void HideZiboDetailsPanel();
  void PopulateZiboUI(int index, bool selectable);

  // The buttons.
  void CloseZiboDetailsPanel();
  void NextChar() { Page(1); }
  void PrevChar() { Page(-1); }
  void SetSkillView(int tab);
  void SetStatViewMode(int mode);
  void SetDetailsView(int mode);
  void SetEquipmentView(int kind);
  void SelectZibo();
  void OpenEquipmentDetails();

  ZiboDetailsStatMode GetStatViewMode() const { return statViewMode_; }
  const Ref<ZiboState>& GetZiboState() const { return ziboState_; }
  bool IsSelectable() const { return isSelectable_; }

 private:
  void Page(int step);
  void BindStatView();
  void BindEquipmentView();
  void ShowTabs();

  std::vector<Ref<ZiboState>> ziboStates_;
  int ziboIndex_ = 0;
  Ref<ZiboState> ziboState_;
  int skillViewIndex_ = 0;
  ZiboDetailsStatMode statViewMode_ = ZiboDetailsStatMode::Final;
  bool isSelectable_ = false;
};

// "ZiboDetailsPanel", with "Button_Select", "Button_Equipment", "Button_Base", "Button_Final", the tabs "Tab_Active",
// "Tab_Passive", "Tab_Trigger", "Tab_Parts", "Tab_Gear", and "Button_Prev", "Button_Next".
ZiboDetailsController& BuildZiboDetails(Node& parent, EditTeamController& editor);

}  // namespace wendle
