/*
 * Drives the part training screen against a simulated server, whose account record can be read
 * next to the client's cached session. A test that needs a different account changes it on the
 * server before Open, since sign-in is what brings creatures and wallet to the client.
 * Button_Train leads through the screen's checks, a question if gems must help out, and the
 * initiate-training request, whose reply updates the cached part and wallet. Tests hold, refuse,
 * drop or alter that reply to see that shards are paid once.
 */
#include "base/format.h"
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/training/part_select_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The adventurer's first creature has its parts at level 2; the next level needs 6000 exp, which is 3000 shards.
constexpr int SPEND_TO_LEVEL_3 = 3000;

class PartTraining : public GameTest {
 protected:
  void Open() {
    game.SignIn("adventurer");
    PressAndSettle("Button_Training");
    PressAndSettle("ButtonSkillTraining");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static PartSelectController& Screen() { return *Engine::Find<PartSelectController>(); }
  static Part& FirstPart() { return *ZiboSessionHelper::GetZiboList().front()->parts.front(); }
  static AccountWalletObj& Wallet() { return *ZiboSessionHelper::GetAccountWallet(); }
  bool Takes(std::string_view path) const { return game.Find(path).Get<FadeGroup>()->interactable; }
  // The server's own record. Wallet() is the client's copy, so comparing the two shows that both
  // sides booked the same charge.
  devserver::Account& Account() { return game.server.Account("adventurer"); }
};

TEST_F(PartTraining, OffersTheNextLevelsOfTheChosenPart) {
  Open();
  EXPECT_TRUE(game.IsShown("PartSelectPanel"));
  // The target starts one above the part's level, 2 + 1 = 3. Level 2 is already reached and takes
  // no press, and Minus has nowhere lower to go.
  EXPECT_EQ(Screen().SelectedTrainingTargetLevel(), 3);
  EXPECT_FALSE(Takes("ButtonLevel2"));
  EXPECT_TRUE(Takes("ButtonLevel3"));
  EXPECT_TRUE(game.IsShown("ButtonLevel3/Selected"));
  EXPECT_TRUE(game.IsShown("ButtonLevel10"));
  EXPECT_EQ(game.TextOf("ShardCount/Text_Cost"), FormatCountOf(25000, SPEND_TO_LEVEL_3));
  EXPECT_EQ(game.TextOf("Button_Train"), "TRAIN");
  EXPECT_FALSE(game.CanPress("Button_Minus"));
  game.Screenshot("part-training");
  game.Screenshot("part-training-large", {1920, 1080});

  // The quest guidance finds the horn, fifth of this creature's parts, and the train button.
  std::optional<Rect> horn, train;
  Engine::Find<ZiboLobbyController>()->hooks.guidanceHornPartTarget(horn);
  Engine::Find<ZiboLobbyController>()->hooks.guidanceTrainButtonTarget(train);
  ASSERT_TRUE(horn && train);
  // Part nodes count from 0, so the fifth part is Part_4. A hook without a target would have left
  // its optional empty.
  EXPECT_EQ(horn->Center(), game.Find("Part_4").WorldRect().Center());
  EXPECT_EQ(train->Center(), game.Find("Button_Train").WorldRect().Center());

  PressAndSettle("Button_Plus");
  EXPECT_EQ(Screen().SelectedTrainingTargetLevel(), 4);
  PressAndSettle("Part_3");
  EXPECT_EQ(Screen().SelectedTrainingTargetLevel(), 3);  // another part starts over
  PressAndSettle("Button_NextZibo");
  EXPECT_EQ(Screen().ZiboIndex(), 1);
  PressAndSettle("Button_PrevZibo");
  PressAndSettle("Button_PrevZibo");
  EXPECT_EQ(Screen().ZiboIndex(), static_cast<int>(ZiboSessionHelper::GetZiboList().size()) - 1);
}

// The row is laid out again only on the next frame, so the arrow must stand in its place in the frame of the choice.
TEST_F(PartTraining, TheLevelArrowStandsAfterThePartsLevelInTheFrameItIsChosen) {
  constexpr std::array LEVELS{2, 6, 3, 9, 10, 5};
  // Written to the server's account before sign-in. Every creature gets the same levels, so it
  // does not matter which one the screen opens on; at() throws if one has fewer parts than LEVELS.
  for (const Ref<Zibo>& zibo : Account().accountZibos) {
    for (std::size_t part = 0; part < LEVELS.size(); ++part) zibo->parts.at(part)->level = LEVELS[part];
  }
  Open();
  const auto standsAfter = [this] {
    const Node& arrow = game.Find("LevelFilter/Arrow");
    return arrow.Parent()->ChildAt(arrow.SiblingIndex() - 1).Name();
  };
  EXPECT_EQ(standsAfter(), "ButtonLevel2");
  // Right, left, right, to the end when the part is maxed and the arrow hidden, and back left.
  const struct {
    const char* part;
    const char* after;
  } cases[] = {{"Part_1", "ButtonLevel6"},
               {"Part_2", "ButtonLevel3"},
               {"Part_3", "ButtonLevel9"},
               {"Part_4", "ButtonLevel10"},
               {"Part_5", "ButtonLevel5"}};
  for (const auto& [part, after] : cases) {
    // Nothing settles between the press and the first check, as that would let the row be laid out
    // and hide an arrow that came late. The second check shows that the layout keeps the place.
    game.Press(part);
    EXPECT_EQ(standsAfter(), after) << part;
    game.Settle();
    EXPECT_EQ(standsAfter(), after) << part;
  }
}

TEST_F(PartTraining, TrainsWithShardsOnceThoughPressedTwice) {
  Open();
  // Holding the reply keeps the training under way, so that the dots and the refused second press
  // can be seen. It has to be released before Settle, or the results below would not have arrived.
  game.server.HoldReplies();
  game.Press("Button_Train");
  game.Step();
  EXPECT_EQ(game.TextOf("Button_Train"), "...");
  EXPECT_FALSE(game.TryPress("Button_Train"));
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("initiate-training"), 1);
  const Json sent = game.server.LastData("initiate-training");
  EXPECT_EQ(sent["shardAmount"].AsInt(), SPEND_TO_LEVEL_3);
  EXPECT_EQ(sent["gemAmount"].AsInt(), 0);
  EXPECT_EQ(FirstPart().level, 3);
  EXPECT_EQ(Wallet().shardAmount, 25000 - SPEND_TO_LEVEL_3);
  EXPECT_EQ(Wallet().shardAmount, Account().shardAmount);
  EXPECT_EQ(Screen().SelectedTrainingTargetLevel(), 4);
  EXPECT_EQ(game.TextOf("Button_Train"), "TRAIN");
}

