/*
 * Empties the browser's event queue at each update, offering page messages to the sign-in before
 * any listener hears of them.
 */
#include "login/web/browser_bridge.h"

#include "login/web/sso_controller.h"
#include "platform/browser.h"
#include "platform/platform.h"

namespace wendle {

void BrowserBridge::OnUpdate() {
  while (const auto event = Platform::Instance().browser.PollEvent()) {
    if (event->kind == BrowserEvent::Kind::PageMessage) {
      const bool taken =
          ssoController && ssoController->HandleInAppBrowserBridgeMessage(event->text, event->pageAddress);
      if (!taken) pageMessage.Emit(event->text);
    } else if (event->kind == BrowserEvent::Kind::LoadStarted) {
      // Listeners are told of every load, and before the sign-in examines the address.
      pageLoadStarted.Emit(event->text);
      if (ssoController) ssoController->TryHandleInAppBrowserAuthUrl(event->text);
    }
  }
}

}  // namespace wendle
