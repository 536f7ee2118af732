// What the sign-in scene carries but no way in uses on this platform. All of it stays hidden.
#include "login/keyboard/keyboard_controller.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "login/qr/desktop_qr_login_importer.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The controller hides this modal through the pointers stored here without testing them for null.
// RefreshCopyLoginLinkButton does so each time it runs, so they have to be set before OnStart.
void BuildCopyLinkModal(Node& backdrop, LoginController& login) {
  const PanelFrame popup = AddPopup(backdrop, "CopyLoginLinkModal", "Login Link",
                                    {.close = HANDLER(login, CloseCopyLoginLinkModal), .dims = false});
  login.copyLoginLinkModal = &popup.root;
  login.copyLoginLinkInput = &AddInput(popup.body, "Input_LoginLink");
  login.copyLoginLinkCopiedState = &AddParagraph(popup.body, "Text_Copied", "Copied!").GetNode();
  AddTextButton(popup.body, "Button_Copy", "Copy", Tone::Confirm, HANDLER(login, CopyPreparedLoginLinkToClipboard),
                "Icons/Copy");
}

void BuildImporter(Node& backdrop, LoginController& login) {
  // The importer component sits on the controller's own node, while the popup it hides hangs on
  // the backdrop. IsOpen and CloseSilently both go through importerModal, so the component and its
  // modal must be set up together.
  login.qrImporter = &login.GetNode().Add<DesktopQrLoginImporter>();
  login.qrImporter->importerModal =
      &AddPopup(backdrop, "UploadQrModal", "Upload Login QR", {.close = HANDLER(login, CloseUploadQr), .dims = false})
           .root;
}

void BuildCredentials(Node& backdrop, LoginController& login) {
  // The controller keeps the two fields and their keyboards but no pointer to this panel.
  const PanelFrame popup = AddPopup(backdrop, "CredentialsPanel", "Sign In", {.width = 1720, .dims = false});
  Node& columns = AddRow(popup.body, "Columns", {.spacing = Measure::GAP});
  Node& email = AddColumn(columns, "Email", {.spacing = Measure::GAP}).Flex();
  Node& key = AddColumn(columns, "Key", {.spacing = Measure::GAP}).Flex();

  login.emailInput = &AddInput(email, "Input_Email", "Email");
  login.keyInput = &AddInput(key, "Input_Key", "Key").Masked();
  login.emailKeyboard = &BuildKeyboard(email, "EmailKeyboard");
  login.keyKeyboard = &BuildKeyboard(key, "KeyKeyboard");
  // Each keyboard is bound to the field of its own column, so the field has to be created first.
  login.emailKeyboard->SetInputField(login.emailInput);
  login.keyKeyboard->SetInputField(login.keyInput);
  AddTextButton(popup.body, "Button_Clear", "Clear", Tone::Quiet, HANDLER(login, ClearLoginFields));
}

}  // namespace

// These controls cannot simply be left out because they stay hidden: HideAllErrorPanel closes the
// importer and the copy-link modal, and ClearLoginFields writes to both inputs.
void BuildUnofferedControls(Node& backdrop, LoginController& login) {
  BuildCopyLinkModal(backdrop, login);
  BuildImporter(backdrop, login);
  BuildCredentials(backdrop, login);
}

}  // namespace wendle
