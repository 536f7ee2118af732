/*
 * Runs a knockout bracket as a queue of prepared matches. InitiateTeams resets everything and
 * InitializeFirstRound draws the bracket; after that the caller alternates between GetCurrentMatch
 * and UpdateMatchResult. Each decided pair sends its winner to the next round's team list, and the
 * last pair of a round starts that next round or ends the tournament.
 */
#include "data/records/team/competition.h"

#include <iterator>
#include <utility>

#include "base/random.h"

namespace wendle {
namespace {

// 2 * 3 - 1 = 5 matches are enough for one side to reach three wins, so a pair cannot run out of
// matches undecided.
constexpr int MATCHES_PER_PAIR = 2 * CompetitionObj::WINS_TO_ADVANCE - 1;

}  // namespace

std::optional<int> CompetitionRound::GetWins(const Ref<TeamObj>& team) const {
  const auto found = winsMap.find(team.Get());
  return found == winsMap.end() ? std::nullopt : std::optional(found->second);
}

void CompetitionObj::InitiateTeams(std::vector<Ref<TeamObj>> entrants) { *this = {.teamList = std::move(entrants)}; }

// Appends to the first round's list, so it needs the empty rounds that InitiateTeams leaves.
void CompetitionObj::InitializeFirstRound() {
  for (auto pool = teamList; !pool.empty();) {
    const auto drawn = pool.begin() + Chance::Game().Int(0, static_cast<int>(pool.size()));
    rounds[FIRST_ROUND].teamList.push_back(*drawn);
    pool.erase(drawn);
  }
  InitializeRound(FIRST_ROUND);
}

void CompetitionObj::InitializeRound(int number) {
  round = number;
  matchIndex = 0;
  auto& [teams, matches, wins] = rounds.at(round);
  for (std::size_t pair = 0; pair + 1 < teams.size(); pair += 2) {
    CompetitionMatchObj match{teams[pair], teams[pair + 1]};
    wins[match.player1.Get()] = wins[match.player2.Get()] = 0;
    for (int i = 0; i < MATCHES_PER_PAIR; ++i) {
      matches.push_back(MakeRef<CompetitionMatchObj>(match));
      // The sides alternate from match to match, which is why wins are counted by team and not by
      // side.
      std::swap(match.player1, match.player2);
    }
  }
}

Ref<CompetitionMatchObj> CompetitionObj::GetCurrentMatch() const {
  const auto& matches = rounds.at(round).matchList;
  return !end && matchIndex < std::ssize(matches) ? matches.at(matchIndex) : nullptr;
}

void CompetitionObj::UpdateMatchResult(int winner) {
  const auto match = GetCurrentMatch();
  if (!match) return;
  match->winner = winner;
  const auto team = winner == 0 ? match->player1 : match->player2;
  if (++rounds.at(round).winsMap[team.Get()] < WINS_TO_ADVANCE) {
    ++matchIndex;
    return;
  }

  if (round == FINAL_ROUND) {
    championTeam = team;
  } else {
    rounds.at(round + 1).teamList.push_back(team);
  }
  // Skips the matches the pair no longer needs: a third win at index 7 adds 5 - 2 = 3 and leads to
  // index 10.
  matchIndex += MATCHES_PER_PAIR - matchIndex % MATCHES_PER_PAIR;  // on to the next pair
  CheckNextRound();
}

void CompetitionObj::CheckNextRound() {
  if (matchIndex < std::ssize(rounds.at(round).matchList)) return;
  if (round == FINAL_ROUND) {
    end = true;
  } else {
    InitializeRound(round + 1);
  }
}

}  // namespace wendle
