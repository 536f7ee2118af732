// A player of long standing holds tens of thousands of items, and signs in with all of them.
#include <set>

#include "session/items/item_cache.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

constexpr std::size_t ITEMS = 50'000;

class LargeAccount : public GameTest {};

// The veteran's mix of stacks and equipment over and over, each under an id of its own: the sign-in and the full
// account each carry every one of them.
TEST_F(LargeAccount, SignsInWithEveryOneOfFiftyThousandItems) {
  std::set<std::string> served;
  for (const auto& item : game.server.Account("veteran").accountItems) served.insert(item->id);
  for (std::string& id : game.server.GiveItems("veteran", ITEMS)) served.insert(std::move(id));
  game.SignIn("veteran");
  ASSERT_EQ(Engine::SceneName(), Scene::LOBBY);
  std::set<std::string> held;
  for (const auto& item : ItemCache::GetAccountItemsList()) held.insert(item->id);
  EXPECT_EQ(held, served);
  EXPECT_EQ(held.size(), ITEMS);
}

}  // namespace
}  // namespace wendle
