/*
 * Builds the popups that report how a sign-in is going or why it stopped. Most share one frame
 * with an emblem, a message and a Close button, and some add a button of their own to it; the
 * connecting popup has a spinner and Cancel instead. The login controller receives each root to
 * show and hide, and also the labels whose text depends on the case.
 */
#include "api/api_helper.h"
#include "login/diagnostics/resolve_dns_controller.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

constexpr float EMBLEM_SIZE = 150;

// The defaults leave the message empty for popups whose text comes later, and name its label
// "Text_Message" unless the notice says otherwise.
struct Notice {
  const char* name;
  const char* title;
  const char* emblem;
  const char* message = "";
  const char* messageName = "Text_Message";
};

// References into the node tree, for the caller to wire up. The struct owns nothing, so it can be
// dropped once the pointers are taken.
struct NoticePopup {
  Node& root;
  Label& title;
  Label& message;
  Node& buttons;
};

// Close is added before the row is returned, so a button that a caller adds comes after it.
NoticePopup AddNoticePopup(Node& backdrop, const Notice& notice, Handler close) {
  const PanelFrame popup = AddPopup(backdrop, notice.name, notice.title, {.width = 920, .dims = false});
  AddIcon(popup.body, "Emblem", notice.emblem, EMBLEM_SIZE);
  Label& message = AddParagraph(popup.body, notice.messageName, notice.message);
  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Close", "Close", Tone::Other, std::move(close));
  return {popup.root, popup.title, message, buttons};
}

// Has no Close button: the way out by hand is Cancel, which goes to CancelLogin.
void BuildConnectingPanel(Node& backdrop, LoginController& login) {
  const PanelFrame popup = AddPopup(backdrop, "ConnectingPanel", "Connecting...", {.width = 620, .dims = false});
  AddSpinner(popup.body, "Spinner", 128);
  login.connectingPanel = &popup.root;
  login.cancelLoginButton =
      &AddTextButton(popup.body, "Button_CancelLogin", "Cancel", Tone::Danger, HANDLER(login, CancelLogin));
}

void BuildServerDownPanel(Node& backdrop, LoginController& login, ResolveDNSController& network) {
  const NoticePopup popup = AddNoticePopup(backdrop,
                                           {"ServerDownPanel", "Unable to Connect", "Icons/Globe",
                                            "The sign-in did not go through. Check your connection and try again."},
                                           HANDLER(login, CloseServerDownPanel));
  // Starts the same diagnosis as the debug button in the version corner, which is why a run can
  // begin while another is under way.
  AddTextButton(popup.buttons, "Button_Diagnose", "Check Network", Tone::Quiet, HANDLER(network, RunDiagnostics))
      .Width(360);
  login.serverDownPanel = &popup.root;
}

void BuildNeedUpdatePanel(Node& backdrop, LoginController& login) {
  const NoticePopup popup = AddNoticePopup(backdrop,
                                           {"NeedUpdatePanel", "Update Needed", "Icons/Upgrade",
                                            "A newer version of Wendle is out.<br>Update to keep playing."},
                                           HANDLER(login, CloseNeedUpdatePanel));
  // Without a store address there is nothing to open, so the popup then offers Close alone.
  if (const std::string& store = APIHelper::Settings().storeUrl; !store.empty()) {
    AddTextButton(popup.buttons, "Button_Update", "Update", Tone::Confirm,
                  {&login, [store] { ZiboTransitionController::OpenUrl(store); }});
  }
  login.needUpdatePanel = &popup.root;
}

}  // namespace

void BuildStatusPopups(Node& backdrop, LoginController& login, ResolveDNSController& network) {
  BuildConnectingPanel(backdrop, login);
  BuildServerDownPanel(backdrop, login, network);
  BuildNeedUpdatePanel(backdrop, login);

  // The text is fixed, so only the root is kept and the labels stay out of the controller's reach.
  const Notice noWallet{"NoWalletPanel", "No Wallet Found", "Icons/Wallet",
                        "This account has no wallet yet. Link one on the web site, then sign in again."};
  login.noWalletPanel = &AddNoticePopup(backdrop, noWallet, HANDLER(login, CloseNoWalletPanel)).root;

  // The title starts as the general one and the message as empty. Both labels go to the
  // controller, which can then name the error at hand.
  const NoticePopup error =
      AddNoticePopup(backdrop, {"ErrorPanel", LoginController::ERROR_TITLE, "Icons/Warning", "", "Error_Message"},
                     HANDLER(login, CloseErrorPanel));
  login.errorPanel = &error.root;
  login.errorTitleText = &error.title;
  login.errorMessageText = &error.message;

  // No message is given here, so the label starts empty under the name "Text_Message" and is
  // filled through maintenanceMsgText.
  const NoticePopup maintenance = AddNoticePopup(backdrop, {"MaintenancePanel", "Under Maintenance", "Icons/Forge"},
                                                 HANDLER(login, CloseMaintenancePanel));
  login.maintenancePanel = &maintenance.root;
  // The height is fixed at the controller's own maximum, so the popup's layout and the code that
  // fills the label work from one number.
  login.maintenanceMsgText = &maintenance.message.Height(LoginController::MAINTENANCE_MESSAGE_MAX_HEIGHT);
}

}  // namespace wendle
