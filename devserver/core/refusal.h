// How a rule says no. Handlers check everything before they change anything, so a refusal leaves the state as it was.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "base/ref.h"
#include "data/records/envelopes.h"

namespace wendle::devserver {

// Beside the codes that the client acts on everywhere, these two mean something to single calls.
inline constexpr const char* NOTHING_FOUND = "2";
inline constexpr const char* NO_WALLET = "3";

inline constexpr const char* MALFORMED = "The request is malformed.";

struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& message, std::string resultCode = ResultCode::FAILURE)
      : std::runtime_error(message), code(std::move(resultCode)) {}

  std::string code;
};

// The message is shown to the player as it is.
inline void Require(bool condition, const char* message, const char* code = ResultCode::FAILURE) {
  if (!condition) throw Refusal(message, code);
}

template <class T>
Ref<T> Required(Ref<T> record, const char* message, const char* code = ResultCode::FAILURE) {
  Require(record != nullptr, message, code);
  return record;
}

}  // namespace wendle::devserver
