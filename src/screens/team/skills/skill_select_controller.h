// The popup in which the player chooses which skill of one body part a creature of the edit team uses, and at which
// level. A choice is written at once to the edit team in the session; only the team editor's save sends it.
#pragma once

#include <array>
#include <map>

#include "base/callback.h"
#include "base/ref.h"
#include "data/records/creature/part.h"
#include "data/records/creature/zibo.h"
#include "engine/nodes/component.h"
#include "engine/routines/routine.h"
#include "engine/ui/scroll_view.h"

namespace wendle {

class FadeGroup;
class SkillSelectNodeController;
class ZiboLobbyController;

// What the popup asks of the panel that opened it. Each call belongs to its owner and does nothing once that is gone.
struct SkillSelectHost {
  // The creature of the panel's creature state: the popup falls back on it when the slot of the edit team holds none.
  CallbackOf<Ref<Zibo>& /*zibo*/> readCurrentZibo;
  // After every choice: the panel draws its creature anew, and the team editor reloads the team's skills.
  Callback refreshZiboUI;
  Callback reloadTeamSkills;
};

class SkillSelectController final : public Component {
 public:
  static constexpr int LEVEL_BUTTON_COUNT = 10;

  // For the panel that opens the popup, once it is built.
  void SetHost(SkillSelectHost host) { host_ = std::move(host); }

  // The panel, when the player taps a part of the creature in `slotIndex` (0 to 2); `partIndex` is 0 to 5.
  void InitiateSkillSelection(int slotIndex, int partIndex, const Ref<Part>& part);
  // While it is on show: the part's levels and the choice as the cache and the edit team now hold them, at the level
  // viewed.
  void Refresh();

  // The level buttons: lists the skills at another level. No sound.
  void SelectLevel(int levelIndex);
  // A node's choice: `skillIndex` 1 or 2 for an evolution's skill, 4 for the morph's.
  void SelectSkill(int skillIndex, int levelIndex, int partIndex);

  void DisplaySkillSelect();
  void CloseSkillSelect();
  void HideSkillSelect();

  void RefreshSkillSelection();
  void RefreshLevelSelection();
  void RefreshSelectionStatus();
  void DeselectAll();
  void RemoveAllNodes();
  void ForceScrollViewMin();

  bool IsOpen() const;
  int SlotIndex() const { return slotIndex_; }
  int PartIndex() const { return partIndex_; }
  int ViewLevelIndex() const { return viewLevelIndex_; }
  int SelectedSkillIndex() const { return selectedSkillIndex_; }
  int SelectedLevelIndex() const { return selectedLevelIndex_; }
  bool UseMorphPart() const { return useMorphPart_; }

  // Wired by the layout.
  Node* skillSelectRoot = nullptr;
  ScrollView* scrollView = nullptr;
  Node* skillSelectContentRoot = nullptr;
  std::array<Node*, LEVEL_BUTTON_COUNT> levelButtons{};
  std::array<Node*, LEVEL_BUTTON_COUNT> levelSelectedRoots{};
  std::array<FadeGroup*, LEVEL_BUTTON_COUNT> levelCanvasGroups{};

 private:
  void ReadStoredToken();
  int MaxUsableLevel() const;
  bool HasMorphPart() const;
  void AddNode(int key, const Ref<const PartBase>& partBase, int stage, bool inUse, bool locked);
  void ScheduleDeferredLayoutRefresh();
  Routine DeferredLayoutRefresh();

  SkillSelectHost host_;
  int slotIndex_ = 0;
  int partIndex_ = 0;
  Ref<Part> partRef_;
  Ref<Zibo> ziboRef_;
  int viewLevelIndex_ = 1;
  int selectedSkillIndex_ = 0;
  int selectedLevelIndex_ = 1;
  bool useMorphPart_ = false;
  std::map<int, Handle<SkillSelectNodeController>> skillSelectNodeControllerMap_;
  RoutineHandle deferredLayout_;
};

// Builds the popup under the lobby's panels. The panel that opens it builds it once and sets its host.
SkillSelectController& BuildSkillSelect(ZiboLobbyController& lobby);

}  // namespace wendle
