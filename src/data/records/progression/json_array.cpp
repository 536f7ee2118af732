/*
 * Makes an array of a text field by its first character after trimming, so that only text opening
 * as an array or an object reaches the parser.
 */
#include "data/records/progression/json_array.h"

#include <string>

#include "base/log.h"
#include "base/text.h"

namespace wendle {

Json ProgressionJsonHelper::ParseArray(std::string_view text) {
  text = TrimView(text);
  try {
    if (text.starts_with('[')) return Json::Parse(text);
    // {"day":1} becomes [{"day":1}], so callers read one entry and many alike.
    if (text.starts_with('{')) return Json::Array({Json::Parse(text)});
  } catch (const JsonError& error) {
    WarnUnreadable(error);
  }
  // Reached by an empty text, by a bare number or word, and after a failed parse.
  return Json::Array();
}

void ProgressionJsonHelper::WarnUnreadable(const JsonError& error) {
  Log::Warning(std::string("Progression JSON parse failed: ") + error.what());
}

}  // namespace wendle
