// The creature lab, a scene of its own: it loads like the lobby (signed-in session, settings gate, catalogue), and
// holds the look-up with its preview, the enlisting screen and the skill index, with their connecting overlay and
// error panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/component.h"

namespace wendle {

class ConfirmationController;
class Label;
class LoadingController;
class SkillIndexController;

namespace LabScene {
inline constexpr std::string_view NAME = "CreatureLab";

// What the lab shows once it has loaded: its home, or the skill index straight away when the lobby's skill index
// button led there. A request holds for the next start of the lab only.
enum class Landing { Home, SkillIndex };
void LandOn(Landing landing);
}  // namespace LabScene

class ZiboCraftLabController final : public Component {
 public:
  static constexpr float CraftLoadStartProgress = 0.05f;
  static constexpr float CraftLoadDownloadStartProgress = 0.18f;
  static constexpr float CraftLoadDownloadEndProgress = 0.82f;

  void DisplayLoadingScreen();
  void InitiateLoading();
  void CheckListSettingsAndGetAll();
  void InitiateGetAll();
  void SaveBase();
  void SetCraftDownloadProgress(float fraction);

  void DisplayConnecting();
  void HideConnecting();
  // The reload button starts the loading again; the back button only closes the panel.
  void DisplayErrorPanel(std::string_view message, bool isReload);
  void HideErrorPanel();
  void ReloadLab();

  void BackToLogin();
  void BackToLobby();
  // Only web addresses are opened.
  static bool OpenUrl(const std::string& address);
  void SetSafeArea();
  void SetNoSafeArea();

  bool IsReady() const { return ready_; }

  // Wired by the layout.
  Node* safeArea = nullptr;
  Node* home = nullptr;
  LoadingController* loadingController = nullptr;
  SkillIndexController* skillIndexController = nullptr;
  ConfirmationController* confirmationController = nullptr;
  Node* connectingPanel = nullptr;
  Node* errorPanel = nullptr;
  Label* errorText = nullptr;
  Node* errorReloadButton = nullptr;
  Node* errorBackButton = nullptr;

 private:
  void OnCreated() override;
  void OnStart() override;
  void FinishLoading();
  void LeaveFor(std::string_view scene);

  LabScene::Landing landing_ = LabScene::Landing::Home;
  bool ready_ = false;
  bool leaving_ = false;
};

// The whole scene.
void BuildCreatureLabScene(Node& root);

}  // namespace wendle
