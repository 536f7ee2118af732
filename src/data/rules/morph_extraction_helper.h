// The rules for taking a morph off a part.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/catalogue/bases.h"
#include "data/catalogue/item_records.h"

namespace wendle {

struct Part;

struct MorphExtractionHelper {
  static constexpr int ShardCost = 200000;

  // The scroll that extracting this morph part yields; none when no scroll, or more than one, fits.
  static std::optional<std::string> ResolveScrollName(const Ref<const PartBase>& part,
                                                      const Entries<ScrollBaseObj>& scrolls);
  static void ClearMorph(Part& part);
  // Drops the choice of the morph skill from every part of a saved team that no longer carries a morph.
  static std::string NormalizeTeamSkills(const std::string& skills, const std::string& ziboIds,
                                         const std::function<Ref<Zibo>(const std::string& ziboId)>& findZibo);
};

}  // namespace wendle
