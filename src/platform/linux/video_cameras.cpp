/*
 * Finds cameras among the video device files and streams pictures from them through memory shared
 * with the driver. Opening a camera settles a format, maps the driver's buffers, queues them all
 * and starts the capture. From then on each buffer circulates: the driver fills it, `ReadFrame`
 * takes it out, converts the newest one and queues it again. Raw YUYV pictures are converted
 * directly, and the others are decoded as JPEG.
 */
#include "platform/linux/video_cameras.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "platform/image_codec.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/yuyv.h"

namespace wendle {
namespace {

constexpr unsigned BUFFER_COUNT = 3;
constexpr unsigned CAPTURE = V4L2_BUF_TYPE_VIDEO_CAPTURE;

std::vector<std::string> DeviceFiles() {
  std::vector<std::string> files;
  std::error_code error;
  // Given `error`, a folder that cannot be opened yields no files instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
    if (entry.path().filename().string().starts_with("video")) files.push_back(entry.path());
  }
  // The folder is read in no particular order. This sorts by text, so "video10" comes before
  // "video2".
  std::ranges::sort(files);
  return files;
}

Descriptor OpenDevice(const std::string& file) {
  // Without blocking, taking out a buffer fails at once when no frame is ready, and the loop in
  // `ReadFrame` ends by that.
  return Descriptor(open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

// The request carries the question in and the driver's answer out. A call that a signal
// interrupted is repeated.
template <typename Request>
bool Control(const Descriptor& device, unsigned long command, Request& request) {
  return TEMP_FAILURE_RETRY(ioctl(device.Number(), command, &request)) == 0;
}

// A camera also has device files for its metadata, which deliver no pictures.
bool StreamsPictures(const Descriptor& device) {
  constexpr unsigned NEEDED = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
  v4l2_capability capability{};
  // `device_caps` describes this one device file, whereas `capabilities` covers the whole camera
  // with its metadata files.
  return Control(device, VIDIOC_QUERYCAP, capability) && (capability.device_caps & NEEDED) == NEEDED;
}

// A camera that does not tell its orientation counts as not facing front.
bool FacesFront(const Descriptor& device) {
  v4l2_control orientation{.id = V4L2_CID_CAMERA_ORIENTATION};
  return Control(device, VIDIOC_G_CTRL, orientation) && orientation.value == V4L2_CAMERA_ORIENTATION_FRONT;
}

v4l2_buffer FrameBuffer(unsigned index = 0) { return {.index = index, .type = CAPTURE, .memory = V4L2_MEMORY_MMAP}; }

class VideoStream final : public CameraStream {
 public:
  explicit VideoStream(Descriptor device) : device_(std::move(device)) {}

  // Closing the device stops the camera.
  ~VideoStream() override {
    for (const std::span<char> memory : buffers_) munmap(memory.data(), memory.size());
  }

  bool Start(PixelSize size, int framesPerSecond) {
    // YUYV comes first because it needs no decoder.
    if (!ChooseFormat(size, V4L2_PIX_FMT_YUYV) && !ChooseFormat(size, V4L2_PIX_FMT_MJPEG)) return false;
    v4l2_streamparm pace{.type = CAPTURE};
    // The time for one frame as a fraction of a second: 30 frames per second become 1/30. The
    // result of the call is ignored, so a camera that cannot change its pace still streams.
    pace.parm.capture.timeperframe = {1, static_cast<unsigned>(framesPerSecond)};
    Control(device_, VIDIOC_S_PARM, pace);
    unsigned type = CAPTURE;
    return MapBuffers() && Control(device_, VIDIOC_STREAMON, type);
  }

  bool ReadFrame(Image& frame) override {
    std::optional<v4l2_buffer> newest;
    // Empties the queue down to the newest frame, so that a slow caller does not fall behind. With
    // buffers 0, 1 and 2 filled, 0 and 1 go straight back to the driver and 2 is converted.
    for (v4l2_buffer next = FrameBuffer(); Control(device_, VIDIOC_DQBUF, next); next = FrameBuffer()) {
      if (newest) Control(device_, VIDIOC_QBUF, *newest);
      newest = next;
    }
    if (!newest) return false;
    const std::span<char> memory = buffers_.at(newest->index);
    // A compressed picture fills only part of its buffer, so the driver's count of used bytes sets
    // the length, bounded by what is mapped.
    const bool converted = Convert({memory.data(), std::min<std::size_t>(newest->bytesused, memory.size())}, frame);
    // Only after the conversion, since the driver may overwrite a queued buffer. It goes back
    // after a failed conversion too, or the camera would run out of buffers.
    Control(device_, VIDIOC_QBUF, *newest);
    return converted;
  }

  int RotationDegrees() const override { return 0; }
  bool IsVerticallyMirrored() const override { return false; }

 private:
  bool ChooseFormat(PixelSize size, unsigned pixelFormat) {
    v4l2_format wish{.type = CAPTURE};
    wish.fmt.pix = {static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), pixelFormat};
    if (!Control(device_, VIDIOC_S_FMT, wish)) return false;
    // The driver may change the wish rather than refuse it: asked for 1280 by 720, it can settle
    // on 640 by 480. Its answer is kept, as `Convert` needs the real size and row length, and
    // another pixel format counts as a failure.
    format_ = wish.fmt.pix;
    return format_.pixelformat == pixelFormat;
  }

  bool MapBuffers() {
    v4l2_requestbuffers request{.count = BUFFER_COUNT, .type = CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (!Control(device_, VIDIOC_REQBUFS, request)) return false;
    // The driver writes back how many buffers it granted, which need not be the number asked for.
    for (unsigned index = 0; index < request.count; ++index) {
      v4l2_buffer buffer = FrameBuffer(index);
      if (!Control(device_, VIDIOC_QUERYBUF, buffer)) return false;
      void* memory = mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, device_.Number(), buffer.m.offset);
      if (memory == MAP_FAILED) return false;
      // Recorded before the next step can fail, so that the destructor unmaps it in any case.
      buffers_.emplace_back(static_cast<char*>(memory), buffer.length);
      if (!Control(device_, VIDIOC_QBUF, buffer)) return false;
    }
    return true;
  }

  bool Convert(std::string_view bytes, Image& frame) const {
    if (format_.pixelformat == V4L2_PIX_FMT_YUYV) {
      const PixelSize size{static_cast<int>(format_.width), static_cast<int>(format_.height)};
      return ConvertYuyv(bytes, size, format_.bytesperline, frame);
    }
    auto decoded = ImageCodec::Decode(bytes);
    if (decoded) frame = std::move(*decoded);
    return decoded.has_value();
  }

  Descriptor device_;
  v4l2_pix_format format_{};
  std::vector<std::span<char>> buffers_;
};

}  // namespace

CameraAccess VideoCameras::RequestAccess() {
  const std::vector<std::string> files = DeviceFiles();
  const auto isAllowed = [](const std::string& file) { return access(file.c_str(), R_OK | W_OK) == 0; };
  // A machine without cameras is granted access, and its list of devices is then simply empty.
  return files.empty() || std::ranges::any_of(files, isAllowed) ? CameraAccess::Granted : CameraAccess::Denied;
}

std::vector<CameraDevice> VideoCameras::Devices() {
  std::vector<CameraDevice> cameras;
  for (const std::string& file : DeviceFiles()) {
    // A file that cannot be opened fails the query in `StreamsPictures` and is left out.
    const Descriptor device = OpenDevice(file);
    if (StreamsPictures(device)) cameras.push_back({file, FacesFront(device)});
  }
  return cameras;
}

std::unique_ptr<CameraStream> VideoCameras::Open(const CameraDevice& device, PixelSize size, int framesPerSecond) {
  auto stream = std::make_unique<VideoStream>(OpenDevice(device.id));
  if (!stream->Start(size, framesPerSecond)) return nullptr;
  return stream;
}

}  // namespace wendle
