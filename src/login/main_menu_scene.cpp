/*
 * Puts the sign-in scene together under one root. The controller is created first, and each
 * builder then receives it and fills in its pointers to the nodes and components it drives. The
 * popups, the scanner and the unoffered controls share one backdrop, which therefore has to exist
 * before they are built.
 */
#include "login/main_menu_scene.h"

#include "login/diagnostics/resolve_dns_controller.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "login/web/browser_bridge.h"
#include "login/web/sso_controller.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/ui_panel_transition.h"

namespace wendle {
namespace {

void AddWebSignIn(Node& node, LoginController& login) {
  login.ssoController = &node.Add<SSOController>();
  // The two controllers point at each other: one starts and cancels web sign-ins, the other gets a
  // way back to the login scene.
  login.ssoController->loginController = &login;
  node.Add<BrowserBridge>().ssoController = login.ssoController;
}

Node& AddPopupBackdrop(Node& scene) {
  // Starts hidden, and the controller shows it along with a popup.
  Node& backdrop = AddFill(scene, "PopupMasterPanel", Palette::DIM).Hidden();
  auto& transition = backdrop.Add<UiPanelTransition>();
  transition.autoConfigureMode = false;
  transition.transitionMode = UiTransitionMode::OverlayFade;
  return backdrop;
}

}  // namespace

void BuildMainMenuScene(Node& root) {
  AddSceneAudio(root);
  Node& controllers = root.AddChild("Login");
  auto& login = controllers.Add<LoginController>();
  auto& network = controllers.Add<ResolveDNSController>();
  AddWebSignIn(controllers, login);

  BuildTitleScenery(root);
  BuildLoginPanel(root, login, network);
  Node& backdrop = AddPopupBackdrop(root);
  // Must be set before the controller's OnCreated runs, which gives this panel its transition.
  login.popupMasterPanel = &backdrop;
  BuildStatusPopups(backdrop, login, network);
  BuildQrScanner(backdrop, login);
  BuildUnofferedControls(backdrop, login);
  BuildDiagnostics(root, login, network);
}

}  // namespace wendle
