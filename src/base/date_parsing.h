// Reads the dates that a server writes as text.
#pragma once

#include <optional>
#include <string_view>

#include "base/date_util.h"

namespace wendle {

// "2026-01-05", then optionally "T12:30" (or a space for the T), ":15", ".250", and "Z" or "+02:00". UTC without a
// zone.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace wendle
