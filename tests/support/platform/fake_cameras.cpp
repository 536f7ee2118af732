/*
 * Plays a camera to the game from the public fields that a test sets. `Open` notes the device's id
 * in `running` and hands out a stream that reads back from the same object, which must therefore
 * outlive it.
 */
#include "support/platform/fake_cameras.h"

#include <utility>

namespace wendle {

class FakeCameras::Stream final : public CameraStream {
 public:
  explicit Stream(FakeCameras& cameras) : cameras_(cameras) {}
  ~Stream() override { cameras_.running.clear(); }

  bool ReadFrame(Image& frame) override {
    // The exchange empties the slot, so each shown image is delivered once; a moved-from optional
    // would still count as full. Without a new image `frame` keeps what it held.
    auto next = std::exchange(cameras_.nextFrame_, std::nullopt);
    if (next) frame = std::move(*next);
    return next.has_value();
  }

  int RotationDegrees() const override { return cameras_.rotationDegrees; }
  bool IsVerticallyMirrored() const override { return cameras_.verticallyMirrored; }

 private:
  FakeCameras& cameras_;
};

std::unique_ptr<CameraStream> FakeCameras::Open(const CameraDevice& device, PixelSize, int) {
  running = device.id;
  return std::make_unique<Stream>(*this);
}

}  // namespace wendle
