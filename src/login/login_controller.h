// The sign-in scene: offers the ways in, holds each at the server's version and maintenance gate, and loads the lobby.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/nodes/component.h"

namespace wendle {

class Button;
class DebugController;
class DesktopQrLoginImporter;
class InlineBusyTarget;
class KeyboardController;
class Label;
class MobileQrLoginScanner;
class SSOController;
class TextField;
struct Reply;
struct SignInNotice;

class LoginController final : public Component {
 public:
  static constexpr float CancelLoginButtonDelaySeconds = 5;

  DebugController* debugController = nullptr;
  SSOController* ssoController = nullptr;
  MobileQrLoginScanner* scanQrScanner = nullptr;

  Node* loginPanel = nullptr;
  Button* loginButton = nullptr;
  Button* walletButton = nullptr;
  Button* scanQrButton = nullptr;
  Button* continueButton = nullptr;
  Button* logoutButton = nullptr;
  Button* useVelderHubButton = nullptr;
  Button* debugButton = nullptr;
  Label* versionText = nullptr;

  Node* popupMasterPanel = nullptr;  // The backdrop, with every popup on it.
  Node* connectingPanel = nullptr;
  Node* noWalletPanel = nullptr;
  Node* serverDownPanel = nullptr;
  Node* needUpdatePanel = nullptr;
  Node* errorPanel = nullptr;
  Node* maintenancePanel = nullptr;
  Button* cancelLoginButton = nullptr;
  Label* errorTitleText = nullptr;
  Label* errorMessageText = nullptr;
  static constexpr auto ERROR_TITLE = "Sign-in Failed";
  Label* maintenanceMsgText = nullptr;
  // The server may write at any length; beyond this the notice shrinks, so that its button stays on screen.
  static constexpr float MAINTENANCE_MESSAGE_MAX_HEIGHT = 170;

  // The scene has these, but does not offer them on this platform.
  Button* copyLoginLinkButton = nullptr;
  Node* copyLoginLinkModal = nullptr;
  TextField* copyLoginLinkInput = nullptr;
  Node* copyLoginLinkCopiedState = nullptr;
  Button* uploadQrButton = nullptr;
  DesktopQrLoginImporter* qrImporter = nullptr;
  TextField* emailInput = nullptr;
  TextField* keyInput = nullptr;
  KeyboardController* emailKeyboard = nullptr;
  KeyboardController* keyKeyboard = nullptr;

  // The ways in (login_paths.cpp).
  void SignInSSO();
  void Continue();
  void UseVelderHub();
  void InitiateTavrinWalletLogin();
  void CompleteQrAccountToken(const std::string& accessToken);
  void CompleteQrHandoffCode(const std::string& handoffCode);
  void CompleteQrBrumfellAccessToken(const std::string& accessToken);
  void CancelLogin();

  // How they end (login_results.cpp): the first for the web and the wallet, the second for tokens.
  void CheckLoginResult();
  void CheckVerifyTokenResult();

  // The buttons (login_controller.cpp).
  void Logout();
  void DisableLoginInputs() { SetLoginInputsInteractable(false); }
  void EnableLoginInputs();
  void ClearLoginFields();
  void DisplayDebugButton();
  void HideDebugButton();

  // The panels (login_panels.cpp).
  void DisplayLoginPanel();
  void CloseLoginPanel();
  void DisplayConnectingPanel();
  void DisplayErrorPanel();
  // What a scene that sent the player back here left to be said, such as a lobby that could not load the account.
  void DisplayNoticePanel(const SignInNotice& notice);
  void DisplayServerDownPanel();
  void DisplayNoWalletPanel() { ShowErrorPanel(*noWalletPanel); }
  void DisplayNeedUpdatePanel() { ShowErrorPanel(*needUpdatePanel); }
  void DisplayMaintenancePanel(const std::string& maintenanceMsg);
  void HideAllErrorPanel();
  void CloseConnectingPanel() { HideAllErrorPanel(); }
  void CloseErrorPanel();
  void CloseNoWalletPanel() { CloseErrorPanel(); }
  void CloseServerDownPanel() { CloseErrorPanel(); }
  void CloseNeedUpdatePanel() { CloseErrorPanel(); }
  void CloseMaintenancePanel() { CloseErrorPanel(); }

  // The modals (login_modals.cpp).
  void ShowScanQr();
  void CloseScanQrModal();
  void ShowUploadQr() {}
  void CloseUploadQr();
  void ShowCopyLoginLink() { CloseCopyLoginLinkModal(); }
  void PrepareCopyLoginLink();
  void DisplayCopyLoginLinkModal();
  void CopyPreparedLoginLinkToClipboard();
  void CloseCopyLoginLinkModal();

 private:
  static std::string LauncherToken();

  void OnCreated() override;
  void OnStart() override;
  void OnDisabled() override;
  void RefreshButtons();
  void RefreshCopyLoginLinkButton();
  void SetLoginInputsInteractable(bool interactable);
  void BeginAuthButtonRequest(Button& sourceButton);
  void ClearAuthButtonRequest();

  // Shows the panel that says why, when the server's settings let nobody in.
  bool PassesSettingsGate();
  void ListSettingsThen(void (LoginController::*next)());
  void BeginConnecting(Button& sourceButton);
  void SignInWithLauncherToken();
  void CheckListSettingsAndLogin();
  void CheckListSettingsAndContinue();
  void CheckListSettingsAndUseVelderHubSession();
  void CheckListSettingsAndConsumeQrHandoff();
  void CheckListSettingsAndCompleteQrBrumfellAccessToken();
  void InitiateLogin();
  void ContinueSession();
  void UseVelderHubSession();
  void BeginQrAccountTokenLogin(const std::string& accessToken, Button& sourceButton);
  bool IsQrAccountAttemptCurrent(int attempt) const;
  void ClearPendingQrAccountTokenLogin();
  void ClearPendingQrBrumfellLogin();

  void EnterLobby();
  void FailWithErrorPanel();
  void DisplayQrLoginError(const Reply& response);

  void ShowErrorPanel(Node& panelToShow);
  void HideErrorPanelsImmediate();
  bool HasActivePopupPanels() const;
  void HideUnusedBackdrop();
  void StartCancelLoginButtonRevealDelay();
  Routine RevealCancelLoginButton();
  void HideCancelLoginButton();
  void CloseModals();

  Handle<InlineBusyTarget> pendingAuthBusyTarget_;
  RoutineHandle cancelButtonReveal_;
  std::string pendingQrHandoffCode_;
  std::string pendingQrBrumfellAccessToken_;
  bool pendingQrBrumfellLogin_ = false;
  std::string pendingQrAccountToken_;
  bool pendingQrAccountTokenLogin_ = false;
  int qrAccountAttempt_ = 0;  // Rises at every start and end, so an older number marks a stale attempt.
  bool enteringLobby_ = false;
};

}  // namespace wendle