TEST_F(PartTraining, TopsUpWithAGemAfterAsking) {
  // This is 500 short of the 3000 needed. One gem stands for 1000 shards, so all 2500 and 1 gem
  // are sent, and 2500 + 1000 - 3000 = 500 remain.
  Account().shardAmount = 2500;
  Open();
  const int gems = Wallet().gemAmount;
  PressAndSettle("Button_Train");
  EXPECT_TRUE(game.ShowsText("Exchange 1 Gem for Shards?"));
  EXPECT_EQ(game.server.Calls("initiate-training"), 0);
  PressAndSettle("Button_Yes");

  const Json sent = game.server.LastData("initiate-training");
  EXPECT_EQ(sent["shardAmount"].AsInt(), 2500);
  EXPECT_EQ(sent["gemAmount"].AsInt(), 1);
  EXPECT_EQ(Wallet().gemAmount, gems - 1);
  EXPECT_EQ(Wallet().shardAmount, 2500 + 1000 - SPEND_TO_LEVEL_3);
  EXPECT_EQ(Wallet().shardAmount, Account().shardAmount);
  EXPECT_EQ(FirstPart().level, 3);
}

TEST_F(PartTraining, SaysWhatIsMissingAndSendsNothing) {
  Account().shardAmount = 0;
  Account().gemAmount = 0;
  Open();
  EXPECT_FALSE(game.IsShown("GemCount"));
  EXPECT_FALSE(game.CanPress("Button_Train"));
  // Called directly, since the button cannot be pressed: the method has to make its own check and
  // not lean on the button's state.
  Screen().InitiateNextPartTraining();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Not Enough Shards"));
  EXPECT_THAT(game.TextOf("MessagePanel/Text_Message"), testing::EndsWith(" You have 0 Rainbow Gems."));
  PressAndSettle("MessagePanel/Button_Ok");

  // Level 8 waits for spirit grade 2.
  PressAndSettle("ButtonLevel8");
  // The wallet still holds 0 shards, so both conditions fail at once, and the grade is the one
  // that is named.
  EXPECT_EQ(game.TextOf("Button_Train"), "Require Spirit Grade 2");
  EXPECT_EQ(game.TextOf("Text_TopUp"), "Require Spirit Grade 2");
  Screen().InitiateNextPartTraining();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Spirit Grade Required"));
  EXPECT_EQ(game.server.Calls("initiate-training"), 0);
}

