// A creature's numbers, skills and equipment, opened from its card.
#pragma once

#include <vector>

#include "engine/nodes/node.h"

namespace wendle {

class Button;
class Label;
class ManaCoreSelectNodeController;
class MetaSelectNodeController;
class Picture;
class ZiboMixerController;
class ZiboState;
struct Part;

class CreaturePopup final : public Component {
 public:
  // The values serve as indices into `tabs`, and the first three also as the kind of skill whose
  // text is shown. SetSkillView clamps to the first and last, so a new tab has to keep those two
  // at the ends.
  enum Tab { ACTIVE_SKILLS, PASSIVE_SKILLS, TRIGGER_SKILLS, META_CRYSTAL, MANA_CORE };

  struct StatRow {
    Label* value;
    // A plain function pointer that is handed the creature on each refresh, so the row itself
    // belongs to none.
    std::string (*read)(const ZiboState& creature);
  };
  struct PartRow {
    Node* root;
    Picture* partImage;
    Node* scrollRoot;
    Label* partName;
    Label* partLevel;
    Label* skillDesc;
  };

  Node* popupInfo = nullptr;
  Label* title = nullptr;
  ZiboMixerController* figure = nullptr;
  std::vector<Button*> tabs;
  std::vector<StatRow> statRows;
  std::vector<PartRow> partRows;
  Node* skillRoot = nullptr;
  MetaSelectNodeController* metaNode = nullptr;
  Node* noMetaRoot = nullptr;
  ManaCoreSelectNodeController* manaCoreNode = nullptr;
  Node* noManaRoot = nullptr;

  // It opens on the tab that was chosen last.
  void SetPopupZibo(const ZiboState& creature);
  void SetSkillView(int index);
  void ClosePopupInfo();

 private:
  void RefreshPopupInfo();
  void FillPartRow(const PartRow& row, Part& part) const;
  void RefreshPopupMeta();
  void RefreshPopupMana();

  // Not owned, and null until the first SetPopupZibo; the creature must live as long as the popup
  // can refresh.
  const ZiboState* currPopupZibo_ = nullptr;
  int skillViewIndex_ = ACTIVE_SKILLS;
};

CreaturePopup& BuildCreaturePopup(Node& parent);

}  // namespace wendle
