/*
 * Turns genes into a combo of named parts, and the combo into a rig. Both gene overloads end in
 * `BuildFigureAdultCombo`, which rewrites the combo for skins, part overrides and accessories,
 * mixes skeleton data from it and reads that data against an atlas. Genes, samples and atlases are
 * looked up in the shared materials at each build, so the builder holds no copy that could go
 * stale. Exceptions from the mixing or the reading are logged and come back as an error text in
 * the result.
 */
#include "figure/library/zibo_2d_builder.h"

#include <array>
#include <exception>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "figure/mixing/skeleton_mixed.h"

namespace wendle {
namespace {

constexpr std::size_t LONGEST_PADDED_ID = 5;
constexpr std::size_t ID_CENTRING_WIDTH = 7;
constexpr std::uint8_t SHIFTED = 2;
constexpr std::array SKIN_BODIES = {"body-frosty", "body-summer", "body-nightmare"};  // From skin 1.

// Leading spaces centre a short id among a mystic body's marks.
std::string CentredId(std::string_view id) {
  // One character gets (7 - 1) / 2 = 3 spaces, four get 1, and six or more get none. The length
  // limit also keeps the unsigned subtraction from wrapping.
  const std::size_t spaces = id.size() <= LONGEST_PADDED_ID ? (ID_CENTRING_WIDTH - id.size()) / 2 : 0;
  return std::string(spaces, ' ').append(id);
}

// A "body.skin" that gives no number counts as skin 0, which changes nothing. Skin 1 takes the
// first body of the list. A skin past the list keeps its body but can still get a new colour
// through "body-class".
void ApplyBodySkin(AdultCombo& combo, std::uint8_t& colorVariant, const ZiboGenesStuff& genesStuff) {
  const int skin = ParseInt(ComboValue(combo, "body.skin")).value_or(0);
  if (skin >= 1 && skin <= std::ssize(SKIN_BODIES)) combo["body"] = SKIN_BODIES[skin - 1];
  if (skin != 0 && combo.Contains("body-class")) {
    colorVariant = static_cast<std::uint8_t>(genesStuff.GetZiboColorVariant(0, skin, combo.At("body-class")));
  }
}

void ApplyPartOverrides(AdultCombo& combo, const ZiboGenesStuff& genesStuff) {
  using enum ZiboPartType;
  for (const ZiboPartType part : {back, ears, eyes, horn, mouth, tail}) {
    const std::string sample = Zibo2dBuilder::OverridePartSample(part, combo, genesStuff);
    combo.Set(EnumName(part), sample);
    if (part == ears) combo.Set("ear", sample);
  }
}

void ApplyAccessoryEntries(AdultCombo& combo) {
  // With the suit off, a body such as "body-mystic-x" becomes "body-x".
  if (std::string* body = combo.Find("body"); body && combo.Contains(SUIT_OFF_META_KEY)) {
    *body = ReplaceAll(*body, "-mystic-", "-");
  }
  const auto onBody = [](std::string_view text) { return ReplaceAll(text, "accessory-", "body-"); };
  // The loop walks a copy because `Set` may add entries to the combo. The "accessory-" entries
  // stay beside their "body-" twins, and the plain value "accessory" has no hyphen, so it is
  // carried over as it is.
  for (const auto& [key, value] : AdultCombo(combo)) {
    if (key.starts_with("accessory-")) combo.Set(onBody(key), onBody(value));
  }
}

std::array<BoneComboColor, BONE_COMBO_COUNT> ColorsOf(std::uint8_t colorVariant, int shiftMask) {
  std::array<BoneComboColor, BONE_COMBO_COUNT> colors;
  for (std::size_t index = 0; index < BONE_COMBO_COUNT; ++index) {
    // The mask is read from its high end: entry 0 takes bit `BONE_COMBO_COUNT` - 1 and the last
    // entry takes bit 0.
    const bool isShifted = (shiftMask >> (BONE_COMBO_COUNT - 1 - index)) & 1;
    colors[index] = {static_cast<BoneComboType>(index), colorVariant, isShifted ? SHIFTED : std::uint8_t{0}};
  }
  return colors;
}

}  // namespace

Zibo2dBuilderResult Zibo2dBuilder::BuildFigureFromGene(std::string_view id, std::string_view genes,
                                                       const FigureMeta& meta, float scale, bool isGraphic) const {
  return BuildFigureFromGene(id, GenesStuff().GetZiboBodyStructure512(ParseGenes(genes)), meta, scale, isGraphic);
}

Zibo2dBuilderResult Zibo2dBuilder::BuildFigureFromGene(std::string_view id, const ZiboBodyStructure& bodyStructure,
                                                       const FigureMeta& meta, float scale, bool isGraphic) const {
  AdultCombo combo = GenesStuff().GetAdultCombo(bodyStructure);
  combo.Add("body-id", CentredId(id));
  for (const auto& [key, value] : meta) combo.Add(key, value);
  // `BuildFigureAdultCombo` takes the variant as a byte, so just 0 to 255 pass unchanged.
  const int colorVariant = GenesStuff().GetZiboColorVariant(bodyStructure.primaryColors[0], bodyStructure.bodySkin,
                                                            EnumName(bodyStructure.characterClass));
  return BuildFigureAdultCombo(std::move(combo), static_cast<std::uint8_t>(colorVariant), scale, isGraphic);
}

Zibo2dBuilderResult Zibo2dBuilder::BuildFigureAdultCombo(AdultCombo adultCombo, std::uint8_t colorVariant, float scale,
                                                         bool isGraphic) const {
  // The skin step comes first: it reads "body-class" before the accessory step can write "body-"
  // keys, and it settles the body's name before "-mystic-" is taken out.
  ApplyBodySkin(adultCombo, colorVariant, GenesStuff());
  ApplyPartOverrides(adultCombo, GenesStuff());
  ApplyAccessoryEntries(adultCombo);

  std::shared_ptr<const Rig> rig;
  try {
    // Has to follow the skin step, which may have changed `colorVariant`.
    const auto colors = ColorsOf(colorVariant, GenesStuff().GetZiboColorPartShift(colorVariant));
    const MixedSkeletonData mixed = MixerStuff().GenerateAssetLite(adultCombo, colors);
    rig = CreateMixedSkeletonDataAsset(&mixed, scale, isGraphic);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  // Reached both when the mixing threw and when the reading gave null; the cause is in the log by
  // then.
  if (!rig) return {.error = "GenerateAsset Failed"};

  // The linear material is made for this figure's colour, after its skin, while the other one is
  // shared by figures of all colours.
  return {.skeletonDataAsset = std::move(rig),
          .adultCombo = std::move(adultCombo),
          .sharedGraphicMaterial =
              isGraphicLinear ? ziboMixerMaterials.GetSampleLinearGraphicMaterial(ZiboFormType::Normal, colorVariant, 0)
                              : ziboMixerMaterials.GetSampleGraphicMaterial(ZiboFormType::Normal)};
}

std::shared_ptr<const Rig> Zibo2dBuilder::CreateMixedSkeletonDataAsset(const MixedSkeletonData* mixed, float scale,
                                                                       bool isGraphic) const {
  if (!mixed) return nullptr;
  try {
    // The two atlases are one and the same object when no HD atlas was installed.
    SkeletonMixed reader(isGraphic ? ziboMixerMaterials.GetSingleSplatAtlasAsset(ZiboFormType::Normal)
                                   : ziboMixerMaterials.GetFullSplatAtlasAsset(ZiboFormType::Normal));
    // The reader takes the scale as a setting, not as an argument, so it is set before the
    // reading.
    reader.Scale = scale;
    return std::make_shared<Rig>(reader.ReadSkeletonData(mixed, true));
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

std::string Zibo2dBuilder::OverridePartSample(ZiboPartType partType, const AdultCombo& combo,
                                              const ZiboGenesStuff& ziboGenesStuff) {
  const std::string key = EnumName(partType);
  const auto option = [&](const char* name) {
    // A missing number becomes `ANY_GENE_VALUE`, so the lookup is told that stage or skin is open.
    // For the fallback option below, the key's presence counts and its value is not read.
    return ParseInt(ComboValue(combo, key + name)).value_or(ANY_GENE_VALUE);
  };
  return ziboGenesStuff.OverridePartSample(partType, ComboValue(combo, key), option(".stage"), option(".skin"),
                                           combo.Contains(FALLBACK_DEFAULT_META_KEY));
}

int Zibo2dBuilder::GetSampleColorVariant(CharacterClass characterClass, int colorValue) const {
  std::vector<int> rows;
  for (int index = 0; const ZiboSkinColor& row : GenesStuff().ziboSkinColors) {
    // The positions kept are those in the whole colour table, so `index` also counts the rows that
    // do not match.
    if (row.characterClass == characterClass && row.skin == 0) rows.push_back(index);
    ++index;
  }
  // With rows 3, 8 and 12, a value of 5 gives 5 % 3 = 2 and so row 12. The unsigned cast keeps a
  // negative value from giving a negative index.
  return rows.empty() ? 0 : rows[static_cast<unsigned>(colorValue) % rows.size()];
}

}  // namespace wendle
