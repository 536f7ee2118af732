// Pictures kept in a folder of the user's cache, one file each, named by the digest of its key.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/picture_cache.h"

namespace wendle {

class FolderPictureCache final : public PictureCache {
 public:
  static constexpr std::uintmax_t MOST_BYTES = 256'000'000;
  // Where the names of the pictures that the first frame asked for are kept, one a line.
  static constexpr std::string_view FIRST_FRAME_LIST = "first-frame";

  // The folder is made when the first picture is stored, and only its owner can enter it. When the files in it hold
  // more than `mostBytes`, the oldest go until half of that is left. The pictures that the last start's first frame
  // asked for are read on a thread of their own meanwhile, while the window opens.
  //
  // A link in the folder's place, or in that of a folder of the game's above it, is set aside before anything is
  // read: pictures planted where it leads are never read, nor is anything written or removed there. Where it cannot
  // be set aside the cache keeps no pictures of its own.
  //
  // `installed` holds pictures in the same form that were made as the game was built, with the list of those that the
  // title's first frame asks for at the window's first size. It is only read, after the folder: the first start after
  // installing reads that list ahead as a later start reads its own.
  explicit FolderPictureCache(std::string folder, std::uintmax_t mostBytes = MOST_BYTES, std::string installed = {});

  // A file that is cut short or not of this cache is a miss, and is removed from the folder; an installed one is only
  // passed over.
  std::optional<Image> Find(std::string_view key) override;
  // Whether a start before this one has shown its first frame with this folder: the drivers' own caches have then
  // seen the game too, unless they were cleared apart.
  bool KnowsAnEarlierStart() const { return knowsAnEarlierStart_; }
  void Store(std::string_view key, const Image& image) override;
  void FirstFrameShown() override;

 private:
  using Pictures = std::map<std::string, Image, std::less<>>;

  static Pictures ReadAhead(const std::string& folder, const std::string& installed, std::uintmax_t mostBytes);
  // Waits for what is being read ahead.
  Pictures& ReadAheadPictures();

  std::mutex mutex_;  // For what a start reads ahead and asks for.
  std::string folder_;
  std::string installed_;
  bool usesFolder_;
  // Before the reading, which may trim the folder.
  bool knowsAnEarlierStart_;
  std::future<Pictures> reading_;
  Pictures readAhead_;
  // Until the first frame stands, by name.
  std::vector<std::string> asked_;
  bool firstFrameShown_ = false;
};

}  // namespace wendle
