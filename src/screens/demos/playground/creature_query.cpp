/*
 * Writes the query for one creature as a JSON request, and turns the reply into genes and the
 * settings that dress the figure. A reply that is not JSON is read as an empty value instead of
 * failing.
 */
#include "screens/demos/playground/creature_query.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/text.h"

namespace wendle {
namespace {

constexpr int QUERY_TIMEOUT_SECONDS = 10;

}  // namespace

std::optional<HttpRequest> MakeCreatureQuery(std::string url, std::string_view id) {
  if (!IsDigits(id)) return std::nullopt;
  // Doubled braces stand for single ones in the format text, and the lone pair takes the id: 123
  // gives `zibo (ziboId: "123")`.
  const std::string query = fmt::format(
      R"({{ zibo (ziboId: "{}") {{ id, genes, newGenes, hasMysticSuit, equipment {{ attributes }}}}}})", id);
  return HttpRequest{.method = HttpMethod::Post,
                     .url = std::move(url),
                     .headers = {{"Content-Type", "application/json"}},
                     .body = Json::Object({{"query", query}}).Dump(),
                     .timeoutSeconds = QUERY_TIMEOUT_SECONDS,
                     .isRead = true};
}

QueriedCreature ReadCreatureReply(std::string_view body) {
  const Json reply = Json::TryParse(body).value_or(Json());
  // Refers into `reply`, which has to live as long as it is read.
  const Json& zibo = reply["data"]["zibo"];
  QueriedCreature creature{zibo["newGenes"].AsText()};
  // The entry is made for a creature without the suit; one that has it gets none.
  if (!zibo["hasMysticSuit"].AsBool()) creature.meta[SUIT_OFF_META_KEY] = "1";
  for (const Json& equipment : zibo["equipment"].Items()) {
    creature.meta[equipment["attributes"]["key"].AsText()] = ACCESSORY_META_VALUE;
  }
  return creature;
}

}  // namespace wendle
