/*
 * Shows the round's turns as a row of framed, still figures and lights the frame of the acting
 * one. InitializeTurnDisplay builds the frames and is meant to run once, as it adds to
 * indicators_; SetCurrentTurnIndicator then works by position in that list.
 */
#include "battle/scene/hud/turn_strip.h"

#include "battle/scene/hud/side.h"
#include "figure/zibo_mixer_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 STRIP_SIZE{690, 92};
constexpr float SPACING = 8;

}  // namespace

TurnStrip::TurnStrip(Node& parent)
    : row_(AddRow(parent, "TurnStrip", {.spacing = SPACING, .align = Align::Center})
               .Anchor(Align::Top, {0, -100}, STRIP_SIZE)) {}

void TurnStrip::InitializeTurnDisplay(const std::vector<ZiboState*>& turnSequence) {
  const auto shown = turnSequence | std::views::take(POSITIONS);
  // Twelve turns give 690 / 12 - 8 = 49.5 for a frame; up to six are held at the strip's height of
  // 92.
  const float size = std::min(STRIP_SIZE.y, STRIP_SIZE.x / static_cast<float>(shown.size()) - SPACING);
  for (const ZiboState* creature : shown) {
    const Side side = SideOf(*creature->playerState);
    Node& frame =
        AddIcon(row_, "Turn", side == Side::Left ? "Battle/TurnFramePlayer1" : "Battle/TurnFramePlayer2", size);
    Node& indicator = AddIcon(frame, "Acting", "Battle/TurnFrameActive", size + 6);
    AddIcon(indicator, "Marker", "Battle/TurnMarker", 34).Anchor(Align::Top, {0, 18});
    indicators_.push_back(&indicator);

    auto& figure =
        AddFigure(frame, "Figure", size * 0.74f, FigureMotion::Still).Anchor(Align::Bottom, {0, size * 0.12f});
    ShowCreature(figure.Scaled(Facing(side), 1), creature->zibo);
  }
  SetCurrentTurnIndicator(0);
}

void TurnStrip::SetCurrentTurnIndicator(int turnSequenceIndex) {
  // An index past the shown turns leaves every indicator off.
  for (int position = 0; Node * indicator : indicators_) indicator->SetActive(position++ == turnSequenceIndex);
}

}  // namespace wendle
