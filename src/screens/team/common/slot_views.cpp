/*
 * Helpers for paging through creatures, applying a slot's skill choices and finding an affinity's
 * gem.
 */
#include "screens/team/common/slot_views.h"

#include "base/named_enum.h"
#include "data/rules/skill_selection_codec.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {

std::string AffinitySprite(ZiboGemType affinity) {
  const bool gem = affinity == ZiboGemType::Moon || affinity == ZiboGemType::Sun || affinity == ZiboGemType::Star;
  return gem ? ResourceHelper::LoadGemSprite(EnumName(affinity)) : "";
}

void ApplySlotSkills(Zibo& zibo, int slotIndex) {
  for (std::size_t p = 0; p < zibo.parts.size(); ++p) {
    Part& part = *zibo.parts[p];
    // The choice is looked up by slot and part position, so the order of the parts matters.
    const SkillSelectionToken token = SkillSelectionCodec::Decode(
        ZiboSessionHelper::GetCurrentEditTeamSkillBySlotAndPartIndex(slotIndex, static_cast<int>(p)));
    part.SetSkillSelection(token.skillIndex, SkillSelectionCodec::ResolveLevelIndex(token.levelIndex, &part, &zibo));
  }
}

int PageToFilled(const std::vector<Ref<ZiboState>>& states, int index, int step) {
  const int count = static_cast<int>(states.size());
  if (count == 0) return index;
  int next = index;
  for (int tries = 0; tries < 3; ++tries) {
    // The second remainder brings a negative step back into range: from 0 of 5, step -1 gives -1,
    // then 4. After three empty entries the search ends and the old index is returned.
    next = ((next + step) % count + count) % count;
    if (states[static_cast<std::size_t>(next)]) return next;
  }
  return index;
}

}  // namespace wendle
