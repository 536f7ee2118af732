/*
 * Builds the mailbox, quest, login, news, season and leaderboard controllers and hands them to the
 * lobby in one of three ways: under a Screen key, as a hook, or through a field of the lobby.
 * BuildLobbyScene calls it after the team, modes, forge and explore families, and that order
 * decides how the windows overlap.
 */
#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/boards/progress_boards.h"
#include "screens/progress/daily_login/daily_login_controller.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
#include "screens/progress/mailbox/mailbox_controller.h"
#include "screens/progress/news/notice_board_controller.h"
#include "screens/progress/quests/quest_controller.h"
#include "screens/progress/season/season_info_controller.h"
#include "screens/progress/season/season_reward_controller.h"

namespace wendle {

void AttachProgress(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Mailbox, BuildMailbox(lobby));
  lobby.screens.Attach(Screen::Quests, BuildQuestPanel(lobby));
  lobby.screens.Attach(Screen::DailyLogin, BuildDailyLogin(lobby));
  lobby.screens.Attach(Screen::News, BuildNoticeBoard(lobby));
  lobby.screens.Attach(Screen::GemQuests, BuildEventQuests(lobby));
  // The rewards screen is built from this controller as well, so it has to exist before that one.
  SeasonInfoController& seasonInfo = BuildSeasonInfo(lobby);
  lobby.screens.Attach(Screen::SeasonInfo, seasonInfo);
  lobby.screens.Attach(Screen::SeasonRewards, BuildSeasonRewards(lobby, seasonInfo));

  QuestGuidanceController& guidance = BuildQuestGuidance(lobby);
  // The owner comes first, so the hook does nothing once the controller is gone.
  lobby.hooks.startGuidance = {&guidance, [&guidance](const std::string& key) { guidance.StartGuidance(key); }};

  lobby.wildHuntLeaderboardController = &BuildWildHuntLeaderboard(lobby);
  lobby.wildExploreLeaderboardController = &BuildWildExploreLeaderboard(lobby);
  lobby.hunterLeaderboardController = &BuildHunterLeaderboard(lobby);
  lobby.valorLeaderboardController = &BuildValorLeaderboard(lobby);
}

}  // namespace wendle
