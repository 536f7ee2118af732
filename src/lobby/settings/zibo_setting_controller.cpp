/*
 * Runs two popups that take each other's place: the settings, and the QR code made from the access
 * token. Opening the settings first brings the toggles in line with the session. Closing the code
 * clears it, returns to the settings and starts a session check, whose answer arrives in
 * CheckLoginQrSessionCheckResult and may send the player back to the sign-in. The pointers are
 * used without a null test, so BuildSettings must have filled them first.
 */
#include "lobby/settings/zibo_setting_controller.h"

#include "api/api_helper.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/nodes/node.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/qr_code.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/zibo_setting_button_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr int LOGIN_QR_SIZE = 768;
constexpr int LOGIN_QR_MARGIN = 2;

}  // namespace

void ZiboSettingController::OpenSettingsPopup() {
  PlayClick();
  RefreshSetting();
  ReloadToggleValues();
  LobbyUiTransitionUtility::Show(settingRootObject);
}

void ZiboSettingController::CloseSettingsPopup() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(settingRootObject);
}

void ZiboSettingController::RefreshSetting() {
  // The starter toggle can be used only if the creatures left without the starters still fill a
  // team, and while neither Explore nor PartTraining is open.
  const bool canDoWithout = ZiboSessionHelper::GetZiboListWithoutStarterZibos().size() >= TeamPreview::TEAM_SIZE;
  starterZiboToggleGroup->interactable =
      canDoWithout && !lobby->screens.IsAnyOpen({Screen::Explore, Screen::PartTraining});
  // Battles play at their normal speed without the pass, whatever the choice.
  fastModeNeed->GetNode().SetActive(ZiboSessionHelper::GetAccountStat().OrEmpty().seasonPassEnabled <= 0);
}

void ZiboSettingController::ReloadToggleValues() {
  for (ZiboSettingButtonController* toggle : settingButtonControllers) toggle->RefreshToggle();
}

void ZiboSettingController::ShowLoginQr() {
  PlayClick();
  // Cleared before drawing, because DrawLoginQr may return without a picture; the panel then opens
  // with no code and not with an earlier one.
  ClearGeneratedQrCode();
  LobbyUiTransitionUtility::HideImmediate(settingRootObject);
  DrawLoginQr();
  LobbyUiTransitionUtility::Show(qrCodePanel);
}

// The code was opened from the settings, which it took the place of: closing it goes back to them.
void ZiboSettingController::CloseLoginQr() {
  PlayClick();
  ClearGeneratedQrCode();
  LobbyUiTransitionUtility::Hide(qrCodePanel);
  RefreshSetting();
  ReloadToggleValues();
  LobbyUiTransitionUtility::Show(settingRootObject);
  // Comes last, so the settings are already back on show while the answer is awaited.
  CheckSessionAfterLoginQrClosed();
}

void ZiboSettingController::Logout() {
  PlayClick();
  // The token and the flag go first, so that the session is already signed out when the lobby
  // turns to the sign-in.
  ZiboSessionHelper::RemoveAccessToken();
  ZiboSessionHelper::SetLoggedIn(false);
  lobby->BackToLogin();
}

void ZiboSettingController::DrawLoginQr() {
  // Trimmed before the test, so a token of nothing but spaces counts as missing.
  const std::string token = Trim(ZiboSessionHelper::GetAccessToken());
  if (token.empty()) return Log::Warning("Unable to create Login QR because access token is missing.");

  std::optional<Image> code = QrCode::Write(token, LOGIN_QR_SIZE, LOGIN_QR_MARGIN);
  if (!code) return Log::Warning("Failed to generate Login QR: the access token is too long.");
  // Activates the picture's node again, which ClearGeneratedQrCode had hidden.
  qrCodeImage->SetBitmap(std::move(*code)).GetNode().SetActive(true);
}

void ZiboSettingController::ClearGeneratedQrCode() { qrCodeImage->SetPath("").Hidden(); }

void ZiboSettingController::CheckSessionAfterLoginQrClosed() {
  // If the player opens and closes the code again before the answer, the check already under way
  // serves for both.
  if (loginQrSessionCheckInProgress_) return;
  // Leaves before the flag is set, since no answer would come to reset it.
  if (!SessionWatch::HasSessionCredentials())
    return BackToMainMenuAfterLoginQrSessionInvalid("missing session or access token");
  loginQrSessionCheckInProgress_ = true;
  APIHelper::SessionCheck({this, &ZiboSettingController::CheckLoginQrSessionCheckResult});
}

void ZiboSettingController::CheckLoginQrSessionCheckResult() {
  // Reset whatever the answer says, or no later close would start a check.
  loginQrSessionCheckInProgress_ = false;
  Log::Info("[login-qr] SessionCheck after closing QR " + SessionWatch::DescribeSessionCheck());
  if (!SessionWatch::WasSessionActive()) BackToMainMenuAfterLoginQrSessionInvalid("session inactive");
}

void ZiboSettingController::BackToMainMenuAfterLoginQrSessionInvalid(std::string_view reason) {
  Log::Info("[login-qr] Returning to MainMenu after QR close: " + std::string(reason));
  lobby->BackToLogin();
}

}  // namespace wendle
