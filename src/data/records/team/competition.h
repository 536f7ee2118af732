// A knockout tournament of sixteen teams, each pairing played as the best of five.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "data/records/team/team.h"

namespace wendle {

struct CompetitionMatchObj {
  static constexpr int NOT_PLAYED = -1;

  Ref<TeamObj> player1;
  Ref<TeamObj> player2;
  int winner = NOT_PLAYED;  // 0 when `player1` won
};

struct CompetitionRound {
  std::vector<Ref<TeamObj>> teamList;  // in bracket order
  std::vector<Ref<CompetitionMatchObj>> matchList;
  std::map<const TeamObj*, int> winsMap;  // filled when the round begins

  // Nothing before the round has begun, or for a team that is not in it.
  std::optional<int> GetWins(const Ref<TeamObj>& team) const;
};

struct CompetitionObj {
  static constexpr int FIRST_ROUND = 0, SECOND_ROUND = 1, THIRD_ROUND = 2, FINAL_ROUND = 3;
  static constexpr int WINS_TO_ADVANCE = 3;

  std::vector<Ref<TeamObj>> teamList;
  std::array<CompetitionRound, FINAL_ROUND + 1> rounds;
  Ref<TeamObj> championTeam;
  int round = FIRST_ROUND;
  int matchIndex = 0;
  bool end = false;

  void InitiateTeams(std::vector<Ref<TeamObj>> entrants);
  // Draws the entrants in random order. The later rounds begin by themselves.
  void InitializeFirstRound();
  Ref<CompetitionMatchObj> GetCurrentMatch() const;
  // `winner` names a side of the current match: 0 for `player1`, anything else for `player2`.
  void UpdateMatchResult(int winner);

 private:
  void InitializeRound(int number);
  void CheckNextRound();
};

}  // namespace wendle
