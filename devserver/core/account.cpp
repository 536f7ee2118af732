/*
 * Answers which creatures an account has and whether a team of them can fight.
 */
#include "devserver/core/account.h"

#include <utility>

namespace wendle::devserver {

std::vector<Ref<Zibo>> Account::AllZibos() const {
  std::vector<Ref<Zibo>> all = accountZibos;
  all.insert(all.end(), reserveZibos.begin(), reserveZibos.end());
  return all;
}

std::vector<Ref<Zibo>> Account::ZibosOf(std::string_view ziboIds) const {
  std::vector<Ref<Zibo>> zibos;
  // An id that no enlisted creature has, such as one in reserve, is left out, and the shorter list
  // makes CanFight say no.
  for (const std::string& ziboId : TeamSlots::Split(ziboIds)) {
    if (auto zibo = FindById(accountZibos, ziboId)) zibos.push_back(std::move(zibo));
  }
  return zibos;
}

bool Account::CanFight(const Ref<TeamSetupObj>& team) const {
  return team && ZibosOf(team->ziboIds).size() == TeamSlots::COUNT;
}

}  // namespace wendle::devserver
