// A copy of a creature that a screen may change to show it (its skill choices, its crystal), so that the account's
// own record stays as the server sent it.
#pragma once

#include "base/ref.h"
#include "data/records/creature/zibo.h"

namespace wendle {

// Absent for an absent creature. Unlike a plain clone it keeps the creature's ZXP.
inline Ref<Zibo> PreviewCopy(const Ref<Zibo>& zibo) {
  if (!zibo) return nullptr;
  Ref<Zibo> copy = zibo->Clone();
  copy->gainedZxp = zibo->gainedZxp;
  copy->zxpCap = zibo->zxpCap;
  return copy;
}

}  // namespace wendle
