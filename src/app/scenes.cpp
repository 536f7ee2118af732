/*
 * Gives the engine a builder for each scene under the name that LoadScene and "--scene" use. Every
 * builder is wrapped so that the scene's root first gets a CoreController and a BackKey, and then
 * the scene's own content. Nothing is built here; that waits until the engine runs the stored
 * function.
 */
#include "app/scenes.h"

#include "app/battle_start_check.h"
#include "app/lobby_scene.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/competition/competition_scenes.h"
#include "engine/engine.h"
#include "login/main_menu_scene.h"
#include "screens/demos/demo_scenes.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "widgets/transitions/back_key.h"
#include "widgets/transitions/core_controller.h"
#include "widgets/transitions/screen_loader.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void AddScenes(Engine& engine) {
  const auto add = [&engine](std::string_view name, const SceneBuilder& build) {
    // The builder is captured by value, because the temporary behind the reference is gone once
    // add returns.
    engine.AddScene(std::string(name), [build](Node& root) {
      root.Add<CoreController>(BuildScreenLoader);
      root.Add<BackKey>();
      build(root);
    });
  };

  add(Scene::MAIN_MENU, BuildMainMenuScene);
  add(Scene::LOBBY, BuildLobbyScene);
  // LobbyStartCheck is called anew whenever the scene is built, not once at registration.
  add(Scene::BATTLE, [](Node& root) { BuildBattleScene(root, LobbyStartCheck()); });
  add(LabScene::NAME, BuildCreatureLabScene);

  add(Scene::AUTO_PVP_LOADER, BuildAutoPVPLoaderScene);
  add(Scene::COMPETITION_SIMULATION, BuildCompetitionSimulationScene);
  add(Scene::PVP_BATTLE, BuildPVPBattleScene);

  add(DemoScene::MENU, BuildDemoMenuScene);
  add(DemoScene::PLAYGROUND, BuildPlaygroundScene);
  add(DemoScene::MINI_GAME, BuildMiniGameScene);
}

}  // namespace wendle
