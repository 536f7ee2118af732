#include "lobby_test.h"

#include "base/date_util.h"
#include "base/text.h"
#include "engine/nodes/node.h"

namespace wendle {
namespace {

// In the order of `Screen`, after the profile.
constexpr std::string_view SCREEN_NAMES =
    "TeamEditor PartTraining Details SkillIndex StageMap ArenaMode Armory DojoMode DojoManage DojoSelection "
    "DojoChallenge BossRaid ForgeChoice MetaForge PrimalForge PrimalEnchant ManaForge SpiritForge ScrollForge Morph "
    "Temple Transfusion Lab Explore Quests DailyLogin GemQuests SeasonInfo SeasonRewards Mailbox News Inventory Shop "
    "MarketSell MarketBuy";

}  // namespace

void RecordingScreen::Show() {
  calls_.push_back(name_ + ".Show");
  panel_.SetActive(true);
}

void RecordingScreen::Hide() {
  calls_.push_back(name_ + ".Hide");
  panel_.SetActive(false);
}

void LobbyTest::StartWithFakes(std::string_view username) {
  game.Authenticate(username);
  game.Start(Scene::LOBBY);
  ZiboLobbyController& lobby = Lobby();
  int slot = static_cast<int>(Screen::TeamEditor);
  for (const std::string& name : Split(SCREEN_NAMES, ' ')) {
    Node& panel = lobby.windowLayer->AddChild("Fake" + name).Hidden();
    // The lobby's slots lead back to these objects, as `Fake` shows, and a deque keeps its
    // elements in place as it grows.
    lobby.screens.Attach(static_cast<Screen>(slot++), fakes_.emplace_back(name, panel, calls));
  }
  lobby.hooks = {};
  lobby.hooks.showEventMorph = {&lobby, [this] { calls.push_back("showEventMorph"); }};
  lobby.hooks.refreshMarketBuy = {&lobby, [this](bool open) { calls.push_back(open ? "buy(open)" : "buy(closed)"); }};
  lobby.hooks.showRaid = {&lobby, [this](const std::string& id) { calls.push_back("raid " + id); }};
  lobby.valorLeaderboardController = &valorBoard;
  lobby.hunterLeaderboardController = &hunterBoard;
}

void LobbyTest::SignInWithFakes(std::string_view username) {
  ZiboSessionHelper::SetLastCollectTimestamp(DateUtil::GetCurrentUnixTimestamp());
  StartWithFakes(username);
  game.RunUntilScene(Scene::LOBBY);
}

void LobbyTest::SetStageCleared(int stage) {
  ZiboSessionHelper::GetAccountStat()->latestStageCleared = stage;
  Lobby().DisplayButtonBasedOnStage();
}

void LobbyTest::SetFocus(bool focused) {
  game.platform.window.Push(FocusEvent{focused});
  game.Step();
}

void LobbyTest::DismissError(std::string_view message) {
  // A failure here leaves only this helper; the test that called it carries on.
  ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
  game.Settle();
  EXPECT_THAT(game.TextOf("ErrorPanel/Error_Message"), testing::HasSubstr(message));
  game.Press("ErrorPanel/Button_Ok");
  game.Settle();
}

}  // namespace wendle
