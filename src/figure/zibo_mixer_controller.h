// Shows one creature or monster on a screen: builds its figure, dresses it and plays its animations.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "engine/nodes/widget.h"

namespace wendle {

class AccessoryGraphicController;
class RigView;
struct ChimeraMap;
struct Playback;
struct Zibo;
struct Zibo2dBuilderResult;

enum class MixerType { Zibo, Chimera };

// Whatever cannot be built or played is logged, and shows or plays nothing.
class ZiboMixerController : public Widget<ZiboMixerController> {
 public:
  // Sets the creature or the monster with its `mixerType`, and builds it.
  void Show(Ref<const Zibo> creature);
  void Show(Ref<const ChimeraMap> monster);

  // Replaces the figure with that of `zibo` or `chimera`, as `mixerType` says. The node need not be active.
  void InitiateMix();
  void ClearFigure();

  // Loops `defaultAnimation`.
  void PlayDefaultAnimation();
  // Plays once over the default animation.
  void PlayAnimation(const std::string& animationName);
  void PlayEvade() { PlayAnimation(evadeAnimation); }
  void PlayReceiveDamage() { PlayAnimation(receiveDamageAnimation); }
  void PlayAttack() { PlayAnimation(attackAnimation); }
  void PlaySkill() { PlayAnimation(skillAnimation); }
  void PlayVictory() { PlayAnimation(victoryAnimation); }
  void PlayGain() { PlayAnimation(gainAnimation); }

  // Arms the countdown to a random idle, if the figure is to have them.
  void InitiateRandomAnimation();

  bool TryEquipAccessory(const std::string& accessoryAlias);
  // Takes the accessories off and puts those of `meta` on again.
  void InitAccessory();

  Node* ziboRoot = nullptr;  // The figure's parent; the component's own node when there is none.
  float scale = 0.0035F;
  float yOffset = -90;
  Ref<const Zibo> zibo;
  Ref<const ChimeraMap> chimera;
  Handle<RigView> skeletonGraphic;

  // A monster brings its own names for these.
  std::string defaultAnimation;
  std::string gainAnimation = "battle/get-buff";
  std::string evadeAnimation = "defense/evade";
  std::string receiveDamageAnimation = "defense/hit-with-shield";
  std::string victoryAnimation = "activity/victory-pose-back-flip";
  std::string attackAnimation = "attack/ranged/cast-low";
  std::string skillAnimation = "attack/ranged/cast-fly";

  MixerType mixerType = MixerType::Zibo;
  bool shouldAnimate = false;
  bool disableMysticSuit = false;
  bool randomizeAnimation = false;
  bool shouldAnimateRandomly = false;  // The countdown is running.
  std::vector<std::string> randomAnimationList;
  Handle<AccessoryGraphicController> accessory;
  OrderedMap<std::string, std::string> meta;  // The options of the last creature build.
  float randomTimer = 0;
  float minRandomDuration = 1;
  float maxRandomDuration = 5;
  std::string lastPlayedAnimation;

 protected:
  void OnUpdate() override;

 private:
  using AnimationNames = std::array<std::string, 7>;

  bool SpawnCreature();
  void SpawnSkeletonGraphic(const Zibo2dBuilderResult& builderResult);
  bool SpawnChimera();
  RigView& AddFigureView(float nodeScale);
  AnimationNames ExchangeAnimationNames(AnimationNames names);
  void StartAnimating();
  void FigureEndHandler(const Playback& trackEntry);

  void EquipMarked(const OrderedMap<std::string, std::string>& entries);
  void NormalizeAccessoryRendering();
  std::string GetMixerTargetLabel() const;

  std::optional<AnimationNames> creatureAnimations_;  // Put aside while a monster is shown.
};

// `Still` stands at rest, `Idle` loops its default animation, and `Lively` plays random idles as well.
enum class FigureMotion { Still, Idle, Lively };

// A square node of that height whose figure stands on its lower edge, facing right; a negative x scale turns it round.
// `scale` starts at 1 and multiplies the height, for creatures and monsters alike.
ZiboMixerController& AddFigure(Node& parent, std::string name, float height, FigureMotion motion = FigureMotion::Idle);

}  // namespace wendle
