// The two stores in which the session keeps what must outlive a run.
#pragma once

#include "base/service.h"
#include "platform/preferences.h"
#include "platform/protected_storage.h"

namespace wendle {

class SessionStores : public Service<SessionStores> {
 public:
  SessionStores(Preferences& preferences, ProtectedStorage& secrets) : preferences_(preferences), secrets_(secrets) {}

  static Preferences& GetPreferences() { return Instance().preferences_; }
  static ProtectedStorage& GetProtectedStorage() { return Instance().secrets_; }

 private:
  Preferences& preferences_;
  ProtectedStorage& secrets_;
};

}  // namespace wendle
