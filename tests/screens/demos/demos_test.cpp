/*
 * Drives the demo scenes through their buttons, keys and text fields, then judges them by the
 * nodes shown, the motions playing, the lines logged and the calls that reached the test server.
 * The playground tests mix creatures from built-in combos or from a fetched id, and the mini game
 * test flies the bird until it is lost. Replies arrive only as the game runs on, so a fetch is
 * followed by Settle or RunUntilShown before its result is read.
 */
#include <set>

#include "engine/skeleton/rig_atlas.h"
#include "engine/skeleton/world_rig_view.h"
#include "engine/ui/slider.h"
#include "screens/demos/demo_scenes.h"
#include "screens/demos/playground/creature_query.h"
#include "screens/demos/playground/zibo_mixer_playground.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// Reads the first skin only, and std::get throws if an attachment is anything but a PictureQuad. A
// picture used in several slots counts once.
std::set<std::string> PicturesOf(const Rig& rig) {
  std::set<std::string> pictures;
  for (const auto& slot : rig.skins.front().slots) {
    for (const auto& entry : slot) pictures.insert(std::get<PictureQuad>(entry.attachment).region->name);
  }
  return pictures;
}

class Demos : public GameTest {
 protected:
  // Track 0 must have a motion playing, since its entry is dereferenced unchecked.
  std::string Playing(std::string_view path) { return game.Find<RigView>(path).Player().On(0)->motion->name; }
};

TEST_F(Demos, TheMenuLeadsToBothScenesAndBack) {
  game.Start(DemoScene::MENU);
  game.Screenshot("demo-menu");
  for (const auto& [button, scene] :
       {std::pair("Button_Playground", DemoScene::PLAYGROUND), {"Button_MiniGame", DemoScene::MINI_GAME}}) {
    game.Press(button);
    game.RunUntilScene(scene);
    game.Press("Button_Back");
    game.RunUntilScene(DemoScene::MENU);
  }
}

TEST_F(Demos, ThePlaygroundShowsItsCombosInAnyAnimationAndAccessorySet) {
  game.Start(DemoScene::PLAYGROUND);
  game.Step();
  game.Screenshot("demo-playground");
  EXPECT_TRUE(game.IsShown("DemoZibo/Neck-neck1a"));
  // The digit picks the combo by position: 8 gives the eighth letter, neck1h. 0 takes the
  // accessories off.
  game.PressKey(Key::Digit8);
  EXPECT_TRUE(game.IsShown("DemoZibo/Neck-neck1h"));
  game.PressKey(Key::Digit0);
  EXPECT_EQ(game.Find("DemoZibo/accessory").ChildCount(), 0);

  const std::string first = game.TextOf("Dropdown_Animation");
  game.Press("Button_Left");
  EXPECT_NE(game.TextOf("Dropdown_Animation"), first);
  EXPECT_EQ(Playing("DemoZibo"), game.TextOf("Dropdown_Animation"));
  game.Press("Button_Right");
  EXPECT_EQ(Playing("DemoZibo"), first);
}

TEST_F(Demos, ThePlaygroundFetchesOneCreatureAtATime) {
  const auto zibo = game.server.Account("veteran").AllZibos().front();
  game.Start(DemoScene::PLAYGROUND);
  game.Press("Toggle_ById");
  game.Press("Button_Mix");
  EXPECT_EQ(game.server.Calls("/graphql"), 0) << "no id was typed";

  game.Press("Toggle_CustomLevel");
  game.Press("Toggle_Horn");
  game.Type("Input_Id", zibo->id);
  // Holding the replies keeps the first fetch under way during the second press, which must then
  // neither send a call nor add a creature.
  game.server.HoldReplies();
  game.Press("Button_Mix");
  game.Press("Button_Mix");
  game.server.Release();
  game.RunUntilShown("Interface/DemoZibo");
  EXPECT_EQ(game.server.Calls("/graphql"), 1);
  EXPECT_EQ(game.FindAll("DemoZibo").size(), 1U);
  EXPECT_EQ(CountLogged("horn.stage=1") + CountLogged("tail.stage=0"), 2);
  game.Screenshot("demo-playground-fetched");

  game.server.Disconnect("/graphql", 1);
  game.Press("Button_Mix");
  game.Settle();
  EXPECT_TRUE(game.ShowsText("did not answer"));
  game.Type("Input_Id", "999999999");
  game.Press("Button_Mix");
  game.Settle();
  EXPECT_EQ(CountLogged("[999999999] genes not found!!!"), 1);
  // The failed fetch leaves no creature on show, not even the one fetched earlier. Leaving the id
  // mode brings one back, under World instead of Interface.
  EXPECT_FALSE(game.IsShown("DemoZibo"));
  game.Press("Toggle_All");
  EXPECT_TRUE(game.IsShown("World/DemoZibo"));
}

