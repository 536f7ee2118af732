// The calls for the daily blessing, the weekly freebies and the mailbox.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/progression/freebies.h"
#include "data/records/replies/account_replies.h"

namespace wendle {

struct GiftCalls {
  static void ReceiveBlessing(const std::string& accountWalletId, const Callback& callback);
  // With an empty session id it fails and calls back before it returns.
  static void GetEligibleFreebies(const std::string& sid, const Callback& callback);
  static void CollectMail(const std::string& accountWalletId, const std::string& accountMailId,
                          const Callback& callback);
  static void CollectAllMail(const std::string& accountWalletId, const Callback& callback);
  static void RemoveMail(const std::string& accountWalletId, const std::string& accountMailId,
                         const Callback& callback);

  Ref<ReceiveBlessingResponse> receiveBlessingResponse;
  Ref<WeeklyFreebieEligibilityResponse> weeklyFreebieEligibilityResponse;
  Ref<GenericItemResponse> collectMailResponse;
  Ref<GenericItemResponse> collectAllMailResponse;
  Ref<GenericResponse> removeMailResponse;
};

}  // namespace wendle
