/*
 * Builds the log window and the progress notice of the network check and connects them to their
 * controllers. Both start from the scene node, while the debug controller is added to the login
 * node.
 */
#include "login/diagnostics/debug_controller.h"
#include "login/diagnostics/resolve_dns_controller.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

DebugController& BuildDebugPanel(Node& scene, Node& host) {
  // The component lives on the host, outside the window that it shows and hides.
  auto& debug = host.Add<DebugController>();
  const PanelFrame window = AddWindow(scene, "DebugPanel", "Network Check", HANDLER(debug, HideDebugPanel));
  Node& content = AddScrollList(window.body, "Log").Content().AsColumn({.padding = {16, 0, 16, 16}});
  debug.root = &window.root;
  debug.logText =
      &AddLabel(content, "Text_Log", "", {.size = 28, .color = Palette::TEXT, .align = Align::TopLeft}).Wrap();
  return debug;
}

Node& BuildProgressNotice(Node& scene) {
  Node& notice = AddPlate(scene, "DiagnosticsProgress", Plate::Pill).Anchor(Align::Top, {0, -28}, {440, 72}).Hidden();
  // The spinner spans 20 to 68 from the left edge: 220 - 176 - 24 = 20. The text starts at 76,
  // just clear of it.
  AddSpinner(notice, "Spinner", 48).Anchor(Align::Center, {-176, 0});
  AddLabel(notice, "Text", "Checking the network...", Type::BODY).Stretch({76, 0, 24, 0});
  return notice;
}

}  // namespace

void BuildDiagnostics(Node& scene, LoginController& login, ResolveDNSController& network) {
  // Both controllers get the same panel, so a finished diagnosis clears whatever the sign-in had
  // logged there.
  network.debugController = login.debugController = &BuildDebugPanel(scene, login.GetNode());
  network.progressNotice = &BuildProgressNotice(scene);
}

}  // namespace wendle
