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

// Whether an answer on the way to this reply was lost, so that the call knows the endpoint.
bool AnswerWasLost(const Reply* reply);

// The endpoint whose answer was lost, or `named` when none was. Read as the reply is handed over, before another call
// can end.
std::string LostAt(const Reply* reply, std::string_view named);

// In words, what of the reply was lost, or that none was kept.
std::string WhatWasLost(const Reply* reply);

// "<endpoint>: <what was lost>; the <check> <found>".
void LogSettled(std::string_view endpoint, const Reply* reply, std::string_view check, std::string_view found);

// For a change sent under a request id, whose repeat gets the server's first answer: the line for a reply in which an
// answer was lost, or a yes came without `complete` record, and none for a plain answer.
void LogRepeatSettled(std::string_view named, const Reply* reply, bool complete);

}  // namespace wendle
