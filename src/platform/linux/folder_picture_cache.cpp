/*
 * Keeps pictures as raw pixels behind a short header, and has those of the first frame in memory
 * early. A worker started by the constructor runs ReadAhead, which follows a list of names; Find
 * serves from that result, then from the folder, then from the installed pictures. Until
 * FirstFrameShown, Find also notes each name asked for, and these become the list that the next
 * start reads ahead. `mutex_` guards the notes and the read-ahead pictures, while file access in
 * Find and Store runs outside it.
 */
#include "platform/linux/folder_picture_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/image_codec.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/user_folders.h"

namespace wendle {
namespace {

// A name, the width and the height, then the pixels row by row, as they are held.
constexpr std::string_view MAGIC = "WPIC";
constexpr std::size_t HEADER_BYTES = MAGIC.size() + 2 * sizeof(std::uint32_t);

// The lowest byte comes first: 00 05 00 00 gives 5 * 256 = 1280. Without the cast to an unsigned
// byte, one of 0x80 or more could turn negative and overwrite the higher bits.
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
    // A read may bring fewer bytes than asked, hence the loop; zero means the file ended with
    // bytes still wanted.
    if (read <= 0) return false;
    at += read;
    bytes -= static_cast<std::size_t>(read);
  }
  return true;
}

bool FitsSide(std::uint32_t side) { return side >= 1 && side <= static_cast<std::uint32_t>(ImageCodec::MAX_SIDE); }

// The pixels are read straight into the image: a picture as large as the window is not held twice on its way. None
// for a missing file, and for one that is cut short or not of this cache.
std::optional<Image> ReadPicture(const std::string& path) {
  const Descriptor file(OpenToRead(path));
  if (!file.IsOpen()) return std::nullopt;
  struct stat status {};
  std::string header(HEADER_BYTES, '\0');
  if (fstat(file.Number(), &status) != 0 || !ReadWhole(file.Number(), header.data(), header.size()) ||
      !std::string_view(header).starts_with(MAGIC)) {
    return std::nullopt;
  }
  const std::uint32_t width = ReadNumber(std::string_view(header).substr(MAGIC.size()));
  const std::uint32_t height = ReadNumber(std::string_view(header).substr(MAGIC.size() + sizeof(std::uint32_t)));
  // Checked before the image is allocated, so a header cannot ask for more pixels than the file
  // holds. The length must match exactly: a picture of 2 by 3 takes 12 + 6 * sizeof(Rgba) bytes.
  // The product is widened first, or it could wrap in 32 bits.
  if (!FitsSide(width) || !FitsSide(height) ||
      static_cast<std::uintmax_t>(status.st_size) != HEADER_BYTES + std::uintmax_t{width} * height * sizeof(Rgba)) {
    return std::nullopt;
  }
  Image image(static_cast<int>(width), static_cast<int>(height));
  if (!ReadWhole(file.Number(), image.pixels.data(), image.pixels.size() * sizeof(Rgba))) return std::nullopt;
  return image;
}

std::string NameOf(std::string_view key) { return HexEncode(Sha256(key)); }

// As the cache names its files: the digest of a key in hexadecimal. The list of the first frame's pictures may name
// nothing else, and so nothing outside the folder.
bool IsPictureName(std::string_view name) {
  constexpr std::size_t DIGITS = 64;
  return name.size() == DIGITS && std::ranges::all_of(name, [](char digit) {
           return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
         });
}

bool HasFirstFrameList(const std::string& folder) {
  std::error_code ignored;
  return std::filesystem::exists(folder + "/" + std::string(FolderPictureCache::FIRST_FRAME_LIST), ignored);
}

