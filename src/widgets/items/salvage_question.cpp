#include "widgets/items/salvage_question.h"

#include "base/format.h"
#include "widgets/popups/confirmation_controller.h"

namespace wendle {

std::string SalvageQuestion(std::string_view what, std::string_view gained) {
  if (what.empty() || gained.empty()) return std::string(ConfirmationController::DEFAULT_TEXT);
  return Format("Salvaging {0} gives {1}.<br>{2}", what, gained, ConfirmationController::DEFAULT_TEXT);
}

}  // namespace wendle
