/*
 * Builds the square grid cell as a small node tree once, then restyles it in place for whatever
 * item it stands for. BuildItemCell hands the cell out cleared; Show gives it a frame and a
 * picture and makes it tappable, and Lock takes the tap away again. Tap goes ahead only when both
 * the fade group and `index` allow it, and Show leaves `index` alone, so the code that binds the
 * cell has to set it.
 */
#include "widgets/items/item_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

void SetText(Label& label, std::string_view text) {
  label.SetText(text);
  label.GetNode().SetActive(!text.empty());
}

}  // namespace

void ItemCell::Clear() {
  index = -1;
  rankBorder->SetPath("UI/CellEmpty");
  image->SetPath("");
  image->GetNode().SetActive(false);
  frameRoot->SetActive(false);
  SetSelected(false);
  SetFavourite(false);
  SetGrade("");
  SetTier("");
  SetText(*saleText, "");
  group->alpha = 1;
  group->interactable = false;
  group->blocksInput = false;
}

// Grade, tier, star, selection and sale text are not touched here, so a cell reused for another
// item keeps the old ones until Clear or their setters run.
void ItemCell::Show(std::string_view rankSprite, std::string_view picture) {
  rankBorder->SetPath(rankSprite.empty() ? "UI/CellEmpty" : rankSprite);
  image->SetPath(picture);
  image->GetNode().SetActive(true);
  frameRoot->SetActive(true);
  group->alpha = 1;
  group->interactable = true;
  group->blocksInput = true;
}

void ItemCell::Lock(std::string_view saleCaption) {
  SetText(*saleText, saleCaption);
  // Must come after Show, which puts alpha back to 1 and turns input on again.
  group->alpha = SALE_ALPHA;
  group->interactable = false;
  group->blocksInput = false;
}

void ItemCell::SetGrade(std::string_view text) { SetText(*gradeText, text); }
void ItemCell::SetTier(std::string_view text) { SetText(*tierText, text); }
void ItemCell::SetFavourite(bool isFavourite) { favouriteIcon->SetActive(isFavourite); }
void ItemCell::SetSelected(bool isSelected) { selectedFrame->SetActive(isSelected); }
bool ItemCell::IsTappable() const { return group->interactable && index >= 0; }

void ItemCell::Tap() {
  if (!IsTappable()) return;
  PlayClick();
  onTap(index);
}

ItemCell& BuildItemCell(Node& parent) {
  Node& root = parent.AddChild("Cell").Sized(ItemCell::SIZE, ItemCell::SIZE);
  auto& cell = root.Add<ItemCell>();
  cell.group = &root.Add<FadeGroup>();
  root.Add<Button>().Bind(HANDLER(cell, Tap));

  cell.rankBorder = &AddIcon(root, "Frame", "UI/CellEmpty", ItemCell::SIZE);
  // Picture, grade and tier hang under this node, so Clear hides them together by switching it
  // off; the star, sale text and selection sit on the root.
  cell.frameRoot = &cell.rankBorder->GetNode().AddChild("FrameRoot").Stretch();
  cell.image = &AddIcon(*cell.frameRoot, "Image", "", ItemCell::SIZE * 0.62f).At({0, -6});
  cell.gradeText =
      &AddLabel(*cell.frameRoot, "Text_Grade", "", Type::CAPTION).SetAlign(Align::BottomRight).Stretch({12, 8});
  cell.tierText =
      &AddLabel(*cell.frameRoot, "Text_Tier", "", Type::CAPTION).SetAlign(Align::BottomLeft).Stretch({14, 8});
  cell.favouriteIcon = &AddIcon(root, "Favourite", "Icons/StarOn", 40).Anchor(Align::TopLeft, {4, 4}).GetNode();
  cell.saleText =
      &AddLabel(root, "Text_Sale", "", Type::Outlined(24, Palette::GOLD)).SetAlign(Align::Top).Stretch({6, 10});
  cell.selectedFrame =
      &AddPlate(root, "Selection", Plate::SelectionGold).PassPointer().IgnoreLayout().Stretch(-8).GetNode();
  // Has to stay last, as Clear dereferences the pointers filled in above.
  cell.Clear();
  return cell;
}

}  // namespace wendle
