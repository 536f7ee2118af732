/*
 * Builds one figure under a node and runs its animations. Show stores the record and its type,
 * then InitiateMix clears the old figure and spawns a creature through the builder or a monster
 * from a ready rig. The default animation loops on the lower track, and one-shots play on the
 * upper one. With random idles on, the control goes round: a countdown in OnUpdate starts a
 * one-shot, its completion returns to the default loop, and the countdown is armed again. Settings
 * such as the scale and the animation names are read while building, so they must be set before
 * Show.
 */
#include "figure/zibo_mixer_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/random.h"
#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"
#include "engine/time.h"
#include "figure/dressing/accessory_controllers.h"
#include "figure/dressing/auto_blend_anim_controller.h"
#include "figure/dressing/mystic_id_controller.h"
#include "figure/mixer.h"

namespace wendle {
namespace {

constexpr int DEFAULT_TRACK = 0;
constexpr int ONE_SHOT_TRACK = 1;

// Every figure is drawn to fill this height.
constexpr float DRAWN_HEIGHT = 600;

}  // namespace

void ZiboMixerController::Show(Ref<const Zibo> creature) {
  zibo = std::move(creature);
  mixerType = MixerType::Zibo;
  InitiateMix();
}

void ZiboMixerController::Show(Ref<const ChimeraMap> monster) {
  chimera = std::move(monster);
  mixerType = MixerType::Chimera;
  InitiateMix();
}

// The clearing must come before the spawning, since it also gives the creature's animation names
// back. Without it, a second monster would put the first one's names aside as if they were the
// creature's.
void ZiboMixerController::InitiateMix() {
  Mixer::Init();
  ClearFigure();
  if (mixerType == MixerType::Zibo ? SpawnCreature() : SpawnChimera()) InitiateRandomAnimation();
}

void ZiboMixerController::ClearFigure() {
  if (skeletonGraphic) skeletonGraphic->GetNode().Destroy();
  if (creatureAnimations_) ExchangeAnimationNames(*std::exchange(creatureAnimations_, std::nullopt));
  shouldAnimateRandomly = false;
}

bool ZiboMixerController::SpawnCreature() {
  if (!zibo) {
    Log::Warning(fmt::format("[ZiboMixerController] No creature to show on '{}'.", GetMixerTargetLabel()));
    return false;
  }
  if (zibo->newGenes.empty()) {
    Log::Error(fmt::format("[{}] genes not found!!!", zibo->id));
    return false;
  }
  // Rebuilt from nothing for each build, so that equipment of an earlier creature does not carry
  // over. Two pieces with the same alias share one entry.
  meta.clear();
  if (disableMysticSuit) meta[SUIT_OFF_META_KEY] = "1";
  for (const auto& equipment : zibo->equipmentInstances) meta[equipment.alias] = ACCESSORY_META_VALUE;

  const Zibo2dBuilder* builder = Mixer::Builder();
  if (!builder) return false;
  const Zibo2dBuilderResult result = builder->BuildFigureFromGene(zibo->id, zibo->newGenes, meta, scale, true);
  if (!result.skeletonDataAsset) return false;
  SpawnSkeletonGraphic(result);
  return true;
}

// The order matters: the rig must be set before anything is equipped, because TryEquipAccessory
// looks up bones on it, and the accessory controller must exist, or each accessory would be
// refused.
void ZiboMixerController::SpawnSkeletonGraphic(const Zibo2dBuilderResult& builderResult) {
  RigView& view = AddFigureView(1);
  view.SetRig(builderResult.skeletonDataAsset);
  view.SetMaterial(builderResult.sharedGraphicMaterial);
  StartAnimating();
  MysticIdController::AddIfMystic(view, builderResult.adultCombo);
  accessory = view.GetNode().AddChild("accessory").Add<AccessoryGraphicController>();
  accessory->Init(scale);
  EquipMarked(builderResult.adultCombo);
}

bool ZiboMixerController::SpawnChimera() {
  const auto rig = chimera ? Mixer::Assets().LoadRig(chimera->skeletonDataAsset) : nullptr;
  if (!rig) {
    Log::Warning(fmt::format("[ZiboMixerController] No monster figure to show for '{}'.", GetMixerTargetLabel()));
    return false;
  }
  // A creature's scale goes to the builder and its node stays at 1, but a monster's rig is ready
  // made, so the node takes the whole scale: 2 in the record and 0.5 here give 1.
  RigView& view = AddFigureView(chimera->scale * scale);
  view.SetRig(rig);
  view.SetMaterial(Mixer::Assets().LoadMaterial(chimera->material));
  // Must precede StartAnimating, which would otherwise loop the creature's default animation on
  // the monster's rig. The names must stand in the order of the fields in ExchangeAnimationNames.
  creatureAnimations_ = ExchangeAnimationNames(
      {chimera->defaultAnimation, chimera->gainAnimation, chimera->evadeAnimation, chimera->receiveDamageAnimation,
       chimera->victoryAnimation, chimera->attackAnimation, chimera->skillAnimation});
  StartAnimating();
  return true;
}

RigView& ZiboMixerController::AddFigureView(float nodeScale) {
  Node& node = (ziboRoot ? *ziboRoot : GetNode()).AddChild("Figure");
  skeletonGraphic = node.Anchor(Align::Center, {0, yOffset}, {1, 1}).Scaled(nodeScale).Add<RigView>();
  return *skeletonGraphic;
}

// Swaps all seven names and returns the old ones, so a second call with the returned array undoes
// the first.
ZiboMixerController::AnimationNames ZiboMixerController::ExchangeAnimationNames(AnimationNames names) {
  const std::array fields = {&defaultAnimation, &gainAnimation,   &evadeAnimation, &receiveDamageAnimation,
                             &victoryAnimation, &attackAnimation, &skillAnimation};
  for (std::size_t index = 0; index < fields.size(); ++index) fields[index]->swap(names[index]);
  return names;
}

void ZiboMixerController::StartAnimating() {
  skeletonGraphic->GetNode().Add<AutoBlendAnimGraphicController>(*skeletonGraphic);
  if (shouldAnimate) PlayDefaultAnimation();
}

void ZiboMixerController::PlayDefaultAnimation() {
  if (skeletonGraphic) skeletonGraphic->Play(DEFAULT_TRACK, defaultAnimation, Repeat::Loop);
}

void ZiboMixerController::PlayAnimation(const std::string& animationName) {
  if (!skeletonGraphic || !skeletonGraphic->Play(ONE_SHOT_TRACK, animationName, Repeat::Once)) return;
  lastPlayedAnimation = animationName;
  auto& completed = skeletonGraphic->Player().completed;
  // Removed before it is added, so that repeated one-shots on the same figure leave one
  // subscription and the handler does not run several times for one completion.
  completed.Remove(this);
  completed.Add(this, &ZiboMixerController::FigureEndHandler);
}

void ZiboMixerController::FigureEndHandler(const Playback& trackEntry) {
  // A completion of the default animation is passed over, so that the base loop does not cut short
  // a one-shot above it.
  if (trackEntry.motion->name == defaultAnimation) return;
  if (skeletonGraphic) {
    skeletonGraphic->Player().completed.Remove(this);
    skeletonGraphic->Player().ClearAll();
    PlayDefaultAnimation();
  }
  InitiateRandomAnimation();
}

void ZiboMixerController::InitiateRandomAnimation() {
  if (!shouldAnimate || !randomizeAnimation) return;
  randomTimer = Chance::Effects().Float(minRandomDuration, maxRandomDuration);
  shouldAnimateRandomly = true;
}

void ZiboMixerController::OnUpdate() {
  if (!shouldAnimateRandomly) return;
  randomTimer -= Time::Delta();
  if (randomTimer > 0) return;
  // Lowered before playing, or the expired timer would start another animation on each following
  // frame. FigureEndHandler arms it again once the one-shot is over.
  shouldAnimateRandomly = false;
  if (randomAnimationList.empty()) return;
  PlayAnimation(randomAnimationList[Chance::Effects().Int(0, static_cast<int>(randomAnimationList.size()))]);
}

// Returns a figure that is set up but still empty: the caller has to call Show. Still turns both
// animation switches off, Idle turns on the first and Lively both.
ZiboMixerController& AddFigure(Node& parent, std::string name, float height, FigureMotion motion) {
  Node& node = parent.AddChild(std::move(name)).Anchor(Align::Center, {}, {height, height});
  auto& figure = node.Add<ZiboMixerController>();
  // Kept on the root node, apart from `scale`, so that callers can change `scale` without losing
  // the fit. The factor grows with the height: 300 gives half the factor of 600.
  const float fit = height / (DRAWN_HEIGHT * RigView::CANVAS_UNITS_PER_RIG_UNIT);
  figure.ziboRoot = &node.AddChild("Root").Anchor(Align::Bottom, {}, {0, 0}).Scaled(fit);
  figure.scale = 1;
  figure.yOffset = 0;
  figure.defaultAnimation = IDLE_ANIMATION;
  figure.shouldAnimate = motion != FigureMotion::Still;
  figure.randomizeAnimation = motion == FigureMotion::Lively;
  figure.randomAnimationList.assign(RANDOM_IDLE_ANIMATIONS.begin(), RANDOM_IDLE_ANIMATIONS.end());
  return figure;
}

}  // namespace wendle
