// The seven sources of a figure, and the naming rule that tells which of them a bone or slot belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendle {

enum class BoneComboType { body, back, ear, eyes, horn, tail, mouth, count };

inline constexpr auto BONE_COMBO_COUNT = static_cast<std::size_t>(BoneComboType::count);

// By BoneComboType: the word that opens the names of its entries, and its key in a combo.
inline constexpr std::array<std::string_view, BONE_COMBO_COUNT> BONE_NAMES = {"body", "back", "ear",  "eyes",
                                                                              "horn", "tail", "mouth"};

// The sample name for each BoneComboType; empty for a part that the figure goes without.
using BoneCombo = std::array<std::string, BONE_COMBO_COUNT>;

struct BoneComboColor {
  BoneComboType boneCombo = BoneComboType::body;
  std::uint8_t colorVariant = 0;
  std::uint8_t colorShift = 0;
};

// A name that opens with no part's word, as one with a leading "@" never does, belongs to the body.
constexpr BoneComboType GetSampleBoneType(std::string_view name) {
  for (std::size_t type = 0; type < BONE_COMBO_COUNT; ++type) {
    if (name.starts_with(BONE_NAMES[type])) return static_cast<BoneComboType>(type);
  }
  return BoneComboType::body;
}

constexpr bool IsBodySample(std::string_view name) { return GetSampleBoneType(name) == BoneComboType::body; }

inline const std::string& GetSampleName(std::string_view name, const BoneCombo& boneCombo) {
  return boneCombo[static_cast<std::size_t>(GetSampleBoneType(name))];
}

}  // namespace wendle
