// The QR scanner, the image importer and the copy-link modal, as the sign-in scene opens and closes them.
#include "engine/ui/text_field.h"
#include "login/login_controller.h"
#include "login/qr/desktop_qr_login_importer.h"
#include "login/qr/mobile_qr_login_scanner.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void LoginController::ShowScanQr() {
  PlayClick();
  // Comes before the backdrop is shown, because closing the modal hides a backdrop that has no
  // open popup on it.
  CloseCopyLoginLinkModal();
  BeginAuthButtonRequest(*scanQrButton);
  DisableLoginInputs();
  LobbyUiTransitionUtility::Show(popupMasterPanel);
  scanQrScanner->StartScan();
}

void LoginController::CloseScanQrModal() {
  scanQrScanner->CancelScan();
  // Also takes the backdrop away: the refresh inside it ends in HideUnusedBackdrop, which by now
  // finds the scanner closed.
  EnableLoginInputs();
}

void LoginController::CloseUploadQr() {
  qrImporter->CloseSilently();
  EnableLoginInputs();
}

void LoginController::PrepareCopyLoginLink() {
  CloseCopyLoginLinkModal();
  EnableLoginInputs();
}

void LoginController::DisplayCopyLoginLinkModal() {
  copyLoginLinkCopiedState->SetActive(false);
  copyLoginLinkModal->SetActive(true);
  LobbyUiTransitionUtility::Show(popupMasterPanel);
}

void LoginController::CopyPreparedLoginLinkToClipboard() {
  // With no link in the field, the clipboard keeps its content and "Copied!" stays off.
  if (copyLoginLinkInput->Text().empty()) return;
  Platform::Instance().clipboard.SetText(copyLoginLinkInput->Text());
  copyLoginLinkCopiedState->SetActive(true);
}

void LoginController::CloseCopyLoginLinkModal() {
  copyLoginLinkCopiedState->SetActive(false);
  copyLoginLinkModal->SetActive(false);
  // The modal must be inactive by now, since HasActivePopupPanels counts it and would keep the
  // backdrop up.
  HideUnusedBackdrop();
}

void LoginController::CloseModals() {
  // The scanner goes first for the same reason: if still open, it would count as a popup when the
  // modal's closing checks the backdrop.
  scanQrScanner->CancelScan();
  CloseCopyLoginLinkModal();
}

}  // namespace wendle
