// Whether a record read from JSON kept every value that the JSON gave it: a record passes over a value of the wrong
// type and then does not write it back.
#pragma once

#include "base/json.h"

namespace wendle::devserver {

// What a null that was sent for a field stands for. A client may send one for "none"; a file that we wrote never
// holds one, so there it is damage, and reading it as a blank would save the blank over what was lost.
enum class SentNull { MeansAbsent, IsUnreadable };

// `read` is the record written back. What it lacks is not looked at; nested records may be incomplete.
bool WasUnderstood(const Json& sent, const Json& read, SentNull nulls = SentNull::MeansAbsent);

}  // namespace wendle::devserver
