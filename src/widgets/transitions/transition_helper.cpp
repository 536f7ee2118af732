/*
 * Loads a scene directly, or closes the curtain, waits and then loads. The count of pending loads
 * is shared by overlapping calls and decides when the curtain moves.
 */
#include "widgets/transitions/transition_helper.h"

#include "engine/engine.h"
#include "engine/motion/animator.h"
#include "platform/address_opener.h"
#include "platform/platform.h"
#include "widgets/transitions/screen_loader.h"

namespace wendle {
namespace {

// Without a screen loader the scene changes all the same.
void TriggerScreenLoader(std::string_view trigger) {
  const Node* loader = Engine::Canvas().FindDescendant(ScreenLoader::NODE, Search::ActiveOnly);
  if (Animator* animator = loader ? loader->FindInChildren<Animator>() : nullptr) {
    // The trigger goes to an animator that may have been disabled, so it is enabled first.
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
  }
}

}  // namespace

void TransitionHelper::LoadScene(std::string_view sceneName) {
  TransitionHelper& helper = Instance();
  helper.shouldAnimate ? helper.InitiateLoadScene(sceneName) : Engine::LoadScene(sceneName);
}

void TransitionHelper::InitiateLoadScene(std::string_view sceneName) {
  // The routine outlives this call, so it gets its own copy of the name.
  routines_.Start(CallLoadScene(std::string(sceneName)));
}

Routine TransitionHelper::CallLoadScene(std::string sceneName) {
  // Calls at 0 and 0.4 seconds close the curtain once, load at 1 and 1.4, and open it after the
  // second load.
  if (pendingLoads_++ == 0) TriggerScreenLoader(ScreenLoader::CLOSE);
  co_await Seconds(TRANSITION_TIME);
  Engine::LoadScene(sceneName);
  if (--pendingLoads_ == 0) TriggerScreenLoader(ScreenLoader::OPEN);
}

void ZiboTransitionController::OpenUrl(const std::string& url, const Callback& failed) {
  Platform::Instance().addressOpener.Open(url, failed);
}

}  // namespace wendle
