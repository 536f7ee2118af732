// What the demonstration scenes share.
#pragma once

#include <string>

#include "engine/skeleton/rig_view.h"
#include "engine/ui/button.h"
#include "figure/genes/body_structure.h"

namespace wendle {

inline constexpr std::string_view DEMO_BACKDROP = "Backdrops/Lobby";

// World positions are in rig units; nodes are placed in canvas units.
constexpr Vec2 WorldToCanvas(Vec2 world) { return world * RigView::CANVAS_UNITS_PER_RIG_UNIT; }

// A node without extent, at a world position from its parent's centre.
Node& AddWorldNode(Node& parent, std::string name, Vec2 position = {});

// The genes of a creature whose body and parts are all of one class.
std::string PureBredGenes(CharacterClass characterClass);

// Leads back to the start menu.
Button& AddDemoBackButton(Node& parent);

}  // namespace wendle
