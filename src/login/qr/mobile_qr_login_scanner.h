// Shows the camera in a modal and watches it for a login QR code.
#pragma once

#include <memory>

#include "engine/nodes/component.h"
#include "login/qr/qr_image_decoder.h"
#include "login/qr/qr_login_payload_parser.h"
#include "platform/camera.h"

namespace wendle {

class Label;
class LoginController;
class Picture;

class MobileQrLoginScanner final : public Component {
 public:
  Handle<LoginController> loginController;
  Node* scannerModal = nullptr;
  Picture* cameraPreview = nullptr;
  Label* statusText = nullptr;

  float decodeIntervalSeconds = 0.2f;
  int requestedWidth = 1280;
  int requestedHeight = 720;
  int requestedFps = 30;

  void StartScan();
  void CancelScan();
  bool IsOpen() const;

 private:
  void OnDestroyed() override { camera_.reset(); }

  Routine Scan();
  bool OpenCamera();
  // Shows the newest frame, and reads it when the time for that has come.
  QrLoginPayload WatchFrame();
  void StopCamera();
  void CompleteDetectedPayload(const QrLoginPayload& payload);

  QrImageDecoder decoder_;
  std::unique_ptr<CameraStream> camera_;
  RoutineHandle scan_;
  Image pixelBuffer_;
  double nextDecodeTime_ = 0;
};

}  // namespace wendle
