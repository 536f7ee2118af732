// The star that marks a thing as a favourite, and what the game says when the player has starred as many as it keeps.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "session/favourites/favourite_store.h"

namespace wendle {

inline constexpr std::string_view FAVOURITE_LIMIT_TITLE = "Unavailable";

struct FavouriteStar {
  Button* button = nullptr;
  Node* starOn = nullptr;   // "StarOn"
  Node* starOff = nullptr;  // "StarOff"

  // Without a thing to star the button is hidden.
  void Refresh(bool available, bool favourite) const;
};

FavouriteStar AddFavouriteStar(Node& parent, std::string name, Handler toggle, float size = 76);

// "You can only favourite up to 20 mana runes." for `things` "mana runes".
std::string FavouriteLimitText(std::string_view things, int limit = FavouriteStore::MAX_COUNT);

}  // namespace wendle
