// What the network module offers the game: the HTTP client and the TLS probe. The module is built on its own, the only
// part that links curl and the TLS library with the many libraries behind them, and is opened with the first request
// or probe, so that a title that sends none does not wait for them to be mapped.
#pragma once

#include "platform/http.h"
#include "platform/tls_probe.h"

namespace wendle::NetworkModule {

// Where the module lies, beside the programs' own folder.
constexpr const char* FILE = "../lib/wendle/libwendle-network.so";

// Each makes a new object, which the caller deletes.
using NewHttpClient = HttpClient*();
using NewTlsProbe = TlsProbe*();

constexpr const char* NEW_HTTP_CLIENT = "wendle_network_new_http_client";
constexpr const char* NEW_TLS_PROBE = "wendle_network_new_tls_probe";

}  // namespace wendle::NetworkModule
