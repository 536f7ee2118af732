/*
 * Checks that DataFolder::Save writes state.json only when the state differs from what was last
 * saved, and that its result tells whether it wrote. One filled state goes through a table of
 * small changes, each framed by a save that must do nothing and a save that must write. The
 * changes pile up on the same state, so a later entry starts from what the earlier ones left.
 */
#include "devserver/core/data_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "base/files.h"
#include "base/record_json.h"
#include "support/base/temporary_folder.h"

namespace wendle {
namespace {

using devserver::Account;
using devserver::Battle;
using devserver::State;

// A save that finds the state as it was last saved writes nothing; a change of any kind of value that the state holds
// is written, and what is written is the state itself.
TEST(DataFolder, SavesEveryChangeAndNothingElse) {
  const TemporaryFolder folder;
  devserver::DataFolder data(folder.Path());
  State state;
  const auto account = MakeRef<Account>();
  account->accountToken = "ab";
  account->launcherToken = "c";
  account->AccountStat = MakeRef<AccountStatObj>();
  account->battle = MakeRef<Battle>();
  // The outcome is filled from the start so that later entries can change the type of its value
  // and then its key.
  account->battle->outcome = Json::Object({{"won", 1}});
  state.accounts.push_back(account);
  state.sessions.push_back(MakeRef<devserver::GameSession>());
  ASSERT_TRUE(data.Save(state));

  // The order matters: the flag needs the session that a later entry clears, and the entries that
  // use the battle come before it is set to null.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a number of the state", [&] { ++state.lastId; }},
      {"a flag deep in a record", [&] { state.sessions[0]->replaced = true; }},
      {"a fraction", [&] { account->AccountStat->shardMultiplier = 1.5F; }},
      {"a letter that moves to the next text",
       [&] {
         // "ab" and "c" become "a" and "bc". Joined, both read "abc", so a comparison that ignores
         // where one text ends would miss the change.
         account->accountToken = "a";
         account->launcherToken = "bc";
       }},
      {"a kind", [&] { account->battle->type = BattleType::Arena; }},
      {"a number of a kept reply that becomes a text",
       [&] {
         // The digit stays the same and only its type changes, from 1 to "1".
         account->battle->outcome = Json::Object({{"won", "1"}});
       }},
      {"a key of a kept reply",
       [&] {
         account->battle->outcome = Json::Object({{"wan", "1"}});
       }},
      {"an empty text added to a list", [&] { account->gemQuestsClaimed.emplace_back(); }},
      {"an entry that leaves a list", [&] { state.sessions.clear(); }},
      {"a record that goes", [&] { account->battle = nullptr; }},
      {"an empty record where none was", [&] { account->battle = MakeRef<Battle>(); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Also shows that the save of the entry before took in its whole change.
    EXPECT_FALSE(data.Save(state));
    change();
    EXPECT_TRUE(data.Save(state));
    // The expected text needs the same omitAbsent option as the file, or absent values would make
    // the two differ.
    EXPECT_EQ(ReadFile(folder / "state.json"), WriteRecord(state, {.omitAbsent = true}));
  }
}

}  // namespace
}  // namespace wendle
