// The equipment tab of the creature details: the creature's three pieces, and what the chosen one does.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class ManaCoreSelectNodeController;
class MetaSelectNodeController;
class Picture;
class PrimalCoreSelectNodeController;

enum class ZiboDetailsContentMode { PartsAndSkills = 0, Equipment = 1 };
enum class ZiboDetailsEquipmentKind { Primal = 0, ManaCore = 1, MetaCrystal = 2 };

// The texts of the inspector.
namespace EquipmentTexts {
// Drops a trailing tier numeral, " I" to " XV", in any case.
std::string StripTier(std::string_view name);
// "-" below 1, "I" to "XV", then the number.
std::string ToRoman(int number);
std::string SafeTier(std::string_view tier, int grade);
// A share up to 1 as "+15%", a larger factor as "+2.5".
std::string FormatMetaFactor(float factor);
}  // namespace EquipmentTexts

class ZiboDetailsEquipmentView final : public Component {
 public:
  struct SlotView {
    Node* selectedRoot = nullptr;
    Picture* icon = nullptr;
    Node* emptyRoot = nullptr;
    Label* slotNameText = nullptr;
    Label* gradeText = nullptr;
  };
  struct EffectRowView {
    Node* root = nullptr;
    Label* requirementText = nullptr;
    Label* effectText = nullptr;
  };

  Node* partsAndSkillsSelectedRoot = nullptr;
  Node* equipmentSelectedRoot = nullptr;
  std::vector<Node*> partsAndSkillsRoots;
  Node* equipmentRoot = nullptr;
  SlotView primalSlot, manaCoreSlot, metaCrystalSlot;
  Picture* itemIcon = nullptr;
  Label* itemNameText = nullptr;
  Node* emptyInspectorRoot = nullptr;
  Label* emptyInspectorText = nullptr;
  std::array<Node*, 4> badgeRoots{};
  std::array<Label*, 4> badgeTexts{};
  std::vector<EffectRowView> effectRows;
  Label* helperText = nullptr;
  // The full cards of the pickers, shown only. Without all four the inspector gives its summary.
  Node* detailCardsRoot = nullptr;
  PrimalCoreSelectNodeController* primalDetailNode = nullptr;
  ManaCoreSelectNodeController* manaCoreDetailNode = nullptr;
  MetaSelectNodeController* metaCrystalDetailNode = nullptr;

  void Bind(Ref<PrimalCoreObj> primal, Ref<ManaCoreObj> mana, Ref<MetaObj> meta);
  void SetMode(int mode);
  void SelectEquipment(int kind);
  void ResetForOpen();
  int EffectRowCapacity() const { return static_cast<int>(effectRows.size()); }
  ZiboDetailsContentMode GetMode() const { return contentMode_; }
  ZiboDetailsEquipmentKind GetSelectedKind() const { return selectedKind_; }

 private:
  struct Entry {
    std::string requirement;
    std::string effect;
  };

  void RefreshModeVisuals();
  void RefreshSelectorVisuals();
  void RefreshInspector();
  void ClearInspector();
  void ShowEmpty(std::string_view message);
  bool HasDetailCards() const;
  void BindDetailCards();
  void RestoreManaDetailGrade();
  void ShowDetailCard();
  // Scales the card to sit whole in the middle of the cards' root.
  void FitDetailCard(Node& card);
  void ShowSummary(const std::string& icon, const std::string& name, const std::array<std::string, 4>& badges,
                   const std::vector<Entry>& entries, const std::string& helper, std::string_view moreWhat);
  void ShowPrimal();
  void ShowManaCore();
  void ShowMeta();

  ZiboDetailsContentMode contentMode_ = ZiboDetailsContentMode::PartsAndSkills;
  ZiboDetailsEquipmentKind selectedKind_ = ZiboDetailsEquipmentKind::ManaCore;
  Ref<PrimalCoreObj> primalCore_;
  Ref<ManaCoreObj> manaCore_;
  Ref<MetaObj> metaCrystal_;
};

}  // namespace wendle
