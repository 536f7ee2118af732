// The ways in which an endpoint may depart from the standard call.
#pragma once

#include "api/core/calls/query.h"

namespace wendle {

inline constexpr int MAX_RETRY = 3;  // tries, the first included
inline constexpr double API_RETRY_DELAY_SECONDS = 3;
inline constexpr int API_REQUEST_TIMEOUT_SECONDS = 30;

struct CallOptions {
  int tries = MAX_RETRY;
  // For each try. A reply that keeps trickling in would otherwise hold the screen's request for as long as it lasts.
  int timeoutSeconds = API_REQUEST_TIMEOUT_SECONDS;
  Escaping escaping = Escaping::Plain;

  // Which result codes lead to another try. Any other reply that can be read ends the call.
  bool renewsSession = true;              // "4", after signing in again
  bool retriesConcurrentSession = false;  // "5"
  bool retriesRefusal = false;            // all but "0"
  // A reply that never came or could not be read. The server may have made the change all the same, so a change that
  // spends, or that the server would make a second time, is not sent again: the player would pay, or be paid, twice.
  bool retriesLostReply = true;

  bool rewritesClassKey = false;  // the server says "class" where the records say "type"
  bool encryptsBody = false;
  bool waitsForCollectAll = false;  // before every try
  bool pollsProgress = false;
  bool explainsConnectionError = false;
  bool isLogged = true;
  // A call that changes nothing on the server, which the HTTP layer may send again by itself when a kept connection
  // closes before the answer. Any other goes out once for each try, and only the rules above send it again.
  bool onlyReads = false;
};

// The combinations that several families use.
inline constexpr CallOptions READ{.onlyReads = true};
inline constexpr CallOptions FORM_QUERY{.escaping = Escaping::Form};
inline constexpr CallOptions FORM_READ{.escaping = Escaping::Form, .onlyReads = true};
inline constexpr CallOptions CREATURES{.rewritesClassKey = true};
inline constexpr CallOptions CREATURE_READ{.rewritesClassKey = true, .onlyReads = true};
inline constexpr CallOptions ENCRYPTED{.encryptsBody = true};
inline constexpr CallOptions SINGLE_TRY{.tries = 1, .renewsSession = false};
inline constexpr CallOptions SINGLE_READ{.tries = 1, .renewsSession = false, .onlyReads = true};
inline constexpr CallOptions SPENDS{.retriesLostReply = false};
// A change that the server would make once more if it were sent again, rather than refuse: a second team, a swap back,
// or a claim of whatever has come due since the first. The caller loads what the account holds instead.
inline constexpr CallOptions REPEAT_CHANGES_AGAIN{.retriesLostReply = false};
// The lobby makes these reads while it may be collecting dojo earnings, and the server takes one call at a time.
inline constexpr CallOptions BACKGROUND_READ{
    .escaping = Escaping::Form, .retriesConcurrentSession = true, .waitsForCollectAll = true, .onlyReads = true};

}  // namespace wendle
