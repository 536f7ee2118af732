/*
 * Builds the start menu of the demonstrations: two cards, each with a lively creature and a
 * button. A click reaches the component on the root node with the index bound to its button, and
 * that index decides which scene is loaded.
 */
#include "data/records/creature/zibo.h"
#include "engine/engine.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/demos/demo_kit.h"
#include "screens/demos/demo_scenes.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

class LoadingScene : public Component {
 public:
  // The index is the one given to `HANDLER` in `BuildDemoMenuScene`: 0 opens the playground, any
  // other number the mini game.
  void OnButtonClicked(int idx) {
    PlayClick();
    Engine::LoadScene(idx == 0 ? DemoScene::PLAYGROUND : DemoScene::MINI_GAME);
  }
};

void AddChoice(Node& row, std::string buttonName, std::string_view caption, CharacterClass mascot, Handler handler) {
  // With 48 of padding on both sides, 424 of the 520 units are left, enough for the button's 400.
  auto& card = AddPlate(row, "Card", Plate::Window).Sized(520, 600);
  card.AsColumn({.spacing = Measure::GAP, .padding = 48, .align = Align::Center});
  const auto creature = MakeRef<Zibo>();
  creature->newGenes = PureBredGenes(mascot);
  AddFigure(card, "Mascot", 380, FigureMotion::Lively).Show(creature);
  AddTextButton(card, std::move(buttonName), caption, Tone::Main, std::move(handler)).Width(400);
}

}  // namespace

void BuildDemoMenuScene(Node& root) {
  auto& menu = root.Add<LoadingScene>();
  AddBackdrop(root, DEMO_BACKDROP);
  AddLabel(root, "Text_Title", "Figure Demos", Type::Outlined(84)).Anchor(Align::Center, {0, 380}, {1200, 120});
  // Two cards of 520 and the spacing of 80 take 1120 of the 1400 units.
  Node& row =
      AddRow(root, "Choices", {.spacing = 80, .align = Align::Center}).Anchor(Align::Center, {0, -40}, {1400, 600});
  AddChoice(row, "Button_Playground", "Playground", CharacterClass::plant, HANDLER(menu, OnButtonClicked, 0));
  AddChoice(row, "Button_MiniGame", "Flappy Zibo", CharacterClass::bird, HANDLER(menu, OnButtonClicked, 1));
}

}  // namespace wendle
