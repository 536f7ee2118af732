#include "platform/linux/folder_picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "platform/image_codec.h"
#include "platform/linux/descriptor.h"

namespace wendle {
namespace {

// A name, the width and the height, then the pixels row by row, as they are held.
constexpr std::string_view MAGIC = "WPIC";
constexpr std::size_t HEADER_BYTES = MAGIC.size() + 2 * sizeof(std::uint32_t);

std::uint32_t ReadNumber(std::string_view bytes) {
  std::uint32_t number = 0;
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
  return number;
}

void AppendNumber(std::string& bytes, std::uint32_t number) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(number >> (8 * i) & 0xff));
}

// False when the file ends or fails first.
bool ReadWhole(int file, void* into, std::size_t bytes) {
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t read = ::read(file, at, bytes);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    at += read;
    bytes -= static_cast<std::size_t>(read);
  }
  return true;
}

bool FitsSide(std::uint32_t side) { return side >= 1 && side <= static_cast<std::uint32_t>(ImageCodec::MAX_SIDE); }

}  // namespace

FolderPictureCache::FolderPictureCache(std::string folder, std::uintmax_t mostBytes) : folder_(std::move(folder)) {
  TrimToSize(mostBytes);
}

// The pixels are read straight into the image: a picture as large as the window is not held twice on its way.
std::optional<Image> FolderPictureCache::Find(std::string_view key) {
  const std::string path = PathOf(key);
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;
  struct stat status {};
  std::string header(HEADER_BYTES, '\0');
  if (fstat(file.Number(), &status) == 0 && ReadWhole(file.Number(), header.data(), header.size()) &&
      std::string_view(header).starts_with(MAGIC)) {
    const std::uint32_t width = ReadNumber(std::string_view(header).substr(MAGIC.size()));
    const std::uint32_t height = ReadNumber(std::string_view(header).substr(MAGIC.size() + sizeof(std::uint32_t)));
    if (FitsSide(width) && FitsSide(height) &&
        static_cast<std::uintmax_t>(status.st_size) == HEADER_BYTES + std::uintmax_t{width} * height * sizeof(Rgba)) {
      Image image(static_cast<int>(width), static_cast<int>(height));
      if (ReadWhole(file.Number(), image.pixels.data(), image.pixels.size() * sizeof(Rgba))) return image;
    }
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return std::nullopt;
}

void FolderPictureCache::Store(std::string_view key, const Image& image) {
  if (image.Empty() || !FitsSide(static_cast<std::uint32_t>(image.width)) ||
      !FitsSide(static_cast<std::uint32_t>(image.height))) {
    return;
  }
  std::string bytes(MAGIC);
  bytes.reserve(HEADER_BYTES + image.pixels.size() * sizeof(Rgba));
  AppendNumber(bytes, static_cast<std::uint32_t>(image.width));
  AppendNumber(bytes, static_cast<std::uint32_t>(image.height));
  bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Rgba));
  ReplaceFile(PathOf(key), bytes);
}

std::string FolderPictureCache::PathOf(std::string_view key) const { return folder_ + "/" + HexEncode(Sha256(key)); }

void FolderPictureCache::TrimToSize(std::uintmax_t mostBytes) const {
  struct Held {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<Held> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code fileError;
    if (!entry.is_regular_file(fileError)) continue;
    const std::uintmax_t bytes = entry.file_size(fileError);
    const auto written = entry.last_write_time(fileError);
    if (fileError) continue;
    files.push_back({entry.path(), written, bytes});
    total += bytes;
  }
  if (total <= mostBytes) return;
  std::ranges::sort(files, {}, &Held::written);
  for (const Held& file : files) {
    if (total <= mostBytes / 2) break;
    if (std::filesystem::remove(file.path, error)) total -= file.bytes;
  }
}

}  // namespace wendle
