/*
 * Builds the shared look of the equipment cells and returns it to blank between items.
 * BuildEquipmentCell must run first, as it sets the pointers that the other methods use. The
 * derived cells then call ResetNode before they fill in an item, so whatever an item lacks stays
 * blank instead of showing the previous item's value.
 */
#include "widgets/cells/equipment_cell.h"

#include "base/format.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int EFFECT_ROWS = 7;
constexpr float STATE_HEIGHT = 72;

Node& AddStateNote(Node& cell, std::string name, std::string_view text) {
  Node& note = AddPlate(cell, std::move(name), Plate::Well).Height(STATE_HEIGHT);
  AddLabel(note, "Text", text, Type::Plain(30, Palette::MUTED));
  return note;
}

}  // namespace

void EquipmentCell::ResetNode(CellPicker picker, int index) {
  picker_ = std::move(picker);
  index_ = index;
  rankFrame->SetPath("UI/CellEmpty");
  image->SetPath("");
  affinityImage->SetPath("");
  for (Label* label : {nameText, detailText, gradeText}) label->SetText("");
  effectRows->DestroyChildren();
  // The state marks and the selection are hidden too, so SetEquip, SetInUse, SetSelected and the
  // like have to be called after the reset.
  for (Node* mark : {favouriteIcon, selectedFrame, equipButton, removeButton, inUseButton, onSaleButton})
    mark->SetActive(false);
}

void EquipmentCell::SetGrade(int grade) { gradeText->SetText(grade > 0 ? FormatGrade(grade) : "0"); }

void EquipmentCell::AddEffect(std::string_view icon, std::string_view name, std::string_view value) {
  constexpr std::size_t LONGEST_SHORT_VALUE = 16;
  if (effectRows->ChildCount() == EFFECT_ROWS) return;
  // The size counts bytes, so letters outside ASCII weigh more than one. A value of 16 bytes stays
  // beside its name in a row 42 high; one of 17 goes beneath it in a row 92 high.
  const bool isLong = value.size() > LONGEST_SHORT_VALUE;
  Node& row =
      AddPlate(*effectRows, "Effect", Plate::Row).Height(isLong ? 92 : 42).AsRow({.spacing = 8, .padding = {12, 4}});
  if (!icon.empty()) AddIcon(row, "Icon", icon, 34);

  // A long value goes beneath the name.
  Node& texts = (isLong ? AddColumn(row, "Texts") : AddRow(row, "Texts", {.spacing = 8})).Flex();
  Label& nameLabel = AddLabel(texts, "Text_Name", name, Type::Plain(22)).SetAlign(Align::Left);
  // In a short row the name takes the spare width and pushes the value to the right. In a long one
  // the value takes the spare height and wraps.
  Label& valueLabel = AddLabel(texts, "Text_Value", value, Type::Outlined(22, Palette::GREEN)).SetAlign(Align::Left);
  (isLong ? valueLabel.Wrap() : nameLabel).Flex();
}

void BuildEquipmentCell(EquipmentCell& cell) {
  Node& root = cell.GetNode().Width(EquipmentCell::WIDTH).AsColumn({.spacing = 10, .padding = 16});
  SetPlate(root.Add<Picture>(), Plate::Card);

  Node& head = AddRow(root, "Head", {.spacing = 14}).Height(116);
  cell.rankFrame = &AddIcon(head, "Frame", "", 116);
  cell.image = &AddIcon(*cell.rankFrame, "Image", "", 92);
  cell.affinityImage = &AddIcon(*cell.image, "Affinity", "", 38).Anchor(Align::BottomRight, {8, -8});
  cell.gradeText =
      &AddLabel(*cell.rankFrame, "Text_Grade", "", Type::CAPTION).SetAlign(Align::BottomRight).Stretch({10, 6});
  cell.favouriteIcon = &AddIcon(*cell.rankFrame, "Favourite", "Icons/StarOn", 40).Anchor(Align::TopLeft).GetNode();
  Node& names = AddColumn(head, "Names").Flex();
  cell.nameText = &AddLabel(names, "Text_Name", "", Type::Outlined(28)).SetAlign(Align::Left).Wrap().Flex();
  cell.detailText =
      &AddLabel(names, "Text_Detail", "", Type::Plain(24, Palette::GOLD)).SetAlign(Align::Left).Height(36);

  cell.effectRows = &AddColumn(root, "Effects", {.spacing = 4});
  const auto addButton = [&root](std::string name, std::string_view caption, Tone tone, Handler handler) {
    // The buttons share their height with the state notes, so the cell stays equally tall when one
    // state replaces another.
    return &AddTextButton(root, std::move(name), caption, tone, std::move(handler)).Height(STATE_HEIGHT).GetNode();
  };
  // Equip reads the picker and the index when pressed, so ResetNode can give the cell another item
  // without new handlers.
  cell.equipButton = addButton("Button_Equip", "Equip", Tone::Confirm, HANDLER(cell, Equip));
  cell.removeButton = addButton("Button_Remove", "Remove", Tone::Danger, HANDLER(cell, Remove));
  cell.inUseButton = &AddStateNote(root, "InUse", "In use");
  cell.onSaleButton = &AddStateNote(root, "OnSale", "On sale");
  // The frame reaches 8 beyond the cell on each side. It lies over the buttons and so has to let
  // the pointer through.
  cell.selectedFrame =
      &AddPlate(root, "Selection", Plate::Selection).PassPointer().IgnoreLayout().Stretch(-8).GetNode();
  // Comes last because it writes through the pointers set above.
  cell.ResetNode({}, EquipmentCell::NO_INDEX);
}

}  // namespace wendle
