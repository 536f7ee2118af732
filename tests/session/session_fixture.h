// A session over in-memory stores and the development catalogue.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_wallet.h"
#include "data/records/team/team_setup.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/data/development_catalogue.h"
#include "support/platform/fake_platform.h"

namespace wendle {

using Cache = ZiboSessionHelper;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests reach the session through static calls, so the fixture keeps one alive for as long as the
// test runs. Its stores belong to `platform`, which a restart leaves untouched.
class SessionFixture : public testing::Test {
 protected:
  // The body runs after all members are initialised, so the stores and the catalogue are there
  // before the first session is made.
  SessionFixture() { Restart(); }

  // A new run on the same device.
  void Restart() { session.emplace(platform.preferences, platform.protectedStorage); }

  // The wallet returned is the one handed to the cache, so a test can prepare or inspect the
  // account's state through it.
  static Ref<AccountWalletObj> SignIn(const std::string& username) {
    const auto wallet = LoadAccount(username);
    Cache::SetFullAccount(wallet);
    return wallet;
  }

  // The grade is no field of the stack: it is held as the factor of a metadata entry named
  // "Grade".
  static Ref<AccountItemObj> Stack(std::string id, std::string itemBaseId, int quantity = 1, float grade = 0) {
    const auto stack =
        MakeRef<AccountItemObj>(AccountItemObj{.id = id, .quantity = quantity, .itemBaseID = itemBaseId});
    stack->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
    stack->ItemMetadatas->items = {
        MakeRef<AccountItemMetadataObj>(AccountItemMetadataObj{.name = "Grade", .factor = grade})};
    return stack;
  }

  static Ref<TeamSetupObj> Team(TeamSetupObj team) { return MakeRef<TeamSetupObj>(std::move(team)); }

  // The ids of records, or of the stacks behind pieces of equipment; "-" for an absent one.
  template <class T>
  static std::vector<std::string> Ids(const std::vector<Ref<T>>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) {
      // Decided at compile time: a record type without an `id` member is taken for equipment,
      // which is known by its stack.
      if constexpr (requires { record->id; }) {
        ids.push_back(record ? record->id : "-");
      } else {
        ids.push_back(record ? record->accountItemObj->id : "-");
      }
    }
    return ids;
  }

  FakePlatform platform;
  DevelopmentCatalogue catalogue;
  // Optional so that Restart can replace it: emplace destroys the old session before it constructs
  // the new one. Declared after the stores, it is also destroyed before them.
  std::optional<ZiboSessionHelper> session;
};

}  // namespace wendle
