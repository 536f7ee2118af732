/*
 * Checks that settings reach what depends on them: a toggle press goes through the stored
 * preference to the playing track, a stored count limits how often a tip appears, and a streak
 * picks its boosts.
 */
#include "widget_stage.h"
#include "widgets/settings/boost_helper.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/settings/zibo_setting_button_controller.h"

namespace wendle {
namespace {

using Settings = WidgetTest;

TEST_F(Settings, TheMusicToggleStopsAndStartsTheScenesPlaylist) {
  const SceneAudio audio = stage.Root().Spawn(AddSceneAudio);
  auto& toggle = stage.Root().Spawn(AddSettingToggle, "Toggle_Music", SettingKey::MUSIC, true).Anchor(Align::Center);
  toggle.afterToggleEvent.Add(&audio.music, &BGMController::Reload);
  stage.Step();
  EXPECT_TRUE(stage.platform.resources.Has(ResourceKind::Sound, "Music/" + stage.platform.audio.CurrentTrack()));

  stage.Press("Toggle_Music");
  // The default of -1 tells a stored 0 from a preference that was never written.
  EXPECT_EQ(stage.platform.preferences.GetInt("BGM", -1), 0);
  EXPECT_EQ(stage.platform.audio.CurrentTrack(), "");
  EXPECT_TRUE(stage.IsShown("Toggle_Music/Off"));

  // Set while the music is off, so the reload on the next press has to choose from the arena
  // clips.
  ZiboSessionHelper::SetArena();
  stage.Press("Toggle_Music");
  EXPECT_EQ(stage.platform.audio.CurrentTrack(), audio.music.arenaBgmClipNames.at(0));
}

TEST_F(Settings, ATipIsShownALimitedNumberOfTimes) {
  Node& tip = stage.Root().AddChild("Tip");
  auto& tips = stage.Root().Add<TipsController>();
  tips.tipsKey = "TIP";
  tips.tipsObjects = {&tip};
  for (int start = 1; start <= 12; ++start) {
    tips.RefreshTips();
    EXPECT_EQ(tip.IsActiveSelf(), start <= 10);
  }
  // With the count back at 0 the limit no longer hides the tip, which leaves HIDE_TIPS as the
  // reason.
  stage.platform.preferences.SetInt("TIP", 0);
  stage.platform.preferences.SetInt("HIDE_TIPS", 1);
  tips.RefreshTips();
  EXPECT_FALSE(tip.IsActiveSelf());
}

TEST(Boosts, StepUpWithTheStreak) {
  const struct {
    int streak;
    float zxp;
    float shard;
  } cases[] = {{-1, 0, 0}, {5, 0.05f, 0.05f}, {6, 0.05f, 0.1f}, {10, 0.1f, 0.1f}, {11, 0.1f, 0.15f}, {40, 0.15f, 0.2f}};
  // The pairs 5 and 6, 10 and 11 sit on either side of a shard step: 0.05 becomes 0.1, then 0.1
  // becomes 0.15. The comparison is exact, without a tolerance for rounding.
  for (const auto& c : cases) {
    EXPECT_EQ(BoostHelper::GetZxpBoost(c.streak), c.zxp) << c.streak;
    EXPECT_EQ(BoostHelper::GetShardBoost(c.streak), c.shard) << c.streak;
  }
}

}  // namespace
}  // namespace wendle
