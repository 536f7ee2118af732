// Everything that the rules show or play. Nothing here answers, so showing a battle cannot change its course.
// As it stands, this class shows nothing.
#pragma once

#include <string_view>
#include <vector>

namespace wendle {

class PlayerState;
class ZiboState;

// The look of a text over a side. Notice is "MISS!" and every announcement of a broken shield or a game mode.
enum class SideTextStyle { Notice, Critical, Damage, Heal, Shield };
enum class SlotEffect { Hit, Heal, Shield, SkillCast };
enum class CreatureAnimation { Attack, Skill, Gain, Evade, ReceiveDamage };

class BattlePresenter {
 public:
  virtual ~BattlePresenter() = default;

  virtual void InitializeTurnDisplay(const std::vector<ZiboState*>& /*turnSequence*/) {}
  virtual void SetCurrentTurnIndicator(int /*turnSequenceIndex*/) {}
  virtual void SetZiboTurnIndicator(const ZiboState& /*currentZibo*/) {}
  virtual void SyncDamageModifier() {}
  virtual void InitializeBossDamageCounter() {}
  // The combo counter has grown, in either side's turn.
  virtual void RefreshCombo() {}

  // What a side is doing: "ATTACK", "TRIGGER", "MIGHT SURGE 20%". Several may come in one tick.
  virtual void DisplayAction(std::string_view /*text*/, const PlayerState& /*side*/) {}
  // What happens to a side: "-120 HP", "CRIT!", "MANA VOID".
  virtual void DisplaySideText(std::string_view /*text*/, const PlayerState& /*side*/, SideTextStyle) {}
  // "+9" or "-4" at the stock of a GemColor.
  virtual void DisplayResourceText(std::string_view /*text*/, const PlayerState& /*side*/, int /*color*/) {}

  // Heal and Shield come for empty slots too.
  virtual void ShowEffect(const ZiboState& /*slot*/, SlotEffect) {}
  virtual void Animate(const ZiboState& /*creature*/, CreatureAnimation) {}
  virtual void PlaySound(std::string_view /*name*/) {}
};

}  // namespace wendle
