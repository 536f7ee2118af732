// The badge on a creature's card that shows how far its mana core is charged and what that gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

class Label;
class Node;
class Picture;
class ZiboState;
struct ManaCoreEffectBaseObj;

using ManaCoreEffects = std::vector<Ref<const ManaCoreEffectBaseObj>>;

class ManaCoreIndicator {
 public:
  explicit ManaCoreIndicator(Node& parent);

  void Sync(const ZiboState& creature);

 private:
  Node* root_;
  Picture* manaCoreIcon_;
  Label* chargeText_;
  Label* tierText_;
  Picture* effectIcon_;
  Label* factorText_;
  // All else that it shows follows from the charge.
  std::optional<int> shownCharge_;
};

// What the badge says of a core with these effects.
// The effect with the lowest threshold above the charge; none when all are reached.
Ref<const ManaCoreEffectBaseObj> GetNextManaCoreEffect(const ManaCoreEffects& effects, int charge);
// How many different thresholds are reached.
int GetManaCoreTierIndex(const ManaCoreEffects& effects, int charge);
ManaCoreEffectType GetDisplayedManaCoreEffectType(const ManaCoreEffects& effects, const ManaCoreEffects& activeEffects);
std::string FormatManaCoreEffects(const ManaCoreEffects& activeEffects);

}  // namespace wendle
