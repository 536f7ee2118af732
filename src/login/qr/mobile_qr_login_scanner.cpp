/*
 * Reads a login QR code with the camera and passes its content to the login controller. StartScan
 * launches a routine that asks for access, opens a camera and looks at one frame after another
 * until a valid payload turns up. The payload's type then picks the sign-in path. CancelScan may
 * be called at any point, also when no scan is running, and releases the camera.
 */
#include "login/qr/mobile_qr_login_scanner.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "login/login_controller.h"
#include "platform/platform.h"

namespace wendle {
namespace {

constexpr double PERMISSION_WAIT_SECONDS = 8;
constexpr int PLACEHOLDER_FRAME_SIDE = 16;  // A camera that is still waking up delivers frames no larger.

// Asks again on each frame until the answer is no longer pending or the time is up. Started at
// second 20, it gives up at 28, and an answer still pending then counts as a refusal.
Task<bool> RequestCameraAccess() {
  Cameras& cameras = Platform::Instance().cameras;
  const double deadline = Time::UnscaledNow() + PERMISSION_WAIT_SECONDS;
  while (cameras.RequestAccess() == CameraAccess::Pending && Time::UnscaledNow() < deadline) co_await NextFrame();
  co_return cameras.RequestAccess() == CameraAccess::Granted;
}

}  // namespace

void MobileQrLoginScanner::StartScan() {
  // A running scan keeps its camera and status text. A scan that failed has ended, though its
  // modal is still open, so it can be started again.
  if (scan_.IsRunning()) return;
  scannerModal->SetActive(true);
  statusText->SetText("Requesting camera access...");
  scan_ = StartRoutine(Scan());
}

void MobileQrLoginScanner::CancelScan() {
  // The routine is stopped before the camera is released, since WatchFrame uses camera_ without a
  // null test.
  scan_.Stop();
  StopCamera();
  scannerModal->SetActive(false);
}

bool MobileQrLoginScanner::IsOpen() const { return scannerModal->IsActiveSelf(); }

Routine MobileQrLoginScanner::Scan() {
  const bool allowed = co_await RequestCameraAccess();
  if (!allowed || !OpenCamera()) {
    statusText->SetText(allowed ? "No camera found." : "Camera access denied.");
    co_return;
  }
  statusText->SetText("Point your camera at the login QR code.");
  // Zero lets the first usable frame be decoded without a wait.
  nextDecodeTime_ = 0;

  QrLoginPayload payload;
  while (IsOpen() && !(payload = WatchFrame()).IsValid()) co_await NextFrame();
  // The loop also ends when the modal is closed, with no valid payload, so the camera is released
  // in either case.
  StopCamera();
  // Has to stay the last step: the controller's methods lead to CancelScan, which calls Stop on
  // this same routine.
  if (payload.IsValid()) CompleteDetectedPayload(payload);
}

bool MobileQrLoginScanner::OpenCamera() {
  Cameras& cameras = Platform::Instance().cameras;
  const std::vector<CameraDevice> devices = cameras.Devices();
  if (devices.empty()) return false;
  // Picks the first camera that does not face front. Of a front and a back camera it takes the
  // back one; if all face front, it takes the first.
  const auto backFacing = std::ranges::find(devices, false, &CameraDevice::frontFacing);
  camera_ = cameras.Open(backFacing != devices.end() ? *backFacing : devices.front(), {requestedWidth, requestedHeight},
                         requestedFps);
  return camera_ != nullptr;
}

// Returns an invalid payload for "nothing yet", which keeps the loop in Scan going.
QrLoginPayload MobileQrLoginScanner::WatchFrame() {
  cameraPreview->Scaled(1, camera_->IsVerticallyMirrored() ? -1 : 1)
      .Rotated(-static_cast<float>(camera_->RotationDegrees()));
  if (!camera_->ReadFrame(pixelBuffer_)) return {};
  // One small side is enough to reject a frame: 16 by 16 is skipped, 17 by 17 goes through.
  if (pixelBuffer_.width <= PLACEHOLDER_FRAME_SIDE || pixelBuffer_.height <= PLACEHOLDER_FRAME_SIDE) return {};
  cameraPreview->SetBitmap(pixelBuffer_);

  // The preview is updated before this check, so it stays smooth while decoding runs less often.
  if (Time::UnscaledNow() < nextDecodeTime_) return {};
  // Set before the decoding, so a frame without a code also starts a new wait. With an interval of
  // 0.5, a try at 10.0 puts the next at 10.5 or later.
  nextDecodeTime_ = Time::UnscaledNow() + decodeIntervalSeconds;
  const std::string text =
      decoder_.Decode(pixelBuffer_.pixels, pixelBuffer_.width, pixelBuffer_.height, false).value_or("");
  if (text.empty()) return {};

  QrLoginPayload payload = QrLoginPayloadParser::TryParse(text);
  if (!payload.IsValid()) statusText->SetText("That QR code is not a login code.");
  return payload;
}

void MobileQrLoginScanner::StopCamera() {
  camera_.reset();
  // Clears the last picture and undoes the mirroring and rotation that WatchFrame applied for this
  // camera.
  cameraPreview->SetPath({}).Scaled(1).Rotated(0);
}

void MobileQrLoginScanner::CompleteDetectedPayload(const QrLoginPayload& payload) {
  // Closed before the controller is called, so that the scanner no longer counts as an open popup.
  scannerModal->SetActive(false);
  if (!loginController) {
    statusText->SetText("Login controller missing.");
  } else if (payload.type == QrLoginPayloadType::AccountToken) {
    loginController->CompleteQrAccountToken(payload.value);
  } else if (payload.type == QrLoginPayloadType::HandoffCode) {
    loginController->CompleteQrHandoffCode(payload.value);
  } else {
    loginController->CompleteQrBrumfellAccessToken(payload.value);
  }
}

}  // namespace wendle
