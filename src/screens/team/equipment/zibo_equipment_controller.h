// The equipment panel of one team slot: the creature with its parts and skill choices, its three pieces of equipment,
// and the five priorities of the computer player that make the slot's config text. It changes only the team being
// edited, which the team editor saves.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"

namespace wendle {

class Button;
class EditTeamController;
class Label;
class ManaCoreSelectController;
class MetaSelectController;
class Picture;
class PrimalCoreSelectController;
class ZiboMixerController;
struct Part;

// The config text of a slot: "moon:star:sun:power:skill", positions in the catalogue's two lists of computer-player
// settings.
struct ZiboPriorities {
  int moon = 0, star = 0, sun = 0, power = 0, skill = 0;

  static ZiboPriorities Defaults();
  // Anything but five integers within their lists reads as the defaults; fields after the fifth are ignored.
  static ZiboPriorities Read(const std::string& config);
  std::string Write() const;
};

class ZiboEquipmentController final : public Component {
 public:
  static constexpr int PART_COUNT = 6;

  struct PartView {
    Picture* image = nullptr;
    Label* levelText = nullptr;
    Node* button = nullptr;
    std::array<Picture*, 3> stageGems{};
    Node* scrollOnRoot = nullptr;
  };
  struct EquipmentSlot {
    Picture* image = nullptr;
    Picture* background = nullptr;
  };
  enum class Priority { Moon, Star, Sun, Power, Skill };

  EditTeamController* editTeamController = nullptr;
  PrimalCoreSelectController* primalCoreSelectController = nullptr;
  ManaCoreSelectController* manaCoreSelectController = nullptr;
  MetaSelectController* metaSelectController = nullptr;
  // The skill selection, which calls RefreshZiboUI after each change: slot, part index and part.
  CallbackOf<int, int, const Ref<Part>&> openSkillSelection;
  // Brings the skill selection up to date while it is on show.
  Callback refreshSkillSelection;

  Node* ziboEquipmentPanel = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  EquipmentSlot primalSlot, metaSlot, manaCoreSlot;
  Label* ziboLevelText = nullptr;
  Label* ziboNameText = nullptr;
  Picture* ziboClassImage = nullptr;
  Picture* ziboBaseAffinityImage = nullptr;
  std::array<Label*, 4> activeGemRequirement{};
  std::array<PartView, PART_COUNT> parts{};
  std::array<Label*, 5> priorityTexts{};

  void InitiateZiboUIList(std::vector<Ref<ZiboState>> states, int startIndex);
  void DisplayZiboEquipmentPanel();
  void HideZiboEquipmentPanel();
  void RefreshZiboUI();
  // While it is on show: the slot's creature from the states that the team editor now holds, on the same slot, and the
  // picker or skill selection open over it.
  void Refresh(std::vector<Ref<ZiboState>> states);
  void RefreshPrimalCore();
  void RefreshMeta();
  void RefreshManaCore();
  void PopulateZiboUI(int index);
  void SetPriorities(ZiboPriorities priorities) { priorities_ = priorities; }
  const ZiboPriorities& GetPriorities() const { return priorities_; }
  int GetZiboIndex() const { return ziboIndex_; }
  const Ref<ZiboState>& GetZiboState() const { return ziboState_; }

  // The buttons.
  void StepPriority(Priority priority, int step);
  void NextChar() { Page(1); }
  void PrevChar() { Page(-1); }
  void ViewDetail();
  void CloseZiboEquipmentPanel();
  void DisplaySkillSelect(int partIndex);
  void OpenPrimalCoreSelection();
  void OpenMetaSelection();
  void OpenManaCoreSelection();

  // For the quest guidance.
  std::optional<Rect> GetGuidancePrimalSlotTarget() const;
  std::optional<Rect> GetGuidanceMetaSlotTarget() const;
  std::optional<Rect> GetGuidanceManaCoreSlotTarget() const;
  std::optional<Rect> GetGuidanceBackTarget() const;

 private:
  void Page(int step);
  void RefreshParts(Zibo& zibo);
  void RefreshConfigs();
  void RefreshPriorityText();
  void SaveIntoSessionPriority();
  void ShowSlot(const EquipmentSlot& slot, const std::string& sprite);

  std::vector<Ref<ZiboState>> ziboStates_;
  int ziboIndex_ = 0;
  Ref<ZiboState> ziboState_;
  ZiboPriorities priorities_;
};

// "ZiboEquipmentPanel", with "Button_Primal", "Button_Meta", "Button_Mana", a "Button_Part" for each part, and for each
// priority "Button_Prev" and "Button_Next" in "Priority_Moon" ... "Priority_Skill".
ZiboEquipmentController& BuildZiboEquipment(Node& parent, EditTeamController& editor);

}  // namespace wendle
