/*
 * Builds the small pieces that the demonstration scenes have in common: nodes placed in world
 * units, genes of a single class and the button back to the menu.
 */
#include "screens/demos/demo_kit.h"

#include "engine/engine.h"
#include "figure/genes/genes_layout.h"
#include "screens/demos/demo_scenes.h"
#include "widgets/theme/kit.h"

namespace wendle {

Node& AddWorldNode(Node& parent, std::string name, Vec2 position) {
  return parent.AddChild(std::move(name)).Anchor(Align::Center, WorldToCanvas(position), {0, 0});
}

// The body takes the class as a number, the parts' groups take the enum itself; the filled
// structure is then encoded and written out as text.
std::string PureBredGenes(CharacterClass characterClass) {
  ZiboBodyStructure structure{.characterClass = characterClass};
  structure.body.fill(static_cast<int>(characterClass));
  for (const ZiboPartType part : ZIBO_PART_TYPES) structure.parts[part].groups.fill({characterClass});
  return GenesText(EncodeGenes(structure));
}

Button& AddDemoBackButton(Node& parent) {
  const auto leave = [] {
    PlayClick();
    Engine::LoadScene(DemoScene::MENU);
  };
  return AddIconButton(parent, "Button_Back", "Icons/Back", Tone::Quiet, {&parent, leave});
}

}  // namespace wendle
