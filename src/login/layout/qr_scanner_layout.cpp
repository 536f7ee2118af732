/*
 * Builds the popup in which a login QR code is scanned, and links its scanner component with the
 * login controller in both directions. The scanner sits on the login node and gets pointers to the
 * popup, the camera picture and the status text.
 */
#include "engine/ui/clip_mask.h"
#include "login/layout/login_layout.h"
#include "login/login_controller.h"
#include "login/qr/mobile_qr_login_scanner.h"
#include "widgets/theme/kit.h"

namespace wendle {

void BuildQrScanner(Node& backdrop, LoginController& login) {
  auto& scanner = login.GetNode().Add<MobileQrLoginScanner>();
  scanner.loginController = &login;
  login.scanQrScanner = &scanner;

  const PanelFrame popup = AddPopup(backdrop, "ScanQrModal", "Scan Login QR",
                                    {.width = 1100, .close = HANDLER(login, CloseScanQrModal), .dims = false});
  scanner.scannerModal = &popup.root;

  Node& well = AddPlate(popup.body, "Well", Plate::Well).Height(580);
  AddIcon(well, "Placeholder", "Icons/Camera", 180);
  // Added after the placeholder icon, so the camera picture covers the icon once there is one. The
  // mask cuts the picture to this view, 14 inside the well's edges.
  Node& view = well.AddChild("View").Stretch(14);
  view.Add<ClipMask>();
  scanner.cameraPreview = &AddPicture(view, "CameraPreview");
  // Comes last to lie over the picture. At 440 in a well of 580 it leaves 70 above and below.
  AddPlate(well, "Sight", Plate::SelectionGold).Anchor(Align::Center, {}, {440, 440});

  scanner.statusText = &AddParagraph(popup.body, "Text_Status");
}

}  // namespace wendle
