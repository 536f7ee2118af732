/*
 * Lays two pictures over one button and shows exactly one of them, according to whether the thing
 * is a favourite.
 */
#include "widgets/controls/favourite_star.h"

#include <utility>

#include "base/format.h"
#include "widgets/theme/kit.h"

namespace wendle {

void FavouriteStar::Refresh(bool available, bool favourite) const {
  button->SetActive(available);
  starOn->SetActive(favourite);
  starOff->SetActive(!favourite);
}

FavouriteStar AddFavouriteStar(Node& parent, std::string name, Handler toggle, float size) {
  Button& button = AddButton(parent, std::move(name), std::move(toggle)).Sized(size, size);
  return {.button = &button,
          .starOn = &AddPicture(button, "StarOn", "Icons/StarOn").Stretch().GetNode(),
          .starOff = &AddPicture(button, "StarOff", "Icons/StarOff").Stretch().GetNode()};
}

std::string FavouriteLimitText(std::string_view things, int limit) {
  // The arguments stand in the order of the placeholders, number first, which is the reverse of
  // this function's parameters.
  return Format("You can only favourite up to {0} {1}.", limit, things);
}

}  // namespace wendle
