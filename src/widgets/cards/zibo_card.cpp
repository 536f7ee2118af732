/*
 * Shows one creature on a card and puts off building its figure until the card can be seen.
 * SetZibo and RefreshZibo write the texts and colours at once but merely mark the figure as due;
 * OnLateUpdate builds it in a later frame. AddZiboCard creates the nodes and sets the pointers
 * that those methods use without a check.
 */
#include "widgets/cards/zibo_card.h"

#include "base/format.h"
#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Color NEUTRAL_TINT = Palette::EDGE;

}  // namespace

void ZiboCard::SetZibo(Ref<Zibo> zibo) {
  zibo_ = std::move(zibo);
  filledRoot->SetActive(zibo_ != nullptr);
  // The figure depends on the record's identity, not its contents. Setting A, then none, then A
  // again builds nothing new, since the mixer was last given A. If B replaces A before the card is
  // seen, A's figure is never built.
  figureDue_ = zibo_ && zibo_ != shownFigure_;
  if (!zibo_) {
    cardBaseImage->SetColor(NEUTRAL_TINT);
    return;
  }
  RefreshZibo();
}

void ZiboCard::RefreshZibo() {
  if (!zibo_) return;
  const Zibo& zibo = *zibo_;
  ziboName->SetLiteralText(zibo.name);
  ziboLevel->SetText("Lv " + FormatNumber(zibo.level));
  ziboSpiritGrade->SetText(FormatNumber(zibo.spiritGrade));
  ziboClassImage->SetPath(zibo.ziboBase ? zibo.ziboBase->classSprite : "");
  cardBaseImage->SetColor(zibo.ziboBase ? zibo.ziboBase->baseColor : NEUTRAL_TINT);
  // A reload gives the creature a new record with new parts.
  if (zibo_ != shownFigure_) figureDue_ = true;
}

void ZiboCard::OnLateUpdate() {
  // The sight test comes last because it searches the parents and compares rectangles; cards with
  // nothing due skip it each frame.
  if (!figureDue_ || !zibo_ || !IsInSight()) return;
  figureDue_ = false;
  shownFigure_ = zibo_;
  ziboMixer->Show(zibo_);
}

bool ZiboCard::IsInSight() const {
  const Node& card = GetNode();
  if (!card.IsActiveInHierarchy()) return false;
  const ScrollView* list = card.FindInParents<ScrollView>();
  // An active card outside a scroll view counts as in sight. Inside one, a partial overlap with
  // the viewport is enough.
  return !list || list->Viewport().WorldRect().Overlaps(card.WorldRect());
}

ZiboCard& AddZiboCard(Node& parent, std::string name, Vec2 size) {
  constexpr float EDGE = 10;
  constexpr float HEAD = 44;
  constexpr float FOOT = 40;
  Picture& plate = AddPlate(parent, std::move(name), Plate::Card);
  plate.Sized(size.x, size.y);
  auto& card = plate.GetNode().Add<ZiboCard>();
  card.cardBaseImage = &AddPlate(plate, "Tint", Plate::Card);
  card.cardBaseImage->Stretch({EDGE, HEAD + EDGE, EDGE, FOOT + EDGE});
  card.cardBaseImage->PassPointer();
  card.cardBaseImage->SetColor(NEUTRAL_TINT);

  Node& filled = plate.GetNode().AddChild("Zibo").Stretch();
  card.filledRoot = &filled;
  // The name has the head to itself, beside the corner that the screens keep for a button; the class marks the
  // stand's corner, above the creature's feet.
  card.ziboName = &AddLabel(filled, "Text_Name", "", Type::Outlined(size.x > 260 ? 30 : 24))
                       .SetAlign(Align::Left)
                       .Dock(Edge::Top, HEAD, {EDGE + 6, EDGE, EDGE + 46, 0});
  // The same insets as the tint, so the creature stands within the coloured area. On a card 300
  // high, the figure gets 300 - 44 - 40 - 20 = 196.
  Node& stand = filled.AddChild("Stand").Stretch({EDGE, HEAD + EDGE, EDGE, FOOT + EDGE});
  card.ziboMixer = &AddFigure(stand, "ZiboMixer", size.y - HEAD - FOOT - 2 * EDGE).Anchor(Align::Bottom);
  card.ziboClassImage = &AddIcon(stand, "Image_Class", "", HEAD - 8).Anchor(Align::TopLeft, {4, -4});
  Node& foot = AddRow(filled, "Foot", {.spacing = 6, .padding = {14, 0}}).Dock(Edge::Bottom, FOOT, {0, 0, 0, 6});
  card.ziboLevel = &AddLabel(foot, "Text_Level", "", Type::CAPTION).SetAlign(Align::Left).Flex();
  AddIcon(foot, "Icon_Spirit", "Icons/StarOn", 28);
  card.ziboSpiritGrade = &AddLabel(foot, "Text_SpiritGrade", "", Type::CAPTION).SetAlign(Align::Left).Width(30);
  // A new card holds no creature, so it starts as the bare plate; SetZibo turns this part on.
  filled.SetActive(false);
  return card;
}

}  // namespace wendle
