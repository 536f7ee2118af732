#include <array>

#include "figure/zibo_mixer_controller.h"
#include "lobby/layout/sections.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Where the backdrop has its clearing, as a share of the height.
constexpr float GROUND = 0.285f;

struct Stand {
  Vec2 feet;
  float height;
  float facing;
};

// The leader stands in front, and the other two look towards the middle.
constexpr std::array<Stand, TeamPreview::TEAM_SIZE> STANDS{
    {{{0, -36}, 400, 1}, {{-370, 16}, 330, 1}, {{370, 16}, 330, -1}}};

Node& AddTeamError(Node& ground) {
  Node& plate = AddPlate(ground, "TeamError", Plate::Pill).Anchor(Align::Center, {0, -86}, {440, 60}).Hidden();
  AddIcon(plate, "Icon", "Icons/Warning", 68).Anchor(Align::Left, {-8, 2});
  AddLabel(plate, "Text", "Your team is not ready", Type::Plain(30, Palette::GOLD)).Stretch({64, 0, 20, 0});
  return plate;
}

}  // namespace

void AddTeamPreview(Node& parent, ZiboLobbyController& lobby) {
  Node& ground = parent.AddChild("TeamPreview").Span({0, GROUND}, {1, GROUND});
  for (std::size_t slot = 0; slot < STANDS.size(); ++slot) {
    const Stand& stand = STANDS[slot];
    Node& root = ground.AddChild("TeamSlot").Anchor(Align::Bottom, stand.feet, {stand.height, stand.height}).Hidden();
    root.SetSiblingIndex(0);
    lobby.ziboRoots[slot] = &root;
    lobby.ziboMixers[slot] = &AddFigure(root, "ZiboMixer", stand.height, FigureMotion::Lively).Scaled(stand.facing, 1);
    // A press on a figure opens the details of the team, at that creature.
    const int index = static_cast<int>(slot);
    AddButton(root, "Button_Figure", {&lobby, [&lobby, index] { lobby.hooks.openTeamSlotDetail(index); }}).Stretch();
  }
  lobby.teamError = &AddTeamError(ground);
}

}  // namespace wendle
