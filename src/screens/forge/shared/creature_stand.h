// The creature that a spirit station works on: its figure on a plinth tinted with its class colour, its class, name,
// level and spirit grade, arrows that step through the roster, and a glow that shows while a request runs.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/ui/handler.h"

namespace wendle {

class Label;
class Node;
class Picture;
class ZiboMixerController;
struct Zibo;

struct CreatureStand {
  Node* root = nullptr;
  ZiboMixerController* figure = nullptr;
  Picture* border = nullptr;      // "Border", tinted with the class colour
  Picture* classImage = nullptr;  // "Class"
  Label* nameText = nullptr;      // "Text_Name"
  Label* levelText = nullptr;     // "Text_Level"
  Label* spiritText = nullptr;    // "Text_SpiritGrade"
  Node* effect = nullptr;         // "Effect", shown while the station works
  Node* emptyNotice = nullptr;    // For a roster without a creature.

  // None shows the notice in place of a creature.
  void Show(const Ref<Zibo>& zibo) const;
};

struct CreatureStandHandlers {
  Handler prev;
  Handler next;
  Handler details;
};

CreatureStand AddCreatureStand(Node& parent, std::string name, CreatureStandHandlers handlers,
                               float figureHeight = 380);

// The creatures that the stations offer: starters only while the player has them listed.
std::vector<Ref<Zibo>> StationRoster();

// The entry at `index`, none outside the list.
Ref<Zibo> RosterAt(const std::vector<Ref<Zibo>>& roster, int index);

}  // namespace wendle
