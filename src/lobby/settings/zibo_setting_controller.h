// The settings popup, from which the player may also sign in another device or sign out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class Label;
class Picture;
class TipsController;
class ZiboLobbyController;
class ZiboSettingButtonController;

class ZiboSettingController final : public Component {
 public:
  ZiboLobbyController* lobby = nullptr;
  Node* settingRootObject = nullptr;
  FadeGroup* starterZiboToggleGroup = nullptr;
  Label* fastModeNeed = nullptr;
  std::vector<ZiboSettingButtonController*> settingButtonControllers;
  Node* qrCodePanel = nullptr;
  Picture* qrCodeImage = nullptr;

  void OpenSettingsPopup();
  void CloseSettingsPopup();
  void RefreshSetting();
  void ReloadToggleValues();

  // The code holds the access token, so it exists only while it is on show.
  void ShowLoginQr();
  // The other device may have taken the session over, which is checked now.
  void CloseLoginQr();
  void Logout();

 private:
  void DrawLoginQr();
  void ClearGeneratedQrCode();
  void CheckSessionAfterLoginQrClosed();
  void CheckLoginQrSessionCheckResult();
  void BackToMainMenuAfterLoginQrSessionInvalid(std::string_view reason);

  bool loginQrSessionCheckInProgress_ = false;
};

// "SettingsPopup" and "LoginQrPopup", and the components that apply the choices.
ZiboSettingController& BuildSettings(ZiboLobbyController& lobby, TipsController& tips);

}  // namespace wendle
