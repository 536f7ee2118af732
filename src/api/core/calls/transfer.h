// Sends one request, and puts into words why it failed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/task.h"
#include "platform/http.h"

namespace wendle {

// A request without an address is not sent, and fails as a connection error.
std::unique_ptr<HttpTransfer> BeginTransfer(const HttpRequest& request);
// Await it at once: it refers to `request`.
Task<HttpResponse> Exchange(const HttpRequest& request);

// The messages of the failures that the client itself reports.
std::string TransferFailureMessage(const HttpResponse& response, bool explainsConnectionError = false);
std::string ExceptionMessage(std::string_view cause);

// What a failure that the client reports came to, told from its message: no answer (or an error status in its
// place), or an answer that could not be read (beyond the limits, damaged, or with values its records cannot hold).
enum class ClientFailure { None, Unreachable, Unreadable };
ClientFailure ClientFailureOf(std::string_view message);

}  // namespace wendle
