/*
 * Writes the running holdings as one text and gives an action plan the ways to read it: from the
 * session cache, or from the server's reply.
 */
#include "screens/modes/dojo/dojo_earnings.h"

#include "api/api_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

std::string HeldDojos() {
  std::string held;
  for (const Ref<GymOwnerSessionObj>& session : ZiboSessionHelper::GetGymOwnerSessionList()) {
    // An end date above 0 marks a holding that is over. Running ids a and b give "a;b;".
    if (session && session->endDate <= 0) held += session->id + ";";
  }
  return held;
}

}  // namespace

ActionPlan::ShownList HeldDojosShown(const Tracked& owner) {
  return {.name = "dojos held",
          .held = HeldDojos,
          .load =
              [&owner](const Callback& done) {
                APIHelper::GetGymOwnerSessionsService(ZiboSessionHelper::GetAccountWalletId(), {&owner, done});
              },
          .loaded = []() -> std::optional<std::string> {
            const Ref<GetGymOwnerSessionsResponse>& reply = APIHelper::Instance().getGymOwnerSessionsResponse;
            // No value means the load failed, and the cache stays as it was; an empty text means
            // that no dojo is held.
            if (!reply || !reply->IsSuccess()) return std::nullopt;
            // Must come first, as HeldDojos reads the cache.
            ZiboSessionHelper::SetGymOwnerSessionList(reply->GetGymOwnerSessionList());
            return HeldDojos();
          }};
}

}  // namespace wendle
