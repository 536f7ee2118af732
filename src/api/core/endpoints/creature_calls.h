// The calls that look up and enlist creatures, and the creature lists kept for a battle.
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/requests/team_requests.h"

namespace wendle {

struct CreatureCalls {
  static void GetZiboDetail(const std::string& ziboId, const Callback& callback);
  // One page; an empty class or part means all.
  static void GetZiboBriefList(const std::string& accountWalletId, int from, int size, const std::string& ziboClass,
                               const std::string& ziboPart, bool isDelegated, const Callback& callback);
  // The enlisted creatures, without and with the starters.
  static void GetEnlistedZiboList(const std::string& accountWalletId, const Callback& callback);
  static void GetZiboListService(const std::string& accountWalletId, const Callback& callback);
  static void UpdateEnlistZibo(const UpdateEnlistZiboRequest& request, const Callback& callback);

  // Attaches the catalogue's entries to the creatures and keeps them as `fullZiboList`.
  static std::vector<Ref<Zibo>> GetZiboListFromAccount(const std::vector<Ref<Zibo>>& rawZiboList);
  // The same for the creatures of the last account reply; none when there is no such reply.
  static std::vector<Ref<Zibo>> GetZiboList();
  static void SetZiboList(const std::vector<Ref<Zibo>>& ziboList);
  static void SetMonsterResponse(const std::string& response);
  // Reads the text given to `SetMonsterResponse`, and throws when that is not JSON.
  static std::vector<Ref<Zibo>> GetMonsterList();

  Ref<GetZiboDetailResponse> getZiboDetailResponse;
  Ref<GetZiboListResponse> getZiboBriefListResponse;
  Ref<GetZiboListResponse> getEnlistedZiboListResponse;
  Ref<GetZiboListResponse> getZiboListResponse;
  Ref<GenericResponse> updateEnlistZiboResponse;

  std::vector<Ref<Zibo>> fullZiboList;
  std::vector<Ref<Zibo>> fullMonsterList;
  std::vector<Ref<Zibo>> currZiboList;
  std::string monsterResponseString;
};

}  // namespace wendle
