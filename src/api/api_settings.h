// Where the game's servers and web pages are. None of it is built in; an empty value means "not configured".
#pragma once

#include <string>

namespace wendle {

struct ApiSettings {
  // A host may carry a port. The local one is used while the preference "LOCALHOST" is on.
  std::string host;
  std::string localHost = "127.0.0.1:8088";

  // Without these two, the local server stands in while it is in use.
  std::string resourceUrl;  // the folder of downloadable pictures, ending in "/"
  std::string trackingUrl;

  std::string siteUrl;  // the sign-in and store pages, unless the server names others
  std::string localSiteUrl = "http://127.0.0.1:3000";
  std::string storeUrl;          // where a newer version of the game is offered
  std::string ratingUrl;         // where the game can be rated
  std::string resolverUrl;       // a DNS-over-HTTPS resolver's JSON interface
  std::string walletHost;        // the wallet app's link host
  std::string walletScheme;      // the wallet app's own address scheme, without "://"
  std::string creatureQueryUrl;  // the public creature-data gateway

  std::string resultKey;  // Base64 of the AES key that is shared with the server; never log it
};

}  // namespace wendle
