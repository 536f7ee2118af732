// The device's cameras and their live pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace wendle {

struct CameraDevice {
  std::string id;
  bool frontFacing = false;
};

// A running camera. Destroying it turns the camera off.
class CameraStream {
 public:
  virtual ~CameraStream() = default;

  // Puts the newest frame into `frame`, reusing its memory. False when none has arrived since the last call.
  virtual bool ReadFrame(Image& frame) = 0;

  // How far the frames must be turned clockwise to stand upright.
  virtual int RotationDegrees() const = 0;
  virtual bool IsVerticallyMirrored() const = 0;
};

enum class CameraAccess { Pending, Granted, Denied };

class Cameras {
 public:
  virtual ~Cameras() = default;

  // Asks for the use of the cameras; call it again while the answer is pending.
  virtual CameraAccess RequestAccess() = 0;

  virtual std::vector<CameraDevice> Devices() = 0;

  // The size and rate are wishes. Null when the camera cannot be started.
  virtual std::unique_ptr<CameraStream> Open(const CameraDevice& device, PixelSize size, int framesPerSecond) = 0;
};

}  // namespace wendle
