// The cameras of Video for Linux.
#pragma once

#include "platform/camera.h"

namespace wendle {

class VideoCameras final : public Cameras {
 public:
  // Nobody is asked on a desktop: access is denied when there are cameras and the user may open none of them.
  CameraAccess RequestAccess() override;
  std::vector<CameraDevice> Devices() override;
  std::unique_ptr<CameraStream> Open(const CameraDevice& device, PixelSize size, int framesPerSecond) override;
};

}  // namespace wendle
