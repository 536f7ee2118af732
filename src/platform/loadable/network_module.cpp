/*
 * Exports two C functions that make the module's HTTP client and TLS probe, under unmangled names
 * that can be looked up as text.
 */
#include "platform/loadable/network_module.h"

#include "platform/curl/loadable/curl_http_client.h"
#include "platform/openssl/loadable/openssl_tls_probe.h"

extern "C" {

[[gnu::visibility("default")]] wendle::HttpClient* wendle_network_new_http_client() {
  return new wendle::CurlHttpClient();
}

[[gnu::visibility("default")]] wendle::TlsProbe* wendle_network_new_tls_probe() {
  return new wendle::OpenSslTlsProbe();
}

}  // extern "C"
