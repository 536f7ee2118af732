// A battle that a test arranges by hand and steps through, with a note of everything it shows.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"

namespace wendle {

// As it stands: 600 health, powers of 61 (damage), 221 (healing) and 131 (shielding), and a defense of 0.3.
struct CreatureSheet {
  std::string id = "1";
  int health = 40, speed = 20, skill = 30, morale = 20;
  int level = 1;
  ZiboGemType affinity = ZiboGemType::Power;
  // One part for each.
  std::vector<ZiboSkillBase> skills;
};

Ref<Zibo> MakeCreature(const CreatureSheet& sheet);

// A board from the top row down: M moon, S star, U sun, P power, * rainbow.
using Picture = std::vector<std::string>;
GemGrid GridOf(const Picture& rows);

// clang-format off
inline const Picture NO_MOVE{"UPMSUP",
                             "MSUPMS",
                             "UPMSUP",
                             "MSUPMS",
                             "UPMSUP",
                             "MSUPMS"};
// Only MOON_SWAP and POWER_SWAP make a run, each of three gems.
inline const Picture TWO_MOVES{"UPPSUP",
                               "MSUPMS",
                               "UPMSUP",
                               "MSUPMS",
                               "UPMSUP",
                               "MMUPMS"};
// clang-format on
inline constexpr GemSwap MOON_SWAP{{2, 1}, {2, 0}};
inline constexpr GemSwap POWER_SWAP{{3, 4}, {3, 5}};

class StagedBattle : public testing::Test, public BattleHost, public BattlePresenter {
 protected:
  // One plain creature a side; player 1's has the first turn.
  StagedBattle();

  // Plays up to the first turn. From there every attack hits and none is critical.
  void Begin();
  // Replaces the board without ending the turn.
  void Stage(const Picture& rows);
  // Ticks until the queue is empty and the board at rest.
  void Settle();
  // Ticks until an event of this kind is at the head of the queue.
  void RunUntil(std::string_view eventName);
  // Plays a result out as an action of the side whose turn it is.
  void Apply(const BattleActionResult& result);

  BattleState& State() { return battle->battleState; }
  BoardState& Board() { return State().board; }
  PlayerState& Hero() { return State().player1; }
  PlayerState& Foe() { return State().player2; }
  // The running turn's log, an entry as "Heal 1>2 +[30] -[] target-[]".
  std::vector<std::string> Logged();

  BattleSetup setup;
  std::optional<Battle> battle;
  EventDurations durations;
  // Each as "1:ATTACK", with the index of its side.
  std::vector<std::string> shown;
  std::vector<std::string> reported;

 private:
  EventDurations GetEventDurations() const override { return durations; }
  void OnSideDefeated(const PlayerState& loser) override { reported.push_back(loser.playerName + " lost"); }
  void OnShowEnd() override { reported.push_back("end"); }
  void OnEventFailed(std::string_view message) override { reported.emplace_back(message); }
  void DisplayAction(std::string_view text, const PlayerState& side) override;
  void DisplaySideText(std::string_view text, const PlayerState& side, SideTextStyle) override {
    DisplayAction(text, side);
  }
  void DisplayResourceText(std::string_view text, const PlayerState& side, int) override { DisplayAction(text, side); }
};

}  // namespace wendle