TEST_F(PartTraining, ARefusedTrainingLeavesTheCacheAsItWasAndOneWithoutItsRecordAsTheServerMadeIt) {
  Open();
  game.server.Refuse("initiate-training", "The trainer is out.");
  PressAndSettle("Button_Train");
  EXPECT_TRUE(game.ShowsText("The trainer is out."));
  EXPECT_EQ(FirstPart().level, 2);
  EXPECT_EQ(Wallet().shardAmount, 25000);
  EXPECT_FALSE(Screen().IsTrainingRequestActive());
  PressAndSettle("ErrorPanel/Button_Ok");

  // A refusal without words of its own is told as the training's failure.
  game.server.Heal();
  game.server.Refuse("initiate-training", "");
  PressAndSettle("Button_Train");
  EXPECT_EQ(game.TextOf("ErrorPanel/Error_Message"), "Training failed");
  EXPECT_EQ(Wallet().shardAmount, 25000);
  PressAndSettle("ErrorPanel/Button_Ok");

  // A yes without its record: the account, loaded again, says that the part was trained.
  game.server.Heal();
  // The server still trains and charges; just the record is cut from its answer. The wallet falls
  // by 3000 once although this is the third press, because the two refused ones cost nothing.
  game.server.Rewrite("initiate-training", [](Json& reply) { reply.Remove("data"); });
  PressAndSettle("Button_Train");
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  EXPECT_EQ(Wallet().shardAmount, 25000 - SPEND_TO_LEVEL_3);
  EXPECT_EQ(FirstPart().level, 3);
  EXPECT_FALSE(Screen().IsTrainingRequestActive());
}

// The training took place, but its answer never came: it is not sent again, so the shards are taken once.
TEST_F(PartTraining, ATrainingWhoseReplyIsLostIsPaidOnce) {
  Open();
  // The server does its work and only the answer is lost. Asking again for a lost page does no
  // harm, but a training sent again could charge twice.
  game.server.DropReply("initiate-training");
  PressAndSettle("Button_Train");
  // Gives a resend time to show up in the call count. The charge is then read from the server's
  // record, as no reply has told the client of it.
  game.Advance(10);
  EXPECT_EQ(game.server.Calls("initiate-training"), 1);
  EXPECT_EQ(Account().shardAmount, 25000 - SPEND_TO_LEVEL_3);
  EXPECT_FALSE(Screen().IsTrainingRequestActive());
}

TEST_F(PartTraining, TheDojoTrainingStartsFromTheCreatureAndPartOnShow) {
  game.SignIn("adventurer");
  struct Dojo : Tracked {
    int opened = 0;
  } dojo;
  // Stands in for the dojo screen and counts its openings. It is set after sign-in, when the
  // lobby's controller can be found, and before the press that calls it.
  Engine::Find<ZiboLobbyController>()->hooks.openDojoSelection = {&dojo, [&dojo] { ++dojo.opened; }};
  PressAndSettle("Button_Training");
  PressAndSettle("ButtonSkillTraining");
  PressAndSettle("Part_2");
  PressAndSettle("Button_DojoTraining");
  EXPECT_EQ(dojo.opened, 1);
  // The choice travels through the session: Part_2 is index 2 of the first creature's parts, and
  // no gym is set at this point.
  EXPECT_EQ(ZiboSessionHelper::GetTrainingPart(), ZiboSessionHelper::GetZiboList().front()->parts[2]);
  EXPECT_FALSE(ZiboSessionHelper::GetTrainingGym());
}

TEST_F(PartTraining, AMaxedPartShowsItsMorphAndOffersNoTraining) {
  game.SignIn("veteran");  // its first creature has its parts at the highest level, and a morph on its back
  PressAndSettle("Button_Training");
  PressAndSettle("ButtonSkillTraining");
  PressAndSettle("Part_2");
  EXPECT_FALSE(game.IsShown("Button_Train"));
  EXPECT_FALSE(game.IsShown("Required"));
  EXPECT_EQ(game.TextOf("SkillExpBar/Text_Exp"), "MAXED");
  PressAndSettle("EvoLevelMorphFilterSelect");
  EXPECT_EQ(Screen().EvoLevelIndex(), PartSelectController::MORPH_FILTER);
  EXPECT_EQ(game.TextOf("TargetSkillLevel/Text_Name"), "Grovewarden");
  game.Screenshot("part-training-morph");
  Screen().InitiateNextPartTraining();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("This training target is fully trained."));
  PressAndSettle("MessagePanel/Button_Ok");

  PressAndSettle("Part_0");  // no morph here: the filter falls back to the first stage
  EXPECT_EQ(Screen().EvoLevelIndex(), PartSelectController::STAGE_1_FILTER);
  EXPECT_FALSE(game.IsShown("EvoLevelMorphFilterSelect"));
}

TEST_F(PartTraining, WithoutCreaturesSaysSo) {
  Account().accountZibos.clear();
  Open();
  EXPECT_TRUE(game.ShowsText("No Zibos to train yet"));
  EXPECT_FALSE(game.IsShown("Button_Train"));
  game.Screenshot("part-training-empty");
}

}  // namespace
}  // namespace wendle
