#include "platform/platform.h"

#include "platform/audio.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace wendle {

void Platform::Update() {
  http.Update();
  audio.Update();
  preferences.Save();
}

}  // namespace wendle
