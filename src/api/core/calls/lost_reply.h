// The one line that the log holds for each change whose answer was lost, once what was asked after it settles the
// outcome. It names the endpoint only: neither the request nor the reply is written, for either may hold a secret.
#pragma once

#include <string>
#include <string_view>

#include "data/records/envelopes.h"

namespace wendle {

// What a reload or a re-check after the loss found.
inline constexpr auto FOUND_MADE = "shows the change made";
inline constexpr auto FOUND_NO_TRACE = "shows no trace of the change";
inline constexpr auto FOUND_UNCHECKED = "failed, and the change stays unchecked";

// The endpoint that answered, or `named` for a reply that no call made.
std::string EndpointOf(const Reply* reply, std::string_view named);

// "<endpoint>: <what was lost>; the <check> <found>".
void LogSettled(std::string_view endpoint, const Reply* reply, std::string_view check, std::string_view found);

// What an answer that settles the outcome by itself, without a reload, shows.
std::string_view FoundByAnswer(const Reply* reply);

// For a change whose outcome its answer settles, without a reload: the line for a reply in which an answer was lost, or
// a yes came without its record (`recorded` false), and none for a plain answer. `check` names what answered.
void LogAnswerSettled(std::string_view named, const Reply* reply, bool recorded, std::string_view check);

}  // namespace wendle
