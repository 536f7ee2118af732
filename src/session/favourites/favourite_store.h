// One list of favourites in the preferences, kept apart for each account. Nothing is held in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace wendle {

struct FavouriteStore {
  static constexpr int MAX_COUNT = 20;
  static constexpr auto CLEANUP_REASON = "CleanupUnavailableFavourites";

  // The trimmed entries of a stored text, each once and none empty.
  static std::vector<std::string> Parse(std::string_view text);
  // The reason recorded for marking or unmarking one entry.
  static std::string ChangeReason(std::string_view operation, std::string_view entry, bool isFavourite);

  std::string Key() const;
  std::string Read() const;
  // Losing a favourite without the player asking is hard to trace later, so cleanups and deletions are logged.
  void Save(const std::vector<std::string>& entries, std::string_view reason) const;

  const char* owner;
  const char* keyPrefix;
};

}  // namespace wendle
