/*
 * Attaches the scouting screen to the lobby and points the lobby's guidance hooks at its buttons.
 * Each hook holds a query that runs when the hook is called, so it reports where the button is at
 * that moment.
 */
#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "screens/explore/sessions/land_explore_zibo_select_controller.h"

namespace wendle {
namespace {

template <class Screen, class Query>
GuidanceTarget PointAt(Screen& screen, Query query) {
  // Captures the screen by reference, so the hook must not be called once the screen is gone. When
  // the query finds no button, `target` keeps the value that it came with.
  return {&screen, [&screen, query](std::optional<Rect>& target) {
            if (const Node* button = (screen.*query)()) target = button->WorldRect();
          }};
}

}  // namespace

void AttachExplore(ZiboLobbyController& lobby) {
  LandExploreController& scouting = BuildLandExplore(lobby);
  lobby.screens.Attach(Screen::Explore, scouting);
  LobbyHooks& hooks = lobby.hooks;
  hooks.guidanceEmptyScoutSlotSelectTarget =
      PointAt(scouting, &LandExploreController::GetGuidanceEmptyScoutSlotSelectTarget);
  hooks.guidanceScoutButtonTarget = PointAt(scouting, &LandExploreController::GetGuidanceScoutButtonTarget);
  hooks.guidanceActiveSpeedScoutTarget = PointAt(scouting, &LandExploreController::GetGuidanceActiveSpeedScoutTarget);
  hooks.guidanceContinueOrExploreTarget = PointAt(scouting, &LandExploreController::GetGuidanceContinueOrExploreTarget);
  hooks.guidanceHarvestButtonTarget = PointAt(scouting, &LandExploreController::GetGuidanceHarvestButtonTarget);
  // This target belongs to the creature picker, which is dereferenced here and now, so
  // BuildLandExplore must already have set it.
  hooks.guidanceFirstIdleZiboSelectTarget =
      PointAt(*scouting.landExploreZiboSelectController,
              &LandExploreZiboSelectController::GetGuidanceFirstIdleZiboSelectTarget);
}

}  // namespace wendle
