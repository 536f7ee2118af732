/*
 * Holds the account's creatures and applies progress and morph changes to them in place, so the
 * objects in the list are the ones that change. An update finds its creature by id, writes the new
 * values, then has the catalogue fetched for it again; an unknown id changes no creature. The
 * enlisted ids live apart from the creatures, as a saved list and an edited copy. Both are kept
 * sorted, which lets a plain comparison tell whether anything was edited.
 */
#include "session/teams/creature_cache.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/creature/part.h"
#include "data/rules/morph_extraction_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "session/account/account_patches.h"

namespace wendle {
namespace {

// Both ids are brought to the same form with GetPartId(..., 1) before they are compared, so the
// reported id need not equal the stored one. The first match takes the progress and ends the
// search; without a match nothing changes.
void ApplyPartProgress(Zibo& zibo, const ZiboPartExtDataObj& progress) {
  const std::string basePartId = SkillDescHelper::GetPartId(progress.partId, 1);
  for (const auto& part : zibo.parts) {
    if (!part || SkillDescHelper::GetPartId(part->id, 1) != basePartId) continue;
    part->level = progress.level;
    part->exp = progress.exp;
    // Runs after the new level is stored, so that it works from that level.
    part->RecalculateZiboSkillBase(zibo.isMonster);
    return;
  }
}

// A blank id returns through ClearMorph before the assignments below are reached.
void SetMorph(Part& part, const std::string& morphId) {
  if (IsWhiteSpace(morphId)) return MorphExtractionHelper::ClearMorph(part);
  part.morphPartId = morphId;
  part.calculated = false;
}

void AttachCatalogueBases(const Ref<Zibo>& zibo) { ZiboDatabaseHelper::FetchDatabase(std::vector{zibo}); }

}  // namespace

void CreatureCache::SetZiboList(std::vector<Ref<Zibo>> ziboList) {
  // Other methods read zibo->id without a check, so empty entries must not enter the list.
  std::erase(ziboList, nullptr);
  Instance().fullZiboList_ = std::move(ziboList);
}

std::vector<Ref<Zibo>> CreatureCache::GetZiboListWithoutStarterZibos() {
  return Filtered(Instance().fullZiboList_,
                  [](const auto& zibo) { return !ZiboDatabaseHelper::IsStarterZibo(zibo->id); });
}

Ref<Zibo> CreatureCache::GetZiboById(const std::string& ziboId) { return FindById(Instance().fullZiboList_, ziboId); }

// Keeps the order of the ids and repeats a creature whose id is repeated. As unknown ids close up,
// a position in the result does not tell the slot: "a", "null", "b" gives two entries.
std::vector<Ref<Zibo>> CreatureCache::GetZibosByIds(const std::vector<std::string>& ziboIds) {
  std::vector<Ref<Zibo>> zibos;
  for (const std::string& id : ziboIds) {
    if (auto zibo = GetZiboById(id)) zibos.push_back(std::move(zibo));
  }
  return zibos;
}

void CreatureCache::UpdateZiboInList(const Ref<const ZiboExtDataObj>& extData) {
  const auto zibo = extData ? GetZiboById(extData->ziboId) : nullptr;
  if (!zibo) return;
  zibo->level = extData->level;
  zibo->exp = extData->exp;
  zibo->mastery = extData->mastery;
  zibo->spiritGrade = extData->spiritGrade;
  if (extData->ZiboPartExtData) {
    for (const auto& progress : extData->ZiboPartExtData->items) {
      if (progress) ApplyPartProgress(*zibo, *progress);
    }
  }
  AttachCatalogueBases(zibo);
}

void CreatureCache::UpdateZiboInList(const Ref<const ZiboPartExtDataObj>& partExtData) {
  if (!partExtData) return;
  // Comes before the lookup, so the account's highest part level is updated even when the creature
  // is not in the list.
  AccountPatches::UpdateHighestPartLevel(partExtData->level);
  const auto zibo = GetZiboById(partExtData->ziboId);
  if (!zibo) return;
  ApplyPartProgress(*zibo, *partExtData);
  AttachCatalogueBases(zibo);
}

void CreatureCache::UpdateZiboMorphIdInList(const std::string& ziboId, const std::string& partType,
                                            std::string morphId) {
  const auto zibo = GetZiboById(ziboId);
  if (!zibo) return;
  for (const auto& part : zibo->parts) {
    if (part && part->type == partType) SetMorph(*part, morphId);
  }
  AttachCatalogueBases(zibo);
  // Every part is recalculated, not just those of the given type, and only after the morphs are
  // set and the catalogue data is fetched.
  for (const auto& part : zibo->parts) {
    if (part) part->RecalculateZiboSkillBase(false);
  }
}

void CreatureCache::SetEnlistedZibos(const std::vector<Ref<Zibo>>& enlistedZibos) {
  auto& ids = Instance().enlistedZiboIds_;
  ids.clear();
  for (const auto& zibo : enlistedZibos) {
    if (zibo) ids.push_back(zibo->id);
  }
  // Texts sort by character, so "10" stands before "9". The edited copy is left as it was until
  // ResetEditEnlistedZiboIds is called.
  std::ranges::sort(ids);
}

void CreatureCache::ResetEditEnlistedZiboIds() { Instance().editEnlistedZiboIds_ = Instance().enlistedZiboIds_; }

bool CreatureCache::AddZiboIdToEditEnlistedZiboIds(const std::string& ziboId) {
  auto& ids = Instance().editEnlistedZiboIds_;
  if (Contains(ids, ziboId)) return false;
  // Inserting at the upper bound keeps the order: "12" added to "10", "9" gives "10", "12", "9".
  // An id already present was refused above.
  ids.insert(std::ranges::upper_bound(ids, ziboId), ziboId);
  return true;
}

bool CreatureCache::RemoveZiboIdFromEditEnlistedZiboIds(const std::string& ziboId) {
  auto& ids = Instance().editEnlistedZiboIds_;
  const auto found = std::ranges::find(ids, ziboId);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

// Compares element by element, which works because both lists are sorted: adding an id and
// removing it again counts as no edit.
bool CreatureCache::IsEnlistZiboIdsEdited() { return Instance().enlistedZiboIds_ != Instance().editEnlistedZiboIds_; }

}  // namespace wendle
