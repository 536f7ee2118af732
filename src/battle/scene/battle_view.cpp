#include "battle/scene/battle_view.h"

#include "base/numbers.h"
#include "battle/scene/board/board_view.h"
#include "battle/scene/board/zibo_battle_input_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "widgets/settings/timer_constants.h"

namespace wendle {
namespace {

// The queue takes one step a tick and a cascade takes dozens, so a tick is much shorter than a frame.
constexpr float TICKS_PER_SECOND = 240;
constexpr int MOST_TICKS_PER_FRAME = 100;

// Long enough to see which gem the computer takes, short enough not to wait for it.
constexpr float COMPUTER_SELECT_SECONDS = 0.55f;
constexpr float COMPUTER_SWAP_SECONDS = 0.4f;

}  // namespace

EventDurations WatchedBattleHost::GetEventDurations() const {
  const TimerConstants& timers = TimerConstants::Instance();
  return {timers.SHORT_BATTLE_EVENT_DURATION, timers.MEDIUM_BATTLE_EVENT_DURATION};
}

Battle& BattleView::Prepare(const BattleSetup& setup, BattleHost& host) {
  battle_ = std::make_unique<Battle>(setup, BattleLinks{&host, uiController, board});
  for (BattleInput* side : {&battle_->input1, &battle_->input2}) {
    side->computer.aiType = AIType::Hard;
    side->computer.selectDelayTime = COMPUTER_SELECT_SECONDS;
    side->computer.swapDelayTime = COMPUTER_SWAP_SECONDS;
  }
  battle_->input2.isAuto = true;

  uiController->LoadZiboImages(*battle_);
  uiController->SyncStaticUI();
  input->Attach(*battle_);
  return *battle_;
}

void BattleView::OnUpdate() {
  if (!battle_) return;
  const int ticks = std::clamp(RoundToInt(Time::Delta() * TICKS_PER_SECOND), 1, MOST_TICKS_PER_FRAME);
  for (int tick = 0; tick < ticks; ++tick) battle_->Tick(Time::Delta() / static_cast<float>(ticks));
}

BattleView& BuildBattleView(Node& root, BattleType battleType, const BattleCommands& commands) {
  auto& view = root.Add<BattleView>();
  view.uiController = &BuildBattleHud(root, battleType, commands);
  view.board = &BuildBoard(*view.uiController->boardRoot);
  view.input = &view.board->GetNode().Add<ZiboBattleInputController>(*view.board, *view.uiController);
  return view;
}

}  // namespace wendle
