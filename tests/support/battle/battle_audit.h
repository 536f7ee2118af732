// Plays battles under watch: it checks the rules that must always hold after every step, and notes what has occurred.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "battle/rules/battle.h"

namespace wendle {

class BattleAudit : private BattleHost, private BattlePresenter, private GemMotion {
 public:
  // Plays to the end display. Throws std::runtime_error, naming the rule, when one is broken or the battle stalls.
  void Play(const BattleSetup& setup, AIType player1, AIType player2);

  // Whether a kind has had its moment in any battle so far. `role` is "cast", "trigger", "primal" and the like.
  bool HasSeen(const std::string& role, const std::string& kind) const { return seen_.contains(role + " " + kind); }
  const std::set<std::string_view>& EventKinds() const { return eventKinds_; }

 private:
  template <NamedEnum E>
  void Note(const std::string& role, E kind) {
    seen_.insert(role + " " + EnumName(kind));
  }
  void NoteSetup();
  void NoteSetup(const Zibo& zibo);

  void OnSideDefeated(const PlayerState&) override { battle_->QueueEndGame(); }
  void OnShowEnd() override { isOver_ = true; }
  void DisplayAction(std::string_view text, const PlayerState& side) override;
  void ShowEffect(const ZiboState& slot, SlotEffect effect) override;
  void Animate(const ZiboState& creature, CreatureAnimation animation) override;
  void Explode(const GemExplosion& explosion, std::optional<GemSwap> swap) override;

  Battle* battle_ = nullptr;
  bool isOver_ = false;
  std::set<std::string> seen_;
  std::set<std::string_view> eventKinds_;
};

}  // namespace wendle
