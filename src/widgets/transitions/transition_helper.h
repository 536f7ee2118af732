// Changes the scene behind the screen loader.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/service.h"
#include "engine/routines/routine.h"

namespace wendle {

namespace Scene {
inline constexpr std::string_view MAIN_MENU = "MainMenu";
inline constexpr std::string_view LOBBY = "Lobby";
inline constexpr std::string_view BATTLE = "Battle";
inline constexpr std::string_view COMPETITION_SIMULATION = "CompetitionSimulation";
inline constexpr std::string_view AUTO_PVP_LOADER = "AutoPVPLoader";
inline constexpr std::string_view PVP_BATTLE = "PVPBattle";
}  // namespace Scene

class TransitionHelper : public Service<TransitionHelper> {
 public:
  // In seconds of game time.
  static constexpr float TRANSITION_TIME = 1;

  bool shouldAnimate = true;

  // Calls are not merged: each loads its scene when its own wait ends.
  static void LoadScene(std::string_view sceneName);
  void InitiateLoadScene(std::string_view sceneName);
  static bool IsLoading() { return Instance().pendingLoads_ > 0; }

 private:
  Routine CallLoadScene(std::string sceneName);

  int pendingLoads_ = 0;
  RoutineScope routines_;
};

// How screens leave: for another scene, or for an address outside the game.
namespace ZiboTransitionController {

inline void LoadScene(std::string_view sceneName) { TransitionHelper::LoadScene(sceneName); }
// `failed` is called when no program could show the address, at once or when the desktop answers so.
void OpenUrl(const std::string& url, const Callback& failed = {});

}  // namespace ZiboTransitionController

}  // namespace wendle
