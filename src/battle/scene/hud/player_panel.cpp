/*
 * Lays out one side's panel once, in the constructor, and keeps pointers to the parts that change;
 * the other methods write new values into them and build nothing. Positions are given for the left
 * side and mirrored for the right, while the row of stocks keeps its order on both. The index of a
 * colour is the link between a resource, its label and the place that WorldPositionOfStock gives.
 */
#include "battle/scene/hud/player_panel.h"

#include "base/format.h"
#include "battle/scene/gem_looks.h"
#include "widgets/theme/kit.h"

namespace wendle {

namespace {

constexpr float SHIELD_OVER_BAR = 80;
constexpr float MIN_HEALTH_SIZE = 18;

}  // namespace

PlayerPanel::PlayerPanel(Node& parent, Side side) {
  constexpr float WIDTH = 482;
  const Align corner = Mirrored(side, Align::TopLeft);
  const auto at = [side](float x, float y) { return Mirrored(side, Vec2{x, y}); };
  Node& panel = parent.AddChild("PlayerPanel").Anchor(corner, {0, -14}, {WIDTH, 190});

  name_ = &AddLabel(panel, "Text_Name", "", Type::Outlined(34)).SetAlign(Mirrored(side, Align::Left));
  name_->Anchor(corner, at(112, 0), {WIDTH - 112, 48});
  const std::string_view fill = side == Side::Left ? "UI/BarFillGreen" : "UI/BarFillRed";
  healthSlider_ = &AddBar(panel, "Health", fill, 50).Anchor(corner, at(84, -50), {WIDTH - 84, 50});
  // The bar fills from the screen's outer edge, so lost health empties it from the end where the
  // shield stands.
  healthSlider_->Fill().SetFillFrom(side == Side::Left ? Edge::Left : Edge::Right);
  // The shield stands over the bar's inner end, and a boss's health in the millions must stand clear of it.
  const Insets clearOfShield =
      side == Side::Left ? Insets{24, 0, SHIELD_OVER_BAR, 0} : Insets{SHIELD_OVER_BAR, 0, 24, 0};
  // Of the bar's 398 units the insets leave 294 for the number, which shrinks to size 18 at the
  // least.
  healthAmount_ =
      &AddLabel(*healthSlider_, "Text_Health", "", Type::NUMBER).ShrinkTo(MIN_HEALTH_SIZE).Stretch(clearOfShield);

  Node& ring = panel.AddChild("Profile").Anchor(corner, {}, {104, 104});
  profileIcon_ = &AddIcon(ring, "Icon", "", 86);
  AddIcon(ring, "Ring", "UI/AvatarRing", 104);

  shieldPanel_ = &AddIcon(panel, "Shield", "Stats/Shield", 92).Hidden().GetNode();
  shieldPanel_->Anchor(Mirrored(side, Align::TopRight), at(22, -28));
  shieldText_ = &AddLabel(*shieldPanel_, "Text_Shield", "", Type::Outlined(28)).Stretch({8, 0});

  Node& stocks = AddRow(panel, "Resources", {.spacing = 22, .padding = {10, 0, 0, 0}}).Dock(Edge::Bottom, 70);
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    const Counter counter = AddCounter(stocks, "Stock", GEM_LOOKS[color].picture, 142);
    counter.root.Height(56);
    counter.icon.Sized(64, 64);
    resourceAmounts_[color] = &counter.amount.Stretch({50, 0, 20, 0});
  }
}

void PlayerPanel::ShowPlayer(std::string_view name, std::string_view profileIcon) {
  name_->SetLiteralText(name);
  profileIcon_->SetPath(profileIcon);
}

void PlayerPanel::SyncResourcesNumbers(const Resources& resources) {
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color)
    resourceAmounts_[color]->SetText(FormatCount(resources[color]));
}

// Bar and text take the health as given; ZiboBattleUIController::SyncSide keeps it between 0 and
// maxHealth beforehand.
void PlayerPanel::SyncHealthNumbers(int health, int maxHealth, int shield) {
  shieldPanel_->SetActive(shield > 0);
  shieldText_->SetText(FormatCount(shield));
  healthAmount_->SetText(FormatCountOf(health, maxHealth));
  healthSlider_->SetRange(0, static_cast<float>(maxHealth)).SetValue(static_cast<float>(health));
}

Vec2 PlayerPanel::WorldPositionOfStock(int color) const {
  // A colour outside the stocks throws here, unlike the unchecked indexing in the loops above.
  return resourceAmounts_.at(color)->GetNode().WorldPosition();
}

}  // namespace wendle
