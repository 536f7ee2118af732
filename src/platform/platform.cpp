/*
 * Passes the frame's turn to four adapters, one after another, on the caller's thread.
 */
#include "platform/platform.h"

#include "platform/address_opener.h"
#include "platform/audio.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace wendle {

void Platform::Update() {
  http.Update();
  audio.Update();
  preferences.Save();
  addressOpener.Update();
}

}  // namespace wendle
