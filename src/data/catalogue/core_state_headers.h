// How a creature's primal core and mana core appear in the battle record.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

struct PrimalCoreStateHeader {
  std::string id;
  int grade = 0;
  std::string primalEffectType;
  float factor = 0;
  std::string primalCoreName;
  RECORD_FIELDS(id, grade, primalEffectType, factor, primalCoreName)
};

struct ManaCoreStateHeader {
  std::string id;
  int grade = 0;
  std::string manaCoreName;
  std::string manaCoreEffectType;
  int threshold = 0;
  float factor = 0;
  int charge = 0;
  RECORD_FIELDS(id, grade, manaCoreName, manaCoreEffectType, threshold, factor, charge)
};

}  // namespace wendle
