/*
 * Lays out the sign-in buttons at the bottom of the scene and the version corner at its top, and
 * stores pointers to them in the login controller. The panel stacks a row of large main buttons
 * over a row of smaller side buttons. Presses go to the login controller, except that the debug
 * button also starts the network diagnosis.
 */
#include "login/diagnostics/resolve_dns_controller.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/ui_panel_transition.h"

namespace wendle {
namespace {

// The width takes one main button of 560, while two would need 1120. Of the side buttons two fit,
// at 640 plus the gap, but three already need 960. Showing more at once in a row means widening
// the panel.
constexpr Vec2 PANEL_SIZE{700, 270};
constexpr Vec2 MAIN_BUTTON_SIZE{560, 132};
constexpr float SIDE_BUTTON_WIDTH = 320;

// Returns a pointer because the controller keeps its buttons as pointer fields, which the caller
// fills directly.
Button* AddMainButton(Node& row, std::string name, std::string_view caption, Handler handler) {
  Button& button = AddTextButton(row, std::move(name), caption, Tone::Main, std::move(handler));
  CaptionOf(button).SetStyle(Type::TITLE);
  return &button.Sized(MAIN_BUTTON_SIZE.x, MAIN_BUTTON_SIZE.y);
}

Button* AddSideButton(Node& row, std::string name, std::string_view caption, std::string_view icon, Tone tone,
                      Handler handler) {
  return &AddTextButton(row, std::move(name), caption, tone, std::move(handler), icon).Width(SIDE_BUTTON_WIDTH);
}

// Pressing the version brings up the network check, for players whom support talks through it.
void BuildVersionCorner(Node& scene, LoginController& login, ResolveDNSController& network) {
  Node& corner = AddRow(scene, "VersionCorner", {.spacing = Measure::SMALL_GAP, .align = Align::Right});
  corner.Dock(Edge::Top, 80, {Measure::SAFE_MARGIN, 24, Measure::SAFE_MARGIN, 0});

  // The corner is aligned to the right and this button is added before the version, so it appears
  // to the left of it.
  login.debugButton =
      &AddIconButton(corner, "Button_Debug", "Icons/Globe", Tone::Quiet, HANDLER(network, RunDiagnostics), 72);
  // A second handler beside the one given above: the press that starts the check also puts the
  // button away. It starts out hidden, until the version is pressed.
  login.debugButton->Bind(HANDLER(login, HideDebugButton)).Hidden();

  Button& version =
      AddButton(corner, "Button_Version", HANDLER(login, DisplayDebugButton)).Sized(200, Measure::CONTROL_HEIGHT);
  // The plate is inset by 4 at the top and bottom, so the area that takes the press is 8 taller
  // than the pill drawn in it.
  AddPlate(version, "Plate", Plate::Pill).Stretch({0, 4});
  // Left empty here; the controller has the label to write the version into.
  login.versionText = &AddLabel(version, "Text_Version", "", Type::NOTE).Stretch({20, 0});
}

}  // namespace

void BuildLoginPanel(Node& scene, LoginController& login, ResolveDNSController& network) {
  Node& panel = AddColumn(scene, "LoginPanel", {.spacing = Measure::GAP}).Anchor(Align::Bottom, {0, 60}, PANEL_SIZE);
  auto& transition = panel.Add<UiPanelTransition>();
  // The mode is chosen by hand on the next line, so the automatic choice is turned off.
  transition.autoConfigureMode = false;
  transition.transitionMode = UiTransitionMode::ModalSlideUp;
  login.loginPanel = &panel;

  // The height is set on the row itself, so it does not depend on which of the main buttons is
  // showing.
  Node& main = AddRow(panel, "MainWay", {.align = Align::Center}).Height(MAIN_BUTTON_SIZE.y);
  login.loginButton = AddMainButton(main, "Button_Login", "SIGN IN", HANDLER(login, SignInSSO));
  login.continueButton = AddMainButton(main, "Button_Continue", "CONTINUE", HANDLER(login, Continue));
  login.useVelderHubButton = AddMainButton(main, "Button_UseVelderHub", "PLAY", HANDLER(login, UseVelderHub));

  Node& others = AddButtonRow(panel);
  login.scanQrButton =
      AddSideButton(others, "Button_ScanQr", "Scan QR", "Icons/QR", Tone::Other, HANDLER(login, ShowScanQr));
  login.walletButton = AddSideButton(others, "Button_Wallet", "Wallet", "Icons/Wallet", Tone::Other,
                                     HANDLER(login, InitiateTavrinWalletLogin));
  login.logoutButton =
      AddSideButton(others, "Button_Logout", "Log Out", "Icons/Logout", Tone::Quiet, HANDLER(login, Logout));
  login.uploadQrButton =
      AddSideButton(others, "Button_UploadQr", "Upload QR", "Icons/QR", Tone::Other, HANDLER(login, ShowUploadQr));
  login.copyLoginLinkButton = AddSideButton(others, "Button_CopyLoginLink", "Copy Link", "Icons/Copy", Tone::Other,
                                            HANDLER(login, ShowCopyLoginLink));

  // The corner hangs from the scene, not from the panel, so it stays put while the panel slides.
  BuildVersionCorner(scene, login, network);
}

}  // namespace wendle
