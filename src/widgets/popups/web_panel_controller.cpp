/*
 * Passes an address on to be opened, and on closing clears the in-app browser's cache, closes it
 * and then hides the panel node where the scene has one.
 */
#include "widgets/popups/web_panel_controller.h"

#include "platform/browser.h"
#include "platform/platform.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void WebPanelController::DisplayWebPanel(const std::string& url, const Callback& failed) {
  PlayClick();
  ZiboTransitionController::OpenUrl(url, failed);
}

void WebPanelController::HideWebPanel() {
  PlayClick();
  Browser& browser = Platform::Instance().browser;
  browser.ClearCache();
  browser.Close();
  if (webPanel) webPanel->SetActive(false);
}

}  // namespace wendle
