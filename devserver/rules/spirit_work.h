// The costs and allowances of a creature's spirit: refining, transfusing, crafting and morphing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/progress_records.h"
#include "data/records/creature/zibo.h"
#include "devserver/core/account.h"
#include "devserver/core/world.h"

namespace wendle::devserver {

// The stones that raise a creature of that tier from the grade to the next one.
int StonesToRefine(const World& world, int spiritGrade, int tier);
int ShardsToRefine(const World& world, int spiritGrade);
// What trading grades between two creatures costs in stones; negative when it gives them back.
int StonesToTrade(const World& world, int fromGrade, int toGrade, int fromTier, int toTier);
// How many of a creature's parts may carry a morph.
int MorphAllowance(const World& world, int spiritGrade, int tier);
int MorphedParts(const Zibo& zibo);

// The essences, by item type, that crafting a scroll from the creature takes.
std::vector<std::pair<std::string, int>> EssencesToCraft(const World& world, const Zibo& zibo);

// The part's catalogue entry, with its class; none for an unknown part.
Ref<const PartBase> PartBaseOf(const World& world, std::string_view partId);
// The part of the creature at that position ("Tail"), or of that id.
Ref<Part> PartAt(const Zibo& zibo, std::string_view position);
Ref<Part> PartWithId(const Zibo& zibo, std::string_view partId);

// The creature's progress as replies carry it.
Ref<ZiboExtDataObj> ProgressOf(const Account& account, const Zibo& zibo);

}  // namespace wendle::devserver
