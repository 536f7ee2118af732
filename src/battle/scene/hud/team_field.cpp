/*
 * Stands one side's creatures on the field and plays their animations, flashes and texts.
 * ShowCreatures comes first, since it fills places_, which the later calls search by slot or by
 * the creature's address; an empty slot keeps null pointers and is passed over. Figures and turn
 * rings hang from root_, but flashes and the two text columns go to the effects node, so they lie
 * over the board and stay when Faint fades the field.
 */
#include "battle/scene/hud/team_field.h"

#include "battle/scene/flash.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/fade_group.h"
#include "figure/zibo_mixer_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// For the left side, from the middle of the canvas. The first slot stands in front, nearest to the board.
constexpr Vec2 CENTRE{-630, -130};
// Slot 0 lies at x = -630 + 150 = -480 on the left side and at 480 on the right.
constexpr std::array<Vec2, PlayerState::SLOT_COUNT> TEAM_FEET{{{150, -50}, {0, 120}, {-160, -20}}};
// Later places are drawn over earlier ones, so slot 0 comes last. A slot missing here would get no
// place at all.
constexpr std::array DRAW_ORDER{1, 2, 0};
constexpr Vec2 SOLO_FEET{0, -30};
constexpr float TEAM_HEIGHT = 200;
constexpr float SOLO_HEIGHT = 290;
constexpr float BOSS_HEIGHT = 205;
constexpr float BOSS_RAID_CHIMERA_SCALE = 2;

// What a creature does rises over the team's heads, short of the gains under the stocks; what befalls it falls from
// the team's middle towards the cards, so that the two columns part as they fill.
constexpr Vec2 ACTION_TEXT_PLACE = CENTRE + Vec2{0, 270};
constexpr Vec2 OUTCOME_TEXT_PLACE = CENTRE + Vec2{0, 110};
// A third action does not fit: at size 38 a line takes at least 50, so the third would end near
// 138 and is dropped.
constexpr float ACTION_ROOM = 120;
constexpr float OUTCOME_ROOM = 250;

FlashStyle FlashOf(SlotEffect effect) {
  switch (effect) {
    case SlotEffect::Hit: return {.picture = "Battle/Hit", .size = {200, 200}, .seconds = 0.3f, .turn = 25};
    case SlotEffect::Heal: return {.picture = "Battle/Heal", .size = {210, 210}, .seconds = 0.7f, .drift = {0, 50}};
    case SlotEffect::Shield:
      return {.picture = "Battle/Shield",
              .size = {250, 250},
              .seconds = 0.7f,
              .fromScale = {0.7f, 0.7f},
              .toScale = {1, 1}};
    case SlotEffect::SkillCast: return {.picture = "Battle/Cast", .size = {270, 270}, .seconds = 0.8f, .turn = 160};
  }
  return {};
}

TextStyle TextOf(SideTextStyle style) {
  switch (style) {
    case SideTextStyle::Notice: return Type::Outlined(46);
    case SideTextStyle::Critical: return Type::Outlined(58, Palette::GOLD);
    case SideTextStyle::Damage: return Type::Outlined(64, Color::Hex(0xffb0b0));
    case SideTextStyle::Heal: return Type::Outlined(56, Palette::GREEN);
    case SideTextStyle::Shield: return Type::Outlined(56, Palette::BLUE);
  }
  return {};
}

}  // namespace

TeamField::TeamField(Node& parent, Node& effects, Side side)
    : root_(parent.AddChild("TeamField").Anchor(Align::Center, Mirrored(side, CENTRE), {0, 0})),
      effects_(effects),
      side_(side),
      actions_(effects, Mirrored(side, ACTION_TEXT_PLACE), TextColumn::Growth::Up, ACTION_ROOM),
      outcomes_(effects, Mirrored(side, OUTCOME_TEXT_PLACE), TextColumn::Growth::Down, OUTCOME_ROOM) {}