TEST_F(Demos, EverySkinOfTheSliderLooksDifferentAndWithoutTheFallbackPartsGoMissing) {
  game.Start(DemoScene::PLAYGROUND);
  game.Press("Toggle_ById");
  game.Type("Input_Id", game.server.Account("veteran").AllZibos().front()->id);
  // The rig belongs to the view, so each caller uses the reference at once and keeps none across
  // the next press.
  const auto mix = [&]() -> const Rig& {
    game.Press("Button_Mix");
    game.Settle();
    return *game.Find<RigView>("Interface/DemoZibo").GetRig();
  };

  std::set<std::set<std::string>> looks;
  for (std::size_t skin = 0; skin < ZiboMixerPlayground::SKIN_NAMES.size(); ++skin) {
    game.Find<Slider>("Slider_Skin").SetValue(static_cast<float>(skin));
    // insert reports false when an earlier skin gave the very same set of pictures, so each skin
    // must differ from all before it.
    EXPECT_TRUE(looks.insert(PicturesOf(mix())).second) << ZiboMixerPlayground::SKIN_NAMES[skin];
  }
  EXPECT_TRUE(mix().FindSlot("tail"));
  game.Press("Toggle_Fallback");
  EXPECT_FALSE(mix().FindSlot("tail"));
}

TEST(CreatureQuery, TakesOnlyDigitsForAnId) {
  EXPECT_EQ(MakeCreatureQuery("", "12")->body,
            R"({"query":"{ zibo (ziboId: \"12\") { id, genes, newGenes, hasMysticSuit, equipment { attributes }}}"})");
  // The id stands between quotes inside the query, where a quote of its own would end the string
  // early. Anything but digits, even a sign or a leading space, yields no query.
  for (const char* id : {"", "1\") { secret", "-1", " 1"}) EXPECT_FALSE(MakeCreatureQuery("", id)) << id;
}

TEST_F(Demos, TheBirdFlapsPastTheTimeItWouldFallAndStartsAgainOnContact) {
  game.Start(DemoScene::MINI_GAME);
  const Handle<Node> bird = game.Find("Bird");
  game.PressKey(Key::A);
  EXPECT_EQ(Playing("Bird"), "attack/melee/tail-roll");
  // Six flaps, each followed by 0.77 of game time, keep the bird up for 4.62 in all.
  for (int flap = 0; flap < 6; ++flap) {
    game.PressKey(Key::Space);
    EXPECT_EQ(Playing("Bird"), "action/move-forward");
    game.Advance(0.77F);
  }
  ASSERT_TRUE(bird);
  EXPECT_EQ(game.FindAll("Obstacle").size(), 3U);
  game.Screenshot("demo-mini-game");

  // With no more flaps the bird is lost, and its handle turns false once the node is gone.
  game.RunUntil([&] { return !bird; }, 2);
  game.Step();
  EXPECT_TRUE(game.IsShown("Text_Hint"));
  EXPECT_FALSE(game.IsShown("Obstacle"));
}

}  // namespace
}  // namespace wendle