// Goes down to half, so that the next start does not have to trim again after a few new pictures.
// With a limit of 256,000,000 and 300,000,000 bytes held, the oldest files go until at most
// 128,000,000 are left. The first-frame list counts as a file like the others.
void TrimToSize(const std::string& folder, std::uintmax_t mostBytes) {
  struct Held {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<Held> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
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

}  // namespace

// The members are initialised in the order of their declaration, and each of the last three needs
// those before it. The worker gets copies of its arguments and touches no member, so it may run
// while the rest is still being constructed. An empty folder name tells it to leave the folder
// alone.
FolderPictureCache::FolderPictureCache(std::string folder, std::uintmax_t mostBytes, std::string installed)
    : folder_(std::move(folder)),
      installed_(std::move(installed)),
      usesFolder_(UserFolders::SetLinksAside(folder_)),
      knowsAnEarlierStart_(usesFolder_ && HasFirstFrameList(folder_)),
      reading_(
          std::async(std::launch::async, &ReadAhead, usesFolder_ ? folder_ : std::string(), installed_, mostBytes)) {}

// Trimming comes after, since it looks at every file.
FolderPictureCache::Pictures FolderPictureCache::ReadAhead(const std::string& folder, const std::string& installed,
                                                           std::uintmax_t mostBytes) {
  Pictures pictures;
  const std::string listName = "/" + std::string(FIRST_FRAME_LIST);
  std::optional<std::string> list = folder.empty() ? std::nullopt : ReadFile(folder + listName);
  // The installed list stands in only where the folder has none; an empty list in the folder still
  // counts as one.
  if (!list && !installed.empty()) list = ReadFile(installed + listName);
  for (const std::string& name : Split(list.value_or(""), '\n')) {
    if (!IsPictureName(name) || pictures.contains(name)) continue;
    std::optional<Image> image = folder.empty() ? std::nullopt : ReadPicture(folder + "/" + name);
    if (!image && !installed.empty()) image = ReadPicture(installed + "/" + name);
    if (image) pictures.emplace(name, *std::move(image));
  }
  if (!folder.empty()) TrimToSize(folder, mostBytes);
  return pictures;
}

FolderPictureCache::Pictures& FolderPictureCache::ReadAheadPictures() {
  // A future gives its result once and is invalid afterwards, so later calls go straight to
  // `readAhead_`. The caller must hold `mutex_`, and others that need it wait along with the
  // first.
  if (reading_.valid()) readAhead_ = reading_.get();
  return readAhead_;
}

std::optional<Image> FolderPictureCache::Find(std::string_view key) {
  const std::string name = NameOf(key);
  {
    const std::scoped_lock lock(mutex_);
    // Misses are noted too, since the picture may be stored by the next start. Repeats do no harm:
    // ReadAhead passes over a name it already holds.
    if (!firstFrameShown_) asked_.push_back(name);
    Pictures& readAhead = ReadAheadPictures();
    if (const auto found = readAhead.find(name); found != readAhead.end()) {
      // The image is moved out, not copied, so a second Find for the same key reads the file.
      std::optional<Image> image = std::move(found->second);
      readAhead.erase(found);
      return image;
    }
  }
  if (usesFolder_ && UserFolders::SetLinksAside(folder_)) {
    const std::string path = folder_ + "/" + name;
    if (std::optional<Image> image = ReadPicture(path)) return image;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  if (installed_.empty()) return std::nullopt;
  return ReadPicture(installed_ + "/" + name);
}

void FolderPictureCache::Store(std::string_view key, const Image& image) {
  // Sides that ReadPicture would refuse are not written. A negative side is refused as well, as -1
  // becomes 4294967295 in the cast.
  if (image.Empty() || !FitsSide(static_cast<std::uint32_t>(image.width)) ||
      !FitsSide(static_cast<std::uint32_t>(image.height))) {
    return;
  }
  std::string bytes(MAGIC);
  bytes.reserve(HEADER_BYTES + image.pixels.size() * sizeof(Rgba));
  AppendNumber(bytes, static_cast<std::uint32_t>(image.width));
  AppendNumber(bytes, static_cast<std::uint32_t>(image.height));
  // ReadPicture reads these bytes straight back into pixels. If the layout of Rgba changes but not
  // its size, MAGIC must change too, or old files would still pass the checks.
  bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Rgba));
  // Asked at every picture, as a link may have been put in a folder's place since the start.
  if (usesFolder_ && UserFolders::SetLinksAside(folder_)) ReplaceFile(folder_ + "/" + NameOf(key), bytes);
}

// The list is written only when this start asked for other pictures than the last.
void FolderPictureCache::FirstFrameShown() {
  std::string list;
  {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(firstFrameShown_, true)) return;
    // Frees the pictures nobody asked for. It waits for a reading still under way, whose result
    // would otherwise arrive with the next Find and stay in memory.
    ReadAheadPictures() = {};
    for (const std::string& name : asked_) list += name + '\n';
    asked_ = {};
  }
  const std::string path = folder_ + "/" + std::string(FIRST_FRAME_LIST);
  if (!usesFolder_ || !UserFolders::SetLinksAside(folder_)) return;
  if (ReadFile(path).value_or("") != list) ReplaceFile(path, list);
}

}  // namespace wendle
