/*
 * Tells whether a battle start went through by loading the account before and after it and
 * comparing the parts that such a start touches. `hold` yields the first state as a text, which
 * the caller keeps and gives back to `settle` for the comparison. Both go through LoadSpent, so
 * the two texts cover the same scope as long as `spends` is the same.
 */
#include "app/battle_start_check.h"

#include <string>
#include <utility>

#include "lobby/account/account_sync.h"
#include "lobby/actions/battle_starts.h"
#include "lobby/requests/touched_state.h"

namespace wendle {
namespace {

// The same parts that a start from the lobby declares.
LobbyUiScope ScopeOf(StartSpends spends) {
  return spends == StartSpends::Badges ? BattleStarts::BADGED_START : BattleStarts::STORY_START;
}

// Empty when the account could not be loaded.
void LoadSpent(const Tracked& owner, StartSpends spends, StartCheck::Held held) {
  AccountSync::RequestFullAccount({&owner, [spends, held = std::move(held)] {
                                     const Ref<AccountWalletObj> account = AccountSync::LastFullAccount();
                                     held(account ? TouchedState(*account, ScopeOf(spends)) : std::string());
                                   }});
}

}  // namespace

StartCheck LobbyStartCheck() {
  return {.hold = LoadSpent,
          .settle = [](const Tracked& owner, StartSpends spends, std::string before, StartCheck::Made made) {
            LoadSpent(owner, spends, [before = std::move(before), made = std::move(made)](std::string after) {
              // An empty text means that the second load failed, so the answer stays unknown
              // (nullopt) rather than false.
              after.empty() ? made(std::nullopt) : made(after != before);
            });
          }};
}

}  // namespace wendle
