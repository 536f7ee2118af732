/*
 * Works out what taking a morph off a part yields, and brings the part and the saved teams into
 * line with its loss. ResolveScrollName weighs the catalogue's scrolls against a fixed seasonal
 * table and falls back on a generic scroll. ClearMorph changes one part in place.
 * NormalizeTeamSkills then repairs a packed skill text, using creatures that the caller looks up,
 * so those must already be without the morph for the choice to be dropped.
 */
#include "data/rules/morph_extraction_helper.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/text.h"
#include "data/records/creature/zibo.h"
#include "data/rules/skill_selection_codec.h"

namespace wendle {
namespace {

struct SeasonalScroll {
  std::string_view name;
  std::array<std::string_view, 6> partIds;
};

// No part id occurs in two rows, so the first match is the only one. Each row must fill all six
// places: a missing id would become an empty text.
constexpr SeasonalScroll SEASONAL_SCROLLS[] = {
    {"Winter Morph Scroll",
     {"horn-icy-thorn", "horn-glacier-helm", "horn-frost-fanghorn", "horn-frozen-maw", "horn-frosty-fin",
      "horn-snow-feather"}},
    {"Elder Morph Scroll",
     {"tail-vine-spike", "tail-ironhide", "tail-feral-lash", "tail-chitin-snap", "tail-spiral-hook", "tail-skyplume"}},
    {"Divine Morph Scroll",
     {"ears-blessed-sprout", "ears-golden-frill", "ears-lion-ear", "ears-radiant-feeler", "ears-pearly-gill",
      "ears-shiny-wing"}},
    {"Infernal Morph Scroll",
     {"eyes-cinderoot-gaze", "eyes-magma-eyes", "eyes-rage-glare", "eyes-ember-ocelli", "eyes-seafire-pearl",
      "eyes-phoenix-vision"}},
    {"Aether Morph Scroll",
     {"mouth-moonpetal", "mouth-shedfang", "mouth-sunhowl", "mouth-sunsting", "mouth-starleech", "mouth-starwhistle"}},
    {"Verdant Morph Scroll",
     {"back-grovewarden", "back-mosshide", "back-sunbriar", "back-pollenspire", "back-lotuswake", "back-seedglider"}},
};

constexpr std::string_view GENERIC_SCROLL = "Morph Scroll";
constexpr std::string_view GENERIC_SCROLL_PART_TYPES[] = {"Morph",   "Summer", "Normal",    "Mystic",
                                                          "Chimera", "Japan",  "Christmas", "Bionic"};

std::optional<std::string> SeasonalScrollByPartId(const std::string& partId) {
  for (const auto& scroll : SEASONAL_SCROLLS) {
    if (std::ranges::count(scroll.partIds, partId) > 0) return std::string(scroll.name);
  }
  return std::nullopt;
}

std::string NormalizeCreatureSkills(const std::string& skillText, const Zibo& zibo) {
  auto tokens = Split(skillText, ':');
  // With a different number of tokens and parts, a choice could not be matched to its part, so the
  // text stays as it was.
  if (tokens.size() != zibo.parts.size()) return skillText;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const auto token = SkillSelectionCodec::Decode(tokens[i]);
    if (token.skillIndex == Part::MORPH_SKILL && IsWhiteSpace(zibo.parts[i].OrEmpty().morphPartId)) {
      // Only the skill choice falls back to the default; the level choice in the same token is
      // kept.
      tokens[i] = SkillSelectionCodec::Encode(Part::DEFAULT_SKILL, token.levelIndex);
    }
  }
  return Join(tokens, ":");
}

}  // namespace

std::optional<std::string> MorphExtractionHelper::ResolveScrollName(const Ref<const PartBase>& part,
                                                                    const Entries<ScrollBaseObj>& scrolls) {
  if (!part || IsWhiteSpace(part->partId)) return std::nullopt;

  // A set, so that several scrolls of one name count as one; only differing names make the result
  // ambiguous.
  std::set<std::string> names;
  for (const auto& scroll : scrolls) {
    if (scroll && scroll->partId == part->partId && !IsWhiteSpace(scroll->name)) names.insert(scroll->name);
  }
  if (names.size() > 1) return std::nullopt;

  if (const auto seasonal = SeasonalScrollByPartId(part->partId)) {
    // The catalogue may confirm the seasonal name or be silent, but not contradict it:
    // "horn-icy-thorn" gives "Winter Morph Scroll" unless the catalogue knows that part only under
    // another name.
    return names.empty() || names.contains(*seasonal) ? seasonal : std::nullopt;
  }
  if (!names.empty()) return *names.begin();
  if (std::ranges::count(GENERIC_SCROLL_PART_TYPES, part->specialType) > 0) return std::string(GENERIC_SCROLL);
  return std::nullopt;
}

void MorphExtractionHelper::ClearMorph(Part& part) {
  part.morphPartId.clear();
  // Without this the part would go on selecting the skill of the morph just removed. Other choices
  // are left alone.
  if (part.skillIndex == Part::MORPH_SKILL) part.skillIndex = Part::DEFAULT_SKILL;
  part.ziboSkill = nullptr;
  part.calculated = false;
}

std::string MorphExtractionHelper::NormalizeTeamSkills(const std::string& skills, const std::string& ziboIds,
                                                       const std::function<Ref<Zibo>(const std::string&)>& findZibo) {
  if (skills.empty() || ziboIds.empty()) return skills;
  auto slots = Split(skills, ',');
  const auto ids = Split(ziboIds, ',');
  // Slots and ids are paired by position, and slots beyond the shorter list are kept unchanged.
  // `findZibo` is also asked about the "null" of an empty slot; a null answer leaves that slot as
  // it is.
  for (std::size_t i = 0; i < std::min(slots.size(), ids.size()); ++i) {
    if (const auto zibo = findZibo(ids[i])) slots[i] = NormalizeCreatureSkills(slots[i], *zibo);
  }
  return Join(slots, ",");
}

}  // namespace wendle
