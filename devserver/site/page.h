// The frame and the building blocks of the web pages. Texts are escaped here; whatever is called HTML is not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/http.h"

namespace wendle::devserver {

Response Page(std::string_view title, std::string_view subtitle, std::string_view contentHtml);
Response RefusalPage(std::string_view message);

// A large choice with a picture from the game's assets, such as "Item/Gem".
struct Card {
  std::string id;
  std::string address;  // Without one the card is shown but cannot be pressed.
  std::string picture;
  std::string title;
  std::string detail;
  std::string action;
  bool hasFocus = false;
};
std::string CardsHtml(const std::vector<Card>& cards);

// The look is a class of the style sheet: "main", "other", "quiet" or "danger".
std::string ButtonHtml(std::string_view id, std::string_view address, std::string_view label, std::string_view look);
std::string RowHtml(std::string_view contentHtml);

}  // namespace wendle::devserver
