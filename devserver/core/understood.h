// Whether a record read from JSON kept every value that the JSON gave it: a record passes over a value of the wrong
// type and then does not write it back.
#pragma once

#include "base/json.h"

namespace wendle::devserver {

// `read` is the record written back. What it lacks is not looked at; nested records may be incomplete.
bool WasUnderstood(const Json& sent, const Json& read);

}  // namespace wendle::devserver
