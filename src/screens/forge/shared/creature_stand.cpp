/*
 * Builds the stand as a column, with the arrows and the plinth in a row above the caption, and
 * fills it for one creature at a time. AddCreatureStand makes the nodes and returns a struct of
 * plain pointers to them, so copies of the struct all drive the same nodes and are good only while
 * those nodes exist. A station takes its list from StationRoster, picks an entry with RosterAt and
 * passes that to Show, which accepts the null that RosterAt may return.
 */
#include "screens/forge/shared/creature_stand.h"

#include "base/format.h"
#include "figure/zibo_mixer_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ARROW_SIZE = 84;
constexpr float CLASS_SIZE = 64;

Node& AddPlinth(Node& row, CreatureStand& stand, const CreatureStandHandlers& handlers, float figureHeight) {
  // A square 40 larger than the figure's height: 380 gives a plinth of 420 by 420.
  Node& plinth = AddPlate(row, "Plinth", Plate::Well).Sized(figureHeight + 40, figureHeight + 40);
  stand.border = &AddPicture(plinth, "Border", "UI/RoundedOutline").SetSlice(24).Stretch({10, 10, 10, 10});
  AddPicture(plinth, "Light", "UI/Glow").Stretch({30, 30, 30, 60});
  stand.effect = &AddRays(plinth, "Effect", figureHeight + 20).GetNode().Hidden();
  stand.figure = &AddFigure(plinth, "ZiboMixer", figureHeight, FigureMotion::Lively).Anchor(Align::Bottom, {0, 24});
  stand.classImage = &AddIcon(plinth, "Class", "", CLASS_SIZE).Anchor(Align::TopLeft, {18, -18});
  AddIconButton(plinth, "Button_Details", "Icons/Info", Tone::Other, handlers.details, 64)
      .Anchor(Align::TopRight, {-16, -16});
  stand.emptyNotice = &AddNotice(plinth, "No Zibo to choose", "Icons/Team");
  return plinth;
}

void AddCaption(Node& column, CreatureStand& stand) {
  stand.nameText = &AddLabel(column, "Text_Name", "", Type::HEADING).Height(52);
  Node& row = AddRow(column, "Stats", {.spacing = Measure::GAP, .align = Align::Center}).Height(48);
  Node& level = AddPlate(row, "Level", Plate::Pill).Sized(170, 48);
  AddLabel(level, "Caption", "Lv", Type::Plain(24, Palette::MUTED)).Anchor(Align::Left, {22, 0});
  stand.levelText = &AddLabel(level, "Text_Level", "", Type::NUMBER).Stretch({60, 0, 18, 0});
  Node& spirit = AddPlate(row, "Spirit", Plate::Pill).Sized(200, 48);
  AddIcon(spirit, "Icon", "Item/SpiritStone", 44).Anchor(Align::Left, {10, 0});
  AddLabel(spirit, "Caption", "Spirit", Type::Plain(24, Palette::MUTED)).Anchor(Align::Left, {58, 0});
  stand.spiritText =
      &AddLabel(spirit, "Text_SpiritGrade", "", Type::NUMBER).SetAlign(Align::Right).Stretch({0, 0, 22, 0});
}

}  // namespace

// The nodes stay in place and are only shown, hidden or refilled. Without a creature the texts are
// blanked and the border goes back to the neutral colour, so nothing of the one before remains.
void CreatureStand::Show(const Ref<Zibo>& zibo) const {
  emptyNotice->SetActive(!zibo);
  figure->GetNode().SetActive(static_cast<bool>(zibo));
  classImage->GetNode().SetActive(static_cast<bool>(zibo));
  if (!zibo) {
    nameText->SetText("");
    levelText->SetText("");
    spiritText->SetText("");
    border->SetColor(Palette::EDGE);
    return;
  }
  figure->Show(zibo);
  const ZiboBase& base = zibo->ziboBase.OrEmpty();
  border->SetColor(base.baseColor);
  classImage->SetPath(base.classSprite);
  nameText->SetText(zibo->name);
  levelText->SetText(FormatNumber(zibo->level));
  spiritText->SetText(FormatNumber(zibo->spiritGrade));
}

CreatureStand AddCreatureStand(Node& parent, std::string name, CreatureStandHandlers handlers, float figureHeight) {
  // AddPlinth and AddCaption each fill in part of these pointers, and Show needs both parts.
  CreatureStand stand;
  Node& column = AddColumn(parent, std::move(name), {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  stand.root = &column;
  Node& row = AddRow(column, "Picker", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  AddIconButton(row, "Button_PrevZibo", "Icons/ArrowLeft", Tone::Quiet, handlers.prev, ARROW_SIZE);
  AddPlinth(row, stand, handlers, figureHeight);
  AddIconButton(row, "Button_NextZibo", "Icons/ArrowRight", Tone::Quiet, handlers.next, ARROW_SIZE);
  AddCaption(column, stand);
  return stand;
}

std::vector<Ref<Zibo>> StationRoster() {
  return ZiboSessionHelper::GetShowStarterZibos() ? ZiboSessionHelper::GetZiboList()
                                                  : ZiboSessionHelper::GetZiboListWithoutStarterZibos();
}

// The range is checked while the index is still signed; a -1 cast to std::size_t would wrap to a
// huge position.
Ref<Zibo> RosterAt(const std::vector<Ref<Zibo>>& roster, int index) {
  return index >= 0 && index < static_cast<int>(roster.size()) ? roster[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace wendle
