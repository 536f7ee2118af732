// The components that apply the player's local choices: when their scene starts, and when a toggle calls `Reload`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

namespace SettingKey {
inline constexpr std::string_view MUSIC = "BGM";
inline constexpr std::string_view SOUND_EFFECTS = "SFX";
inline constexpr std::string_view STARTER_ZIBOS = "STARTERZIBO";
inline constexpr std::string_view HIDE_TIPS = "HIDE_TIPS";
inline constexpr std::string_view FAST_MODE = "FASTMODE";
inline constexpr std::string_view SHAKE = "SHAKE";
}  // namespace SettingKey

class BGMController final : public Component {
 public:
  // Without it the scene is silent.
  bool playBGM = false;
  std::vector<std::string> bgmClipNames;
  std::vector<std::string> arenaBgmClipNames;

  // A track of the right list keeps playing.
  void Reload();

 private:
  void OnStart() override { Reload(); }
};

class SFXController final : public Component {
 public:
  void Reload();

 private:
  void OnStart() override { Reload(); }
};

class SpeedController final : public Component {
 public:
  void Reload();

 private:
  void OnStart() override { Reload(); }
};

class StarterZiboController final : public Component {
 public:
  // Has the lobby list its creatures anew.
  Callback syncLobby;

  void Reload();

 private:
  void OnStart() override { Reload(); }
};

// Shows a tip on the first few starts of its scene.
class TipsController final : public Component {
 public:
  int timesToShow = 10;
  std::string tipsKey;
  std::vector<Node*> tipsObjects;

  void RefreshTips();
  void ShowTips() { SetTipsActive(true); }
  void HideTips() { SetTipsActive(false); }

 private:
  void OnStart() override { RefreshTips(); }
  void SetTipsActive(bool active);
};

// Gives a scene the game's music and the player's volume.
struct SceneAudio {
  BGMController& music;
  SFXController& effects;
};
SceneAudio AddSceneAudio(Node& scene);

}  // namespace wendle
