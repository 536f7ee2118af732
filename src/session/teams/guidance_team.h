// The creature that the guidance equips, and crafts a crystal for.
#pragma once

#include <vector>

#include "data/records/creature/zibo.h"

namespace wendle::MetaHelper {

// The first entry that is present.
Ref<Zibo> GetFirstZibo(const std::vector<Ref<Zibo>>& zibos);
// From the default team, else the selected team, else the team being edited. Absent when all three are empty.
Ref<Zibo> GetFirstZiboInGuidanceTeam();

}  // namespace wendle::MetaHelper
