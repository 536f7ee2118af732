/*
 * Reads the player's switches and applies them to the playlist, the effects volume, the battle
 * speed, the lobby and the tips. Most go through one helper that writes a missing default, while
 * fast mode comes from the session helper. Each Reload starts from the current settings and keeps
 * no state, so it can be repeated.
 */
#include "widgets/settings/setting_controllers.h"

#include <algorithm>

#include "base/random.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/timer_constants.h"

namespace wendle {
namespace {

// Stores the default when the key is absent.
bool ReadSwitch(std::string_view key, bool byDefault) {
  Preferences& preferences = Platform::Instance().preferences;
  if (!preferences.HasKey(key)) preferences.SetInt(key, byDefault ? 1 : 0);
  return preferences.GetInt(key) == 1;
}

}  // namespace

void BGMController::Reload() {
  Audio& audio = Platform::Instance().audio;
  // The switch is read first, so its default is stored even in a scene that plays no music.
  if (!ReadSwitch(SettingKey::MUSIC, true) || !playBGM) return audio.StopPlaylist();

  // An arena without tracks of its own falls back to the normal list.
  const auto& tracks = ZiboSessionHelper::IsArena() && !arenaBgmClipNames.empty() ? arenaBgmClipNames : bgmClipNames;
  // Leaving a listed track alone keeps the music from restarting when a scene starts or a toggle
  // reloads. The empty check also guards the index below.
  if (tracks.empty() || std::ranges::count(tracks, audio.CurrentTrack()) > 0) return;
  audio.StartPlaylist(tracks, tracks[Chance::Effects().Int(0, static_cast<int>(tracks.size()))]);
}

void SFXController::Reload() {
  Platform::Instance().audio.SetVolume(AudioBus::Effects, ReadSwitch(SettingKey::SOUND_EFFECTS, true) ? 1 : 0);
}

void SpeedController::Reload() { TimerConstants::UpdateSpeed(ZiboSessionHelper::GetFastMode()); }

void StarterZiboController::Reload() {
  // Called only for its side effect, so that the key exists before the lobby syncs.
  ReadSwitch(SettingKey::STARTER_ZIBOS, true);
  syncLobby();
}

void TipsController::RefreshTips() {
  if (tipsKey.empty()) return;
  Preferences& preferences = Platform::Instance().preferences;
  const int timesShown = preferences.GetInt(tipsKey);
  // With timesToShow at 10, a stored 9 still shows the tips and becomes 10, which hides them next
  // time. Hidden tips do not use up a showing.
  if (ReadSwitch(SettingKey::HIDE_TIPS, false) || timesShown >= timesToShow) return HideTips();
  ShowTips();
  preferences.SetInt(tipsKey, timesShown + 1);
}

void TipsController::SetTipsActive(bool active) {
  for (Node* tip : tipsObjects) tip->SetActive(active);
}

SceneAudio AddSceneAudio(Node& scene) {
  Node& node = scene.AddChild("Audio");
  auto& music = node.Add<BGMController>();
  music.playBGM = true;
  music.bgmClipNames = {"Normal"};
  music.arenaBgmClipNames = {"Arena"};
  return {music, node.Add<SFXController>()};
}

}  // namespace wendle