void TeamField::ShowCreatures(const PlayerState& player, Formation formation) {
  for (const int slot : DRAW_ORDER) {
    const ZiboState& creature = player.zibos[slot];
    if (!creature.hasZibo) continue;
    const float soloHeight = formation == Formation::Solo ? SOLO_HEIGHT : BOSS_HEIGHT;
    // Solo and RaidBoss put creatures on one and the same spot, so they suit a side with a single
    // creature.
    Place& place = places_[slot] = formation == Formation::Team ? AddPlace(creature, TEAM_FEET[slot], TEAM_HEIGHT)
                                                                : AddPlace(creature, SOLO_FEET, soloHeight);
    // The ring and the flashes go by the place, which stays 205 high, so doubling the figure
    // leaves them as they are.
    if (formation == Formation::RaidBoss) place.figure->scale = BOSS_RAID_CHIMERA_SCALE;
    ShowCreature(*place.figure, creature.zibo);
  }
}

TeamField::Place TeamField::AddPlace(const ZiboState& creature, Vec2 feet, float height) {
  Node& root = root_.AddChild("Place").Anchor(Align::Bottom, Mirrored(side_, feet), {height, height});
  Node& ring = AddPicture(root, "TurnIndicator", "Battle/TurnRing").PassPointer().Hidden();
  // The pivot in the middle lets the ring pulse about its own centre. For a height of 200 it
  // measures 250 by 80.
  ring.Anchor(Align::Bottom, {0, 8}, Vec2{1.25f, 0.4f} * height).PivotAt(Align::Center);
  ring.Add<Animator>().Define("Pulse", AnimationClip::Pulse(1.1f, 1.08f)).PlayWhenEnabled("Pulse");

  // A horizontal scale of -1 turns the right side's figures towards the board.
  ZiboMixerController& figure = AddFigure(root, "Figure", height).Anchor(Align::Bottom).Scaled(Facing(side_), 1);
  return {&creature, &root, &ring, &figure};
}

void TeamField::MarkTurn(const ZiboState& currentZibo) {
  for (const Place& place : places_) {
    // Creatures are told apart by address, so currentZibo must be the very object that
    // ShowCreatures saw. One from the other side switches the rings here off.
    if (place.creature) place.turnIndicator->SetActive(place.creature == &currentZibo);
  }
}

void TeamField::Animate(const ZiboState& creature, CreatureAnimation animation) {
  // ziboIndex must match the slot in places_: an index out of range throws, while an empty slot
  // has no figure and nothing plays.
  ZiboMixerController* figure = places_.at(creature.ziboIndex).figure;
  if (!figure) return;
  switch (animation) {
    case CreatureAnimation::Attack: return figure->PlayAttack();
    case CreatureAnimation::Skill: return figure->PlaySkill();
    case CreatureAnimation::Gain: return figure->PlayGain();
    case CreatureAnimation::Evade: return figure->PlayEvade();
    case CreatureAnimation::ReceiveDamage: return figure->PlayReceiveDamage();
  }
}

void TeamField::ShowEffect(const ZiboState& slot, SlotEffect effect) {
  if (const Node* place = places_.at(slot.ziboIndex).root)
    SpawnFlash(effects_, place->WorldRect().Center(), FlashOf(effect));
}

void TeamField::DisplayAction(std::string_view text) {
  actions_.Add(text, {.text = Type::Outlined(38), .seconds = 1, .drift = {0, 24}});
}

void TeamField::DisplaySideText(std::string_view text, SideTextStyle style) {
  const bool hurts = style == SideTextStyle::Damage || style == SideTextStyle::Critical;
  // The shake also counts towards the line's extent in the column, where 12 adds 24.
  const float shake = hurts && ZiboSessionHelper::GetShakeMode() ? 12 : 0;
  outcomes_.Add(text, {.text = TextOf(style), .seconds = 1.2f, .drift = {0, 50}, .shake = shake});
}

void TeamField::Celebrate() {
  for (const Place& place : places_) {
    if (!place.creature) continue;
    place.turnIndicator->SetActive(false);
    place.figure->PlayVictory();
  }
}

void TeamField::Faint() {
  // Meant for one call at the end of the battle, as each adds a FadeGroup to the root.
  auto& fade = root_.Add<FadeGroup>();
  fade.StartRoutine(FadeTo(fade, 0, 0.9f, Ease::InCubic));
}

}  // namespace wendle
