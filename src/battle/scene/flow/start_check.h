// Whether the server made a start that the battle scene sent, when its reply left that uncertain.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"

namespace wendle {

// What a start spends: a story battle its energy; an arena battle its badges as well.
enum class StartSpends { Energy, Badges };

// The lobby's round tells whether an uncertain change was made by comparing what the change touches in the account
// before and after. The battle scene sits beside the lobby, so app/ hands that piece in. Both load the account:
// `hold` as the start goes, giving what it holds of what the start spends; `settle` after an uncertain outcome,
// telling whether that moved, or nothing when the account could not be loaded. Their answers come only while `owner`
// lives. An empty one leaves the failure to show.
struct StartCheck {
  using Held = std::function<void(std::string held)>;
  using Made = std::function<void(std::optional<bool> made)>;

  std::function<void(const Tracked& owner, StartSpends spends, Held held)> hold;
  std::function<void(const Tracked& owner, StartSpends spends, std::string before, Made made)> settle;

  explicit operator bool() const { return hold && settle; }
};

}  // namespace wendle
