/*
 * Plays a sixteen-team knockout through match results alone. The tests feed the winning side of
 * each match to UpdateMatchResult and then look at the rounds, the win counts and the champion.
 * The teams must be set before the first round is drawn, as the helper does.
 */
#include <gtest/gtest.h>

#include "data/records/team/competition.h"

namespace wendle {
namespace {

CompetitionObj Tournament() {
  std::vector<Ref<TeamObj>> teams(16);
  for (auto& team : teams) team = MakeRef<TeamObj>();
  CompetitionObj competition;
  competition.InitiateTeams(teams);
  competition.InitializeFirstRound();
  return competition;
}

// Sides swap after each match, so a result names a side and not a team. In the first pair 0, 1, 0
// is the same team winning three times. In the second, 0, 1, 1, 0, 1 gives two wins to drawn[2]
// and then three to drawn[3], who goes through.
TEST(Competition, APairPlaysOnAlternatingSidesUntilOneHasThreeWins) {
  auto competition = Tournament();
  const auto& drawn = competition.rounds[0].teamList;
  EXPECT_NE(drawn, competition.teamList);

  for (const int side : {0, 1, 0}) competition.UpdateMatchResult(side);
  for (const int side : {0, 1, 1, 0, 1}) competition.UpdateMatchResult(side);
  EXPECT_EQ(competition.rounds[1].teamList, (std::vector{drawn[0], drawn[3]}));
  EXPECT_EQ(competition.rounds[0].GetWins(drawn[2]), 2);
  EXPECT_EQ(competition.GetCurrentMatch()->player1, drawn[4]);
}

// If side 0 always wins, the two teams win in turn and each pair goes to five matches, 3 to 2 for
// the team that began on that side. The rounds have 8 + 4 + 2 + 1 = 15 pairs, so 75 matches. The
// cap of 100 keeps the loop finite if the competition fails to end.
TEST(Competition, EndsWithAChampionAfterFifteenPairs) {
  auto competition = Tournament();
  int matches = 0;
  for (; competition.GetCurrentMatch() && matches < 100; ++matches) competition.UpdateMatchResult(0);
  // A result after the end must change nothing, so the champion is still the first team drawn.
  competition.UpdateMatchResult(1);
  EXPECT_EQ(matches, 15 * 5);
  EXPECT_TRUE(competition.end);
  EXPECT_EQ(competition.championTeam, competition.rounds[0].teamList[0]);
}

}  // namespace
}  // namespace wendle
