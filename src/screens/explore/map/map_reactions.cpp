// What the walker does and says after each turn: one animation and one line in its speech bubble.
#include "data/records/explore/explore_map.h"
#include "engine/ui/label.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"

namespace wendle {
namespace {

const std::string IDLE = "action/idle/normal";

}  // namespace

// An empty speech hides the whole bubble, so a caller silences the walker by passing "".
void LandExploreMapController::Say(std::string_view speech) {
  dialogRoot->SetActive(!speech.empty());
  dialogText->SetText(speech);
}

// The animation becomes the mixer's default before it is played, because PlayDefaultAnimation
// takes no argument. It stays the default until another reaction sets a new one.
void LandExploreMapController::PlayLoop(const std::string& animation, std::string_view speech) {
  ziboMixer->defaultAnimation = animation;
  ziboMixer->PlayDefaultAnimation();
  Say(speech);
}

void LandExploreMapController::IdleAnimationWithExplore() {
  ziboMixer->defaultAnimation = IDLE;
  ziboMixer->InitiateMix();
  // Without a map, or on its first turn, the walker speaks of starting; from the second turn on it
  // speaks of going on.
  Say(exploreMap_ && !exploreMap_->IsFirstTurn() ? "Let's keep exploring!" : "Let's start exploring!");
}

void LandExploreMapController::CampExploreAnimation() { PlayLoop("activity/sleep", "Zzz..."); }
void LandExploreMapController::MoveExploreAnimation() { PlayLoop("action/run", ""); }
void LandExploreMapController::AttackChimeraAnimation() { PlayLoop(ziboMixer->attackAnimation, "I can defeat it!"); }
void LandExploreMapController::IdleAnimationWithFeedback(std::string_view text) { PlayLoop(IDLE, text); }

// The hurt and gain reactions leave defaultAnimation alone, so the loop set by an earlier reaction
// is still the default afterwards. The amount does not change what is played or said.
void LandExploreMapController::IdleAnimationWithTrapDamage(int /*healthLost*/) {
  ziboMixer->PlayReceiveDamage();
  Say("Ouch, that hurts!");
}

void LandExploreMapController::IdleAnimationWithShrineRecovery(int /*healthRestored*/) {
  ziboMixer->PlayGain();
  Say("That was a good rest, time to roll!");
}

void LandExploreMapController::IdleAnimationWithBossDefeat(bool unlocked) {
  IdleAnimationWithFeedback(unlocked ? "Boss Chimera defeated! The path is open." : "Boss Chimera defeated!");
}

void LandExploreMapController::IdleAnimationWithBossChestReward(bool unlocked) {
  IdleAnimationWithFeedback(unlocked ? "Boss defeated! Path unlocked." : "Boss defeated!");
}

}  // namespace wendle
