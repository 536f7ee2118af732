// The part training screen: the player steps through the creatures, picks a part and a target skill level, and buys
// the skill exp with shards, topped up with gems after a question. The costs come from `PartTrainingUpgradeHelper`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/creature/zibo.h"
#include "data/rules/part_training_upgrade_helper.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"
#include "engine/routines/routine.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/team/skills/skill_card.h"
#include "widgets/controls/cost_row.h"

namespace wendle {

struct InitiateTrainingResponseData;
class Bar;
class Button;
class FadeGroup;
class Label;
class Picture;
class ZiboLobbyController;
class ZiboMixerController;

class PartSelectController final : public Component, public LobbyScreen {
 public:
  static constexpr int PART_COUNT = 6;
  static constexpr int LEVEL_BUTTON_COUNT = 10;
  static constexpr int STAGE_1_FILTER = 1;
  static constexpr int STAGE_2_FILTER = 2;
  static constexpr int MORPH_FILTER = 4;

  // LobbyScreen
  Node* Panel() const override { return partSelectPanel; }
  void Show() override { InitializeAndDisplayPartSelectionZibos(); }
  void Hide() override { HidePartSelectPanel(); }
  void Rebuild() override { InitializePartSelectionZibos(); }
  // The creatures, the part's levels and the costs against the shards and gems held, as the cache now has them, on
  // the same creature, part and target.
  void Refresh() override { ReloadZiboFromSession(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Team; }

  void InitializePartSelectionZibos();
  void InitializeAndDisplayPartSelectionZibos();
  void DisplayPartSelectPanel();
  void HidePartSelectPanel();
  void ClosePartSelectPanel();
  // The list anew, with the same creature, part and target.
  void ReloadZiboFromSession();
  void InitiateNextPartTraining();
  void InitiateMaxPartTraining();
  // The dojo's training selection, for the creature and part on show.
  void OpenDojoTraining();

  void PrevZibo();
  void NextZibo();
  void SelectPart(int selectedPartIndex);
  void SelectPart1EvoFilter();
  void SelectPart2EvoFilter();
  void SelectPartMorphFilter();
  void PreviousTrainingTargetLevel();
  void NextTrainingTargetLevel();
  void SelectTrainingTargetLevel(int targetLevel);
  void ConfirmPartSelection();

  void PrepareCurrentTrainingTarget();
  void RefreshTrainingUpgradeDisplayFromSelection();

  // Where the quest guidance points, on the canvas; none while the thing is not there.
  std::optional<Rect> GetGuidanceHornPartTarget() const;
  std::optional<Rect> GetGuidanceTrainButtonTarget() const;

  int EvoLevelIndex() const { return evoLevelIndex_; }
  int ZiboIndex() const { return ziboIndex_; }
  int PartIndex() const { return partIndex_; }
  int SelectedTrainingTargetLevel() const { return selectedTrainingTargetLevel_; }
  bool IsTrainingRequestActive() const { return trainingUpgradeRequestActive_; }
  const std::optional<PartTrainingUpgradePreview>& NextTrainingPreview() const { return nextTrainingPreview_; }

  // Wired by the layout.
  ZiboLobbyController* lobby = nullptr;
  Node* partSelectPanel = nullptr;
  Node* emptyNotice = nullptr;
  Node* contentRoot = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Label* ziboNameText = nullptr;
  Label* ziboLevelText = nullptr;
  Label* ziboSpiritGradeText = nullptr;
  Picture* ziboClassImage = nullptr;
  Picture* ziboBaseAffinityImage = nullptr;

  struct PartSlot {
    Node* button = nullptr;
    Picture* image = nullptr;
    Label* levelText = nullptr;
    Node* selectedRoot = nullptr;
    std::array<Picture*, 3> gems{};
    Node* scrollOnRoot = nullptr;
  };
  std::array<PartSlot, PART_COUNT> parts{};

  struct FilterPair {
    Node* focused = nullptr;
    Node* select = nullptr;
  };
  FilterPair evoLevel1Filter, evoLevel2Filter, evoLevelMorphFilter;

  SkillCard targetSkill;
  Bar* targetSkillExpSlider = nullptr;
  Label* targetSkillExpText = nullptr;
  Node* levelArrow = nullptr;
  std::array<Button*, LEVEL_BUTTON_COUNT> targetLevelButtons{};
  std::array<FadeGroup*, LEVEL_BUTTON_COUNT> targetLevelButtonGroups{};
  std::array<Node*, LEVEL_BUTTON_COUNT> targetLevelSelectedRoots{};
  Bar* trainingSkillExpSlider = nullptr;
  Label* trainingSkillExpText = nullptr;
  Node* trainingRequiredRoot = nullptr;
  CostRow trainingShard;
  CostRow trainingGem;
  Button* trainButton = nullptr;
  Label* trainButtonText = nullptr;
  Button* trainMaxButton = nullptr;
  Label* trainMaxButtonText = nullptr;
  Button* trainingTargetMinusButton = nullptr;
  Button* trainingTargetPlusButton = nullptr;
  Label* trainingQuoteText = nullptr;
  Label* trainingMaxReachText = nullptr;
  Label* trainingTopUpText = nullptr;
  Node* dojoTrainingButton = nullptr;  // shown while the dojo offers its training selection

 private:
  struct Selection {
    Ref<Zibo> zibo;
    Ref<Part> part;
  };

  void LoadZiboList();
  void RefreshZiboDisplay();
  void RefreshPartDisplay();
  void RefreshEvoFilterDisplay(const Part& part);
  std::optional<Selection> CurrentSelection() const;
  std::string PartKey(const Zibo& zibo, const Part& part) const;
  void ClearTarget();

  // What the training part of the screen shows.
  void RefreshTrainingUpgradeDisplay(const Zibo& zibo, const Ref<Part>& part);
  void SyncSelectedTrainingTarget(const Zibo* zibo, const Part* part);
  void RefreshTargetSkillDisplay(const Part* part);
  void RefreshLevelFilter();
  void RefreshTrainingCostDisplay();
  void RefreshTrainingControls();
  void SetTrainingButton(Button* button, Label* label, std::string_view text, bool visible, bool interactable);
  void AdjustTrainingTargetLevel(int delta);
  void SetTrainingTargetLevel(int targetLevel);
  int RequiredGrade() const;

  // The request.
  void StartTrainingUpgrade(const std::optional<PartTrainingUpgradePreview>& preview);
  void SubmitTrainingUpgrade(const PartTrainingUpgradePreview& preview, int gemTopUpCost);
  // Lowers the flag and gives back the gems that the request was to spend.
  int EndTrainingRequest();
  void ApplyTraining(const Ref<InitiateTrainingResponseData>& reply, int gems);
  void ShowMessage(std::string_view title, std::string_view body) const;
  void ShowError(std::string_view message) const;

  void ScheduleDeferredTrainingLayoutRefresh();
  Routine DeferredTrainingLayoutRefresh();

  std::vector<Ref<Zibo>> ziboList_;
  int ziboIndex_ = 0;
  int partIndex_ = 0;
  int evoLevelIndex_ = STAGE_1_FILTER;
  int selectedTrainingTargetLevel_ = 0;
  std::optional<std::string> selectedTrainingPartKey_;
  std::optional<PartTrainingUpgradePreview> nextTrainingPreview_;
  std::optional<PartTrainingUpgradePreview> maxTrainingPreview_;
  int pendingTrainingGemTopUpCost_ = 0;
  bool trainingUpgradeRequestActive_ = false;
  RoutineHandle deferredLayout_;
};

// "PartSelectPanel", with a "Part_n" for each part, "ButtonLevel1" to "ButtonLevel10" and "Button_Train".
PartSelectController& BuildPartSelect(ZiboLobbyController& lobby);

}  // namespace wendle
