// The lab's preview of a creature: its level, spirit grade, part levels and part stages step freely, and the stats
// and skills follow. The creature record is the preview's own copy; nothing is saved anywhere.
#pragma once

#include <array>

#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "engine/nodes/component.h"

namespace wendle {

class Button;
class Label;
class Picture;
class ZiboMixerController;

class ZiboCraftDetailsController final : public Component {
 public:
  static constexpr int PART_COUNT = 6;
  static constexpr int TAB_COUNT = 3;

  // A copy of the creature is previewed, so that neither a reply nor the session cache is changed.
  void InitializeZibo(const Zibo& zibo);
  void InitializeZiboWithDefaults(const Zibo& zibo);
  void PopulateZibo();
  void RefreshZibo();

  void NextBaseLevel();
  void PrevBaseLevel();
  void NextSpiritGrade();
  void PrevSpiritGrade();
  void NextPartLevel(int part);
  void PrevPartLevel(int part);
  void ToggleEvoLevel(int part);
  void SetSkillView(int tab);

  void DisplayZiboCraftDetailsPanel();
  void HideZiboCraftDetailsPanel();
  void CloseZiboCraftDetailsPanel();
  static int GetSelectedMaxPartLevel();

  const Ref<Zibo>& PreviewedZibo() const { return ziboState.zibo; }
  int SelectedBaseLevel() const { return selectedBaseLevel_; }
  int SelectedSpiritGrade() const { return selectedSpiritGrade_; }
  const std::array<int, PART_COUNT>& SelectedPartLevels() const { return selectedPartLevels_; }
  const std::array<int, PART_COUNT>& SelectedPartEvoLevels() const { return selectedPartEvoLevels_; }

  // Wired by the layout.
  Node* ziboCraftDetailsPanel = nullptr;
  Label *ziboName = nullptr, *ziboLevel = nullptr, *ziboSpiritGrade = nullptr, *ziboId = nullptr;
  Picture *ziboClassImage = nullptr, *ziboAffinityGemImage = nullptr;
  Label *ziboHealth = nullptr, *ziboSpeed = nullptr, *ziboSkill = nullptr, *ziboMorale = nullptr;
  Label *ziboHP = nullptr, *ziboDamage = nullptr, *ziboShielding = nullptr, *ziboHealing = nullptr;
  Label *ziboAffinity = nullptr, *ziboDodge = nullptr, *ziboAccuracy = nullptr, *ziboCrit = nullptr,
        *ziboDefense = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  std::array<Label*, 4> activeGemRequirement{};
  struct PartRow {
    Node* root = nullptr;
    Label* name = nullptr;
    Label* level = nullptr;
    Picture* image = nullptr;
    Label* skillDesc = nullptr;
    std::array<Picture*, 3> gems{};
  };
  std::array<PartRow, PART_COUNT> partRows{};
  std::array<Button*, TAB_COUNT> tabs{};

  ZiboState ziboState;

 private:
  bool IsPreviewing() const { return static_cast<bool>(ziboState.zibo); }

  int selectedBaseLevel_ = 1;
  int selectedSpiritGrade_ = 0;
  std::array<int, PART_COUNT> selectedPartLevels_{1, 1, 1, 1, 1, 1};
  std::array<int, PART_COUNT> selectedPartEvoLevels_{1, 1, 1, 1, 1, 1};
  int skillViewIndex_ = 0;
};

ZiboCraftDetailsController& BuildZiboCraftDetails(Node& parent);

}  // namespace wendle
