#include "login/web/pending_auth.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace wendle {
namespace {

constexpr const char* STATE_KEY = "Wendle.PendingAuth.State";
constexpr const char* REDIRECT_KEY = "Wendle.PendingAuth.Redirect";
constexpr const char* CREATED_AT_KEY = "Wendle.PendingAuth.CreatedAt";

// The time is stored in ticks of 100 ns since the year 1.
constexpr std::int64_t TICKS_PER_MS = 10'000;
constexpr std::int64_t TICKS_AT_UNIX_EPOCH = 621'355'968'000'000'000;
constexpr std::int64_t TTL_TICKS = TICKS_PER_MS * 1000 * PendingAuth::TTL_SECONDS;

std::int64_t NowInTicks() { return TICKS_AT_UNIX_EPOCH + Clock::Instance().NowMs() * TICKS_PER_MS; }

// The clock may have been put back a little, but a date far ahead would keep the sign-in open for good.
bool IsRecent(std::optional<std::int64_t> ticks) {
  const std::int64_t now = NowInTicks();
  return ticks && *ticks >= now - TTL_TICKS && *ticks <= now + TTL_TICKS;
}

}  // namespace

std::optional<PendingAuth> PendingAuth::Restore() {
  const Preferences& preferences = Platform::Instance().preferences;
  PendingAuth stored{preferences.GetString(STATE_KEY), preferences.GetString(REDIRECT_KEY)};
  if (stored.state.empty()) return std::nullopt;
  if (IsRecent(ParseInt64(preferences.GetString(CREATED_AT_KEY)))) return stored;
  DeleteStored();
  return std::nullopt;
}

void PendingAuth::DeleteStored() {
  Preferences& preferences = Platform::Instance().preferences;
  for (const char* key : {STATE_KEY, REDIRECT_KEY, CREATED_AT_KEY}) preferences.DeleteKey(key);
  preferences.Save();
}

void PendingAuth::Store() const {
  if (state.empty()) return;
  Preferences& preferences = Platform::Instance().preferences;
  preferences.SetString(STATE_KEY, state);
  preferences.SetString(REDIRECT_KEY, redirectUri);
  preferences.SetString(CREATED_AT_KEY, std::to_string(NowInTicks()));
  preferences.Save();
}

}  // namespace wendle
