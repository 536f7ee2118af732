// What the HUD shows and plays when the rules tell it what has happened.
#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle/rules/battle.h"
#include "battle/scene/gem_looks.h"
#include "battle/scene/hud/text_column.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "engine/motion/floating_text.h"
#include "engine/sound.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Half the width of a stock's pill, which a gain below it spans.
constexpr float STOCK_HALF_WIDTH = 71;

// An error inside an event stops the battle for good, which a floating text is not worth.
void DisplayParticleText(std::string_view text, const auto& spawn) {
  try {
    spawn();
  } catch (const std::exception& error) {
    Log::Warning(Format("Battle text effect could not be displayed: [{0}] {1}", text, error.what()));
  }
}

}  // namespace

void ZiboBattleUIController::InitializeTurnDisplay(const std::vector<ZiboState*>& turnSequence) {
  turnStrip->InitializeTurnDisplay(turnSequence);
}

void ZiboBattleUIController::SetCurrentTurnIndicator(int turnSequenceIndex) {
  turnStrip->SetCurrentTurnIndicator(turnSequenceIndex);
}

void ZiboBattleUIController::SetZiboTurnIndicator(const ZiboState& currentZibo) {
  for (SideViews& views : sides) {
    views.field.MarkTurn(currentZibo);
    for (CreatureCard& card : views.cards) card.MarkTurn(currentZibo);
  }
}

void ZiboBattleUIController::SyncDamageModifier() {
  damageModifierText->SetText(FormatNumber(RoundToInt(battle_->battleState.damageModifier * 100)) + "%");
}

void ZiboBattleUIController::InitializeBossDamageCounter() {
  bossDamageCounterRoot->SetActive(battle_->battleState.battleType == BattleType::BossRaid);
  SyncBossDamageCounter();
}

void ZiboBattleUIController::RefreshCombo() {
  const BattleState& state = battle_->battleState;
  if (state.currentPlayer != &state.player1) return;
  if (comboText_) comboText_->Destroy();
  const std::string text = "COMBO " + FormatNumber(state.comboCounter);
  const FloatingTextStyle style{.text = Type::Outlined(62, Palette::GOLD), .seconds = 1.3f, .drift = {0, 10}};
  DisplayParticleText(
      text, [&] { comboText_ = SpawnFloatingText(*effects, turnText->GetNode().WorldPosition(), text, style); });
}

void ZiboBattleUIController::DisplayAction(std::string_view text, const PlayerState& side) {
  DisplayParticleText(text, [&] { ViewsOf(side).field.DisplayAction(text); });
}

void ZiboBattleUIController::DisplaySideText(std::string_view text, const PlayerState& side, SideTextStyle style) {
  DisplayParticleText(text, [&] { ViewsOf(side).field.DisplaySideText(text, style); });
}

void ZiboBattleUIController::DisplayResourceText(std::string_view text, const PlayerState& side, int color) {
  SideViews& views = ViewsOf(side);
  const FloatingTextStyle style{
      .text = Type::Outlined(44, GEM_LOOKS.at(color).color), .seconds = 0.9f, .drift = {0, -26}};
  Vec2 place = views.panel.WorldPositionOfStock(color) + Vec2{0, -52};
  // The boss's damage counter stands under its stocks, and a gain that floated over it would read as part of its
  // number: there every gain of the side starts below the counter, so that the three stay in one line.
  if (bossDamageCounterRoot->IsActiveInHierarchy()) {
    const Rect counter = bossDamageCounterRoot->WorldRect();
    const auto overCounter = [&](int stock) {
      const float x = views.panel.WorldPositionOfStock(stock).x;
      return x + STOCK_HALF_WIDTH > counter.min.x && x - STOCK_HALF_WIDTH < counter.max.x;
    };
    bool above = false;
    for (int stock = 0; stock < GemColor::RESOURCE_COUNT; ++stock) above = above || overCounter(stock);
    if (above) place.y = std::min(place.y, counter.min.y - TextColumn::Extent(style) / 2);
  }
  // A stock that gains again at once says so in place of what it said before, rather than over it.
  Handle<Node>& shown = views.resourceTexts[color];
  if (shown) shown->Destroy();
  DisplayParticleText(text, [&] { shown = SpawnFloatingText(*effects, place, text, style); });
}

void ZiboBattleUIController::ShowEffect(const ZiboState& slot, SlotEffect effect) {
  ViewsOf(*slot.playerState).field.ShowEffect(slot, effect);
}

void ZiboBattleUIController::Animate(const ZiboState& creature, CreatureAnimation animation) {
  ViewsOf(*creature.playerState).field.Animate(creature, animation);
}

void ZiboBattleUIController::PlaySound(std::string_view name) { wendle::PlaySound(name); }

}  // namespace wendle
