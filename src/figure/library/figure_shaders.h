// The shaders that figures are drawn with, by name.
#pragma once

#include <string_view>

#include "engine/skeleton/rig_material.h"

namespace wendle::FigureShaders {

// A creature is drawn once, in four layers that say how much of each palette colour a pixel takes:
//   rgb = main.rgb + line.r * P[4] + splat0.r * P[s] + splat0.g * P[s + 1] + splat1.r * P[2 - s] + splat1.g * P[3 - s]
// P is the row of the swap texture that the slot's red channel names, and s the shift (0 or 2) in its green channel.
inline constexpr std::string_view PALETTE = "Custom/Texture Splatting Palette";
inline constexpr std::string_view GRAPHIC_PALETTE = "Custom/Texture Splatting Graphic Palette";

inline constexpr std::string_view LINE_TEXTURE = "_LineTex";
inline constexpr std::string_view SPLAT0_TEXTURE = "_Splat0Tex";
inline constexpr std::string_view SPLAT1_TEXTURE = "_Splat1Tex";
inline constexpr std::string_view SWAP_TEXTURE = "_SwapTex";

// A material that has these chooses the palette itself, for every slot.
inline constexpr std::string_view COLOR_VARIANT = "_ColorVariant";
inline constexpr std::string_view COLOR_SHIFT = "_ColorShift";

// Null for an unknown name.
const RigShader* Find(std::string_view name);

}  // namespace wendle::FigureShaders
