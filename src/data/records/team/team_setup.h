// A saved team of three creatures, and the texts in which it packs its slots.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/creature/zibo.h"

namespace wendle {

// A slot text holds three ","-separated slots, "null" standing for an empty one.
namespace TeamSlots {
inline constexpr std::size_t COUNT = 3;
inline constexpr const char* EMPTY = "null";
using Slots = std::array<std::string, COUNT>;

// The first three pieces, with missing and empty ones as "null".
Slots Split(std::string_view text);
std::string Join(const Slots& slots);
bool IsFilled(std::string_view slot);
}  // namespace TeamSlots

// The six texts from `ziboIds` to `skills` are slot texts.
struct TeamSetupObj {
  std::string id;
  std::optional<std::string> teamName;  // absent: shown as "Team" and the position number
  Ref<Zibo> zibo1State;
  Ref<Zibo> zibo2State;
  Ref<Zibo> zibo3State;
  std::string ziboIds;
  std::string primalCoreIds;  // owned-item ids, as in the next two
  std::string metaIds;
  std::string manaCoreIds;
  std::string configs;
  std::string skills;
  int active = 0;  // the team's number in the player's list, from 1
  bool isValid = false;
  RECORD_FIELDS(id, teamName, zibo1State, zibo2State, zibo3State, ziboIds, primalCoreIds, metaIds, manaCoreIds, configs,
                skills, active, isValid)
};

}  // namespace wendle
