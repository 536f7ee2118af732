// What the equipment panel and the creature details show alike of the creatures they page through.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "data/records/enums/battle_enums.h"

namespace wendle {

// The gem of a base affinity of moon, sun or star; none for the others.
std::string AffinitySprite(ZiboGemType affinity);

// One step round the list, then up to two more past the empty entries; where all are empty, the index stays.
// Sets each part's skill choice to the token that the team being edited holds for that slot, as the details show it.
void ApplySlotSkills(Zibo& zibo, int slotIndex);

int PageToFilled(const std::vector<Ref<ZiboState>>& states, int index, int step);

}  // namespace wendle
