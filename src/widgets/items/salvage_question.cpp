/*
 * Sums what a salvage returns and words the confirmation from it, falling back on the popup's
 * default text when there is nothing to tell.
 */
#include "widgets/items/salvage_question.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "widgets/popups/confirmation_controller.h"

namespace wendle {

void SalvageGains::Add(const std::string& what, std::int64_t amount) {
  if (what.empty() || amount <= 0) return;
  // A linear search over a vector keeps the order of first mention, which a sorted map would lose.
  // Adding 10 and later 20 of one name leaves a single entry of 30.
  const auto kept = std::ranges::find(gains_, what, &std::pair<std::string, std::int64_t>::first);
  if (kept == gains_.end()) {
    gains_.emplace_back(what, amount);
  } else {
    kept->second += amount;
  }
}

std::string SalvageGains::Text() const {
  std::vector<std::string> texts;
  for (const auto& [what, amount] : gains_) texts.push_back(FormatCount(amount) + std::string(NO_BREAK_SPACE) + what);
  return Join(texts, ", ");
}

std::string SalvageQuestion(std::string_view what, const SalvageGains& gains) {
  const std::string gained = gains.Text();
  if (what.empty() || gained.empty()) return std::string(ConfirmationController::DEFAULT_TEXT);
  return Format("Salvaging {0} gives {1}.<br>{2}", what, gained, ConfirmationController::DEFAULT_TEXT);
}

}  // namespace wendle
