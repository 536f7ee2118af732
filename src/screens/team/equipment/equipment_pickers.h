// The three pickers of a team slot's equipment: primal cores, mana runes and meta crystals. Each lists the owned pieces
// of its kind in a recycling grid, favourites first, narrowed by its filters, and marks each piece as equipped in this
// slot, equippable, in use in another slot of the team, or on sale. They change only the team being edited.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"
#include "widgets/cells/equipment_cell.h"

namespace wendle {

class EditTeamController;
class Label;
class ScrollView;
class VirtualizedGridView;
class ZiboEquipmentController;
struct Zibo;

class EquipmentPicker : public Component {
 public:
  EditTeamController* editTeamController = nullptr;
  ZiboEquipmentController* ziboEquipmentController = nullptr;
  Node* selectRoot = nullptr;
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* gridView = nullptr;
  Node* emptyStateRoot = nullptr;
  std::vector<Label*> filterTexts;  // one for each filter

  // Every filter back to its first label, the list built for the slot, the picker shown.
  void InitializeSelection(int slot);
  void RefreshSelection(int slot);
  // While it is on show: the pieces and their marks as the cache now has them, with the filters and the place in the
  // list kept.
  void Refresh();
  void StepFilter(int filter, int step);

  void Select(int sourceIndex);
  void DeselectSlot();
  void Close();
  void ForceScrollViewMin();
  void RefreshSelectionStatus();

  std::optional<Rect> GetGuidanceFirstEquippableTarget();
  std::optional<Rect> GetGuidanceCloseTarget() const;

  int SlotIndex() const { return slotIndex_; }
  int FilterIndex(int filter) const { return filterIndexes_.at(static_cast<std::size_t>(filter)); }
  const std::vector<int>& DisplayedIndexes() const { return displayed_; }
  void BindCell(Node& cell, int gridIndex);

 protected:
  virtual const std::vector<std::string>& FilterLabels(int filter) const = 0;
  virtual int FilterCount() const = 0;
  virtual void LoadSource() = 0;
  virtual int SourceCount() const = 0;
  virtual const AccountItemObj* ItemAt(int sourceIndex) const = 0;
  virtual bool Passes(int sourceIndex) const = 0;
  virtual std::vector<std::string> EditTeamIds() const = 0;
  // Writes the id into the slot and brings the panel and the editor up to date.
  virtual void Write(const std::string& accountItemId) = 0;
  virtual void FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) = 0;
  virtual bool SuitsGuidance(int /*sourceIndex*/) const { return true; }
  virtual std::string_view CloseMethod() const = 0;

  std::vector<int> filterIndexes_;
  int slotIndex_ = 0;

 private:
  void Rebuild();
  void ApplySelectionStatus(EquipmentCell& cell, int sourceIndex, const std::vector<std::string>& ids,
                            const std::string& current) const;
  std::string CurrentId(const std::vector<std::string>& ids) const;

  std::vector<int> displayed_;
};

class PrimalCoreSelectController final : public EquipmentPicker {
 protected:
  const std::vector<std::string>& FilterLabels(int filter) const override;
  int FilterCount() const override { return 1; }
  void LoadSource() override;
  int SourceCount() const override { return static_cast<int>(primalCoreList_.size()); }
  const AccountItemObj* ItemAt(int sourceIndex) const override;
  bool Passes(int sourceIndex) const override;
  std::vector<std::string> EditTeamIds() const override;
  void Write(const std::string& accountItemId) override;
  void FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) override;
  std::string_view CloseMethod() const override { return "ClosePrimalCoreSelect"; }

 private:
  std::vector<Ref<PrimalCoreObj>> primalCoreList_;
};

class ManaCoreSelectController final : public EquipmentPicker {
 public:
  static constexpr std::string_view EMPTY_TEXT = "No Mana Runes match these filters";

 protected:
  const std::vector<std::string>& FilterLabels(int filter) const override;
  int FilterCount() const override { return 3; }
  void LoadSource() override;
  int SourceCount() const override { return static_cast<int>(manaCoreList_.size()); }
  const AccountItemObj* ItemAt(int sourceIndex) const override;
  bool Passes(int sourceIndex) const override;
  std::vector<std::string> EditTeamIds() const override;
  void Write(const std::string& accountItemId) override;
  void FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) override;
  std::string_view CloseMethod() const override { return "CloseManaCoreSelect"; }

 private:
  std::vector<Ref<ManaCoreObj>> manaCoreList_;
};

class MetaSelectController final : public EquipmentPicker {
 public:
  void InitializeMetaSelection(int slot, Ref<Zibo> zibo);

 protected:
  const std::vector<std::string>& FilterLabels(int filter) const override;
  int FilterCount() const override { return 1; }
  void LoadSource() override;
  int SourceCount() const override { return static_cast<int>(metaList_.size()); }
  const AccountItemObj* ItemAt(int sourceIndex) const override;
  bool Passes(int sourceIndex) const override;
  std::vector<std::string> EditTeamIds() const override;
  void Write(const std::string& accountItemId) override;
  void FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) override;
  bool SuitsGuidance(int sourceIndex) const override;
  std::string_view CloseMethod() const override { return "CloseMetaSelect"; }

 private:
  std::vector<Ref<MetaObj>> metaList_;
  Ref<Zibo> ziboRef_;
};

// "PrimalCoreSelect", "ManaCoreSelect" and "MetaSelect", each with its cells, "Button_Close" and a stepper
// "Filter_<n>" ("Button_Prev", "Button_Next") for each filter.
PrimalCoreSelectController& BuildPrimalCoreSelect(Node& parent);
ManaCoreSelectController& BuildManaCoreSelect(Node& parent);
MetaSelectController& BuildMetaSelect(Node& parent);

}  // namespace wendle
