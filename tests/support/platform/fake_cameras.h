// Cameras that show whatever a test holds up to them.
#pragma once

#include <optional>
#include <string>

#include "platform/camera.h"

namespace wendle {

class FakeCameras final : public Cameras {
 public:
  // The running camera delivers it as its next frame.
  void Show(Image frame) { nextFrame_ = std::move(frame); }

  CameraAccess RequestAccess() override { return access; }
  std::vector<CameraDevice> Devices() override { return devices; }
  std::unique_ptr<CameraStream> Open(const CameraDevice& device, PixelSize size, int framesPerSecond) override;

  CameraAccess access = CameraAccess::Granted;
  std::vector<CameraDevice> devices{{.id = "camera"}};
  int rotationDegrees = 0;
  bool verticallyMirrored = false;
  std::string running;  // The id of the camera that is on, or empty.

 private:
  class Stream;

  std::optional<Image> nextFrame_;
};

}  // namespace wendle
