/*
 * Builds the reward popup and sets the controller's pointers into it. AddRewardCell makes the cell
 * that item slots, equipment slots and list entries share, so a reward looks alike in both views,
 * while a Zibo slot holds a figure instead. BuildObtained makes the popup once; BuildObtainedNode
 * makes one list entry each time the list spawns one.
 */
#include "figure/zibo_mixer_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/popups/obtained_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Other sizes derive from this: the picture is 168 - 44 = 124 wide and the rays are 2 * 168 = 336.
constexpr float FRAME_SIZE = 168;
// Wide enough for a name such as "Moon Thief Core II" on one line; longer ones wrap at a space.
constexpr Vec2 CELL_SIZE{210, 240};
// Used by both the slot row and the list, which keeps their spacing the same.
constexpr RowOptions CELL_ROW{.spacing = Measure::SMALL_GAP, .padding = {24, 28, 24, 12}, .align = Align::Center};

// What every reward looks like: a framed picture with a number in its corner and a name beneath.
struct RewardCell {
  Node& root;
  Picture& frame;
  Picture& image;
  Label& amount;
  Label& name;
};

Node& AddCellRoot(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Sized(CELL_SIZE.x, CELL_SIZE.y);
}

Label& AddCellName(Node& root) {
  // The frame takes the top 168 of the cell's 240 and the name the lowest 64, which leaves 8
  // between them.
  return AddLabel(root, "Text_Name", "", Type::Plain(24)).Wrap().SetAlign(Align::Top).Dock(Edge::Bottom, 64);
}

RewardCell AddRewardCell(Node& parent, std::string name) {
  Node& root = AddCellRoot(parent, std::move(name));
  Picture& frame = AddIcon(root, "Frame", "UI/Rank1", FRAME_SIZE).Anchor(Align::Top);
  // Picture and amount are children of the frame, so they move with it.
  Picture& image = AddIcon(frame, "Image", "", FRAME_SIZE - 44).At({0, 4});
  Label& amount =
      AddLabel(frame, "Text_Amount", "", Type::HEADING).SetAlign(Align::Right).Dock(Edge::Bottom, 48, {14, 6});
  return {root, frame, image, amount, AddCellName(root)};
}

ObtainedController::ItemSlot AddItemSlot(Node& row) {
  const RewardCell cell = AddRewardCell(row, "ItemSlot");
  // ItemSlot has no place for the frame or the name, so the frame stays at "UI/Rank1" and the name
  // stays empty.
  return {&cell.root, &cell.image, &cell.amount};
}

ObtainedController::ZiboSlot AddZiboSlot(Node& row) {
  Node& root = AddCellRoot(row, "ZiboSlot");
  auto& figure = AddFigure(root, "ZiboMixer", FRAME_SIZE, FigureMotion::Idle);
  figure.GetNode().Anchor(Align::Top);
  return {&root, &figure, &AddCellName(root)};
}

ObtainedController::EquipSlot AddEquipSlot(Node& row) {
  const RewardCell cell = AddRewardCell(row, "EquipSlot");
  // Half of 240 - 168 is 36, the distance from the middle of the cell to the middle of the frame
  // at its top.
  Node& shine = AddRays(cell.root, "Shine", 2 * FRAME_SIZE).At({0, (CELL_SIZE.y - FRAME_SIZE) / 2});
  // First among its siblings, so the rays lie behind the frame and the name.
  shine.SetSiblingIndex(0);
  // The order must follow the fields of EquipSlot. Name and amount are both labels, so swapping
  // them would still compile.
  return {&cell.root, &cell.frame, &cell.image, &cell.name, &cell.amount, &shine};
}

void AddSlots(Node& parent, ObtainedController& obtained) {
  Node& well = AddPlate(parent, "Slots", Plate::Well);
  Node& row = AddRow(well, "Row", CELL_ROW).Anchor(Align::Center).FitContent();
  obtained.slotRow = &row;
  // The order of these loops fixes the order in the row: Zibos, equipment, then items, whichever
  // is filled first.
  for (int slot = 0; slot < ObtainedController::SLOTS_PER_KIND; ++slot) obtained.ziboSlots.push_back(AddZiboSlot(row));
  for (int slot = 0; slot < ObtainedController::SLOTS_PER_KIND; ++slot)
    obtained.equipSlots.push_back(AddEquipSlot(row));
  for (int slot = 0; slot < ObtainedController::SLOTS_PER_KIND; ++slot) obtained.itemSlots.push_back(AddItemSlot(row));
  obtained.normalItemListRoot = &well;

  obtained.additionalText =
      &AddLabel(well, "Text_More", "", Type::Outlined(30, Palette::GOLD)).Dock(Edge::Bottom, 44, 10);
  obtained.additionalRoot = &obtained.additionalText->GetNode();
}

}  // namespace

ObtainedNodeController& BuildObtainedNode(Node& parent) {
  const RewardCell cell = AddRewardCell(parent, "Reward");
  auto& node = cell.root.Add<ObtainedNodeController>();
  node.itemRankFrame = &cell.frame;
  node.itemImage = &cell.image;
  node.itemQuantityText = &cell.amount;
  node.itemNameText = &cell.name;
  return node;
}

ObtainedController& BuildObtained(Node& parent) {
  Node& root = parent.AddChild("Obtained");
  auto& obtained = root.Add<ObtainedController>();
  obtained.dojoPointSprite = "Item/DojoPoint";
  obtained.honorCoreSprite = "Item/HonorCore";

  // The ribbon takes the place of the popup's own title.
  const PanelFrame popup = AddPopup(root, "ObtainedPopup", "", {.width = 1240});
  // The title's node stays as a spacer 24 high.
  popup.title.Named("TitleSpace").Height(24);
  obtained.obtainedPanel = &popup.root;
  obtained.obtainedTitleText = &AddRibbon(popup.frame, "");
  // The text's parent leaves the layout so that it can be given a place of its own.
  obtained.obtainedTitleText->GetNode().Parent()->IgnoreLayout().At({0, 48});

  // Fixed at 240 + 50 = 290, so the popup keeps its height whichever view is showing.
  Node& rewards = popup.body.AddChild("Rewards").Height(CELL_SIZE.y + 50);
  AddSlots(rewards, obtained);
  obtained.scrollItemListRoot = &AddScrollList(rewards, "List", Axes::Horizontal).Hidden();
  // The content does not size itself; ShowList sets its width.
  obtained.scrollItemListRoot->Content().AsRow(CELL_ROW).FitContent(Axes::None);

  AddTextButton(AddButtonRow(popup.body), "Button_Ok", "OK", Tone::Confirm, HANDLER(obtained, CloseObtainedPanel));
  // The slots are built visible, and this hides them. It follows every pointer set above, so it
  // has to come last.
  obtained.ResetObtainedList();
  return obtained;
}

}  // namespace wendle
