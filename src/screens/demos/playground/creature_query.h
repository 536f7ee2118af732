// Asks the public creature-data service for one creature's genes and equipment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figure/library/zibo_2d_builder.h"
#include "platform/http.h"

namespace wendle {

struct QueriedCreature {
  std::string genes;  // Empty when the service knows no such creature.
  FigureMeta meta;
};

// Nothing unless the id is all digits, because it becomes part of the query.
std::optional<HttpRequest> MakeCreatureQuery(std::string url, std::string_view id);

QueriedCreature ReadCreatureReply(std::string_view body);

}  // namespace wendle
