/*
 * Builds the popup that the battle results share, and the rows of creatures inside it. The
 * constructor lays out crest, content and buttons and keeps plain pointers to nodes that belong to
 * the tree. SetOutcome dresses the crest and stores the outcome, which Display reads to decide on
 * the celebration, so it has to come first. The free functions fill a content column: a row is
 * made, then a cell is added for each creature.
 */
#include "battle/scene/results/result_page.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/battle/battle_session.h"
#include "engine/motion/burst.h"
#include "figure/zibo_mixer_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float CREST_HEIGHT = 200;

void ThrowConfetti(Node& parent, Vec2 from) {
  // A burst has a single colour, so there is one for each: 4 x 18 = 72 pieces.
  for (const Color color : {Palette::GOLD, Palette::GREEN, Palette::BLUE, Palette::RED}) {
    SpawnBurst(parent, from,
               {.picture = "Battle/Confetti",
                .color = color,
                .count = 18,
                .size = 30,
                .speed = 1100,
                .gravity = 700,
                .seconds = 1.8f});
  }
}

}  // namespace

ResultPage::ResultPage(Node& parent, std::string name, float width) {
  // The ribbon takes the place of the popup's own title.
  const PanelFrame popup = AddPopup(parent, std::move(name), "", {.width = width});
  root_ = &popup.root;
  // The crest rises 200 above the frame, so the frame sits 100 lower to keep the two centred
  // together. The top padding of 66 leaves room for the part of the crest that reaches into the
  // frame.
  popup.frame.At({0, -CREST_HEIGHT / 2}).AsColumn({.spacing = 18, .padding = {48, 66, 48, 36}});
  subtitle_ = &popup.title.Named("Text_Subtitle").SetStyle(Type::HEADING).Height(50);

  // Kept out of the frame's column, since it overlaps the top edge: of its 266 units of height,
  // 200 are above the frame and 66 inside.
  Node& crest =
      popup.frame.AddChild("Crest").IgnoreLayout().Anchor(Align::Top, {0, CREST_HEIGHT}, {680, CREST_HEIGHT + 66});
  rays_ = &AddRays(crest, "Rays", 420).At({0, 56}).GetNode();
  emblem_ = &AddPicture(crest, "Emblem").Anchor(Align::Top, {}, {290, 190});
  title_ = &AddRibbon(crest, "");
  // The label's parent is the ribbon's picture, so it is the parent that is placed here and
  // repainted in SetOutcome.
  title_->GetNode().Parent()->Anchor(Align::Bottom);

  content_ = &AddColumn(popup.body, "Content", {.spacing = 14});
  buttons_ = &AddButtonRow(popup.body);
}

void ResultPage::SetOutcome(bool isVictory, std::string_view title) {
  isVictory_ = isVictory;
  rays_->SetActive(isVictory);
  emblem_->SetPath(isVictory ? "Battle/Victory" : "Battle/Defeat");
  title_->SetText(title);
  title_->GetNode().Parent()->Get<Picture>()->SetPath(isVictory ? "UI/RibbonGold" : "UI/RibbonQuiet");
}

void ResultPage::SetSubtitle(std::string_view text) { subtitle_->SetLiteralText(text); }

void ResultPage::Display() {
  LobbyUiTransitionUtility::Show(root_);
  if (!isVictory_) return;
  // The confetti starts from the emblem's place on screen, which has to be worked out now rather
  // than at the next regular layout.
  root_->LayOutNow();
  ThrowConfetti(*root_, emblem_->GetNode().WorldRect().Center());
  for (ZiboMixerController* figure : content_->FindAllInChildren<ZiboMixerController>()) figure->PlayVictory();
}

Node& AddProgressRow(Node& parent) {
  return AddPlate(parent, "Creatures", Plate::Well)
      .Height(250)
      .AsRow({.spacing = 40, .padding = 14, .align = Align::Center});
}

void AddCreatureProgress(Node& row, const CreatureProgress& progress) {
  Node& cell = row.AddChild("Progress").Width(260);
  AddFigure(cell, "Figure", 150).Anchor(Align::Bottom, {0, 70}).Show(progress.zibo);
  // Caption and gain share the strip just above the bar: the bar is 36 high and both start at 38.
  // The caption's right margin of 96 leaves room for the gain.
  AddLabel(cell, "Text_Caption", "", Type::Outlined(28))
      .SetLiteralText(progress.caption)
      .SetAlign(Align::Left)
      .Dock(Edge::Bottom, 36, {6, 0, 96, 38});
  AddLabel(cell, "Text_Gain", progress.gainText, Type::Outlined(28, Palette::GREEN))
      .SetAlign(Align::Right)
      .Anchor(Align::BottomRight, {-6, 38}, {100, 36});

  Bar& bar = AddBar(cell, "Bar", "UI/BarFillBlue", 36).Dock(Edge::Bottom, 36);
  // Callers that give no numbers, as for "N/A" or "MAXED", get the default 1 of 1, which is a full
  // bar.
  bar.SetRange(0, static_cast<float>(progress.maximum)).SetValue(static_cast<float>(progress.value));
  AddLabel(bar, "Text_Progress", progress.barText, Type::CAPTION);
}

void AddZxpRow(Node& parent, const std::vector<ZxpInfoObj>& zxpInfoList) {
  Node& row = AddProgressRow(parent);
  for (const ZxpInfoObj& info : zxpInfoList) {
    const Ref<Zibo> zibo = ZiboSessionHelper::GetZiboById(info.ziboId);
    // Counts the cells made, not the entries read, so a creature the player does not own takes up
    // no place.
    if (!zibo || std::cmp_equal(row.ChildCount(), TeamSlots::COUNT)) continue;
    // With 50 current and 30 gained under a cap of 100, the bar stands at 80 and the gain reads
    // "+30". The sum stops at the limit of int instead of overflowing.
    const int zxp = SaturatingAdd(info.gainedZxp, info.currentZxp);
    AddCreatureProgress(row, ZiboDatabaseHelper::IsStarterZibo(info.ziboId)
                                 ? CreatureProgress{zibo, "ZXP", "N/A"}
                                 : CreatureProgress{zibo, "ZXP", FormatCountOf(zxp, info.zxpCap),
                                                    "+" + FormatCount(info.gainedZxp), zxp, info.zxpCap});
  }
  // With no cells the row is hidden, so that no empty plate is left on the page.
  row.SetActive(row.ChildCount() > 0);
}

}  // namespace wendle
