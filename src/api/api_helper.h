// The client of the game server.
#pragma once

#include <string>

#include "api/api_settings.h"
#include "api/core/endpoints/account_calls.h"
#include "api/core/endpoints/battle_calls.h"
#include "api/core/endpoints/boss_raid_calls.h"
#include "api/core/endpoints/creature_calls.h"
#include "api/core/endpoints/dojo_calls.h"
#include "api/core/endpoints/team_calls.h"
#include "api/core/sign_in/sign_in_calls.h"
#include "api/core/sign_in/web_session_calls.h"
#include "api/features/explore_calls.h"
#include "api/features/gift_calls.h"
#include "api/features/item_calls.h"
#include "api/features/leaderboard_calls.h"
#include "api/features/market_calls.h"
#include "api/features/quest_calls.h"
#include "api/features/spirit_calls.h"
#include "base/service.h"
#include "engine/routines/routine.h"

namespace wendle {

class IBossRaidApi;

// Each base declares one family of calls and the fields in which their replies are kept. A call returns at once, runs
// to its end even when its screen is gone, and calls back exactly once. The callback then reads the field, which is
// absent when the server answered with nothing, and has result code "1" when no answer could be had.
class APIHelper : public Service<APIHelper>,
                  public Tracked,
                  public AccountCalls,
                  public SignInCalls,
                  public WebSessionCalls,
                  public BattleCalls,
                  public DojoCalls,
                  public TeamCalls,
                  public CreatureCalls,
                  public BossRaidCalls,
                  public ItemCalls,
                  public SpiritCalls,
                  public MarketCalls,
                  public LeaderboardCalls,
                  public ExploreCalls,
                  public QuestCalls,
                  public GiftCalls {
 public:
  // Needs the platform, and must be destroyed before the engine and the session.
  explicit APIHelper(ApiSettings settings);

  static const ApiSettings& Settings() { return Instance().settings_; }

  // The server is chosen anew for every request. The addresses are empty while none is configured.
  static bool IsUsingLocalhostEndpoint();
  static bool IsUsingHttpsEndpoint() { return !IsUsingLocalhostEndpoint(); }
  static std::string GetBaseHostName();
  static std::string GetBaseGameServicesUrl();
  static std::string GetBaseResourceUrl();
  static std::string GetTrackingUrl();
  static std::string GetCreatureQueryUrl();
  static std::string GetSiteUrl();

  // One try. The callback receives the resource path under which the picture can now be drawn, or "" when it failed.
  static void DownloadImage(const std::string& resourceName, const CallbackOf<const std::string&>& callback);

  // For the calls themselves.
  static bool IsApiDebugLogEnabled() { return Instance().apiDebugLogEnabled_; }
  static void StartRoutine(Routine routine);

 private:
  friend struct BossRaidApiProvider;

  ApiSettings settings_;
  bool apiDebugLogEnabled_;
  IBossRaidApi* bossRaidApiForTests_ = nullptr;
  RoutineScope routines_;
};

}  // namespace wendle
