// The result of an attack on a raid boss.
#include "base/format.h"
#include "base/log.h"
#include "battle/scene/results/end_panels.h"
#include "data/records/raid/boss_raid.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The order of the tests matters. A cleared raid comes first, even if this attempt was lost, and
// attemptWon only chooses between the two texts for an attempt that did damage.
const char* GetBossRaidResultDescription(bool raidCleared, bool attemptWon, int damage) {
  if (raidCleared) return "The shared raid boss has been defeated.";
  if (damage <= 0) return "Your team was defeated before dealing raid damage.";
  return attemptWon ? "The encounter boss was defeated and your damage was recorded."
                    : "Your team was defeated, but its raid damage was recorded.";
}

void AddRaidNumbers(Node& content, const BossRaidData& data, int damage, int remaining, int maximum) {
  Node& well = AddPlate(content, "Numbers", Plate::Well).AsColumn({.spacing = 14, .padding = {40, 24}});
  AddLabel(well, "Text_Damage", FormatCount(damage) + " DAMAGE", Type::Outlined(60, Palette::GOLD));
  Bar& bar = AddBar(well, "RaidHealth", "UI/BarFillRed", 54);
  bar.SetRange(0, static_cast<float>(maximum)).SetValue(static_cast<float>(remaining));
  AddLabel(bar, "Text_Hp", Format("RAID HP  {0:N0} / {1:N0}", remaining, maximum), Type::NUMBER);
  AddLabel(well, "Text_Attempts", FormatCount(data.weeklyAttemptsRemaining) + " ATTEMPTS REMAINING", Type::NUMBER);
}

}  // namespace

// Without data the page still gets an outcome and its lobby button, so that DisplayResult has
// something to show and the player can leave.
void EndPanels::PrepareBossRaidEndGame(const Ref<BossRaidData>& data) {
  ResultPage& page = MakePage("RaidResultPopup", 1160);
  page.SetSubtitle("Boss Raid");
  if (!data) {
    page.SetOutcome(false, "ATTEMPT OVER");
    return Log::Error("Cannot prepare Boss Raid result without backend data.");
  }

  const BattleSessionObj& session = data->battleSession.OrEmpty();
  const int damage = std::max(session.damageDealt, 0);
  // Raised to at least 0 because it is the upper bound of the clamp below, and std::clamp needs a
  // bound no lower than its 0.
  const int maximum = std::max(data->GetMaxHp(), 0);
  const bool won = session.result == 1;
  // Any one of the three signs is enough. The last counts only with a positive maximum, or a
  // record with no health figures, 0 of 0, would pass for a cleared raid.
  const bool cleared = data->derivedCleared || (data->bossRaid && data->bossRaid->IsCleared()) ||
                       (maximum > 0 && data->GetRemainingHp() <= 0);

  // Only a cleared raid gets the look of a victory. With the raid still standing, 500 damage gives
  // "DEFEATED", and no damage without a win gives "ATTEMPT FAILED".
  page.SetOutcome(cleared, cleared ? "VICTORY" : damage > 0 || won ? "DEFEATED" : "ATTEMPT FAILED");
  AddParagraph(page.Content(), "Text_Description", GetBossRaidResultDescription(cleared, won, damage));
  // A cleared raid shows 0 whatever health the record still holds. Otherwise the value is kept
  // within the bar: 1200 left of 1000 is shown as 1000.
  AddRaidNumbers(page.Content(), *data, damage, cleared ? 0 : std::clamp(data->GetRemainingHp(), 0, maximum), maximum);
  AddLabel(page.Content(), "Text_Status",
           cleared ? "Return to the raid to claim available rewards."
                   : "Return to the raid to view the latest shared progress.",
           Type::Plain(28, Palette::MUTED));
}

}  // namespace wendle
