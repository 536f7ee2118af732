/*
 * Plays the lab scene through the whole game: a test presses buttons by node path, lets the game
 * settle, then compares the text on show, the controllers' state and the requests the server
 * counted. The way in leads from the lobby to the skill index, which lies over the lab's home, so
 * the look-up and enlisting tests close it first. Edits to the enlisted list live in
 * ZiboSessionHelper, not in the panel. A server fault has to be set before the press that sends
 * the request.
 */
#include "api/api_helper.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "screens/team/enlist/enlist_zibo_controller.h"
#include "screens/team/lab/zibo_craft_details_controller.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "screens/team/skill_index/skill_index_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Lab : public GameTest {
 protected:
  // Waits for the scene before settling, because the press only starts the change. ASSERT_TRUE
  // returns from the function it stands in, so this has to be a void helper.
  void Enter(std::string_view username = "veteran") {
    game.SignIn(username);
    game.Press("Button_SkillIndex");
    ASSERT_TRUE(game.RunUntilScene(LabScene::NAME));
    game.Settle();
  }

  // The lobby's button opens the skill index; the rest of the lab lies behind it.
  void EnterHome() {
    Enter();
    PressAndSettle("SkillIndexPanel/Button_Close");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Looked up anew on each call, so no pointer is kept across a scene change. The result is
  // dereferenced at once, so the lab must be open before these are used.
  static SkillIndexController& Index() { return *Engine::Find<SkillIndexController>(); }
  static ZiboCraftDetailsController& Preview() { return *Engine::Find<ZiboCraftDetailsController>(); }
  static EnlistZiboController& Enlist() { return *Engine::Find<EnlistZiboController>(); }
};

TEST_F(Lab, OpensFromTheLobbyOnTheSkillIndexAndLeadsBack) {
  Enter();
  EXPECT_TRUE(game.IsShown("SkillIndexPanel"));
  EXPECT_EQ(game.server.Calls("get-all"), 1);  // the lobby's download serves the lab too
  PressAndSettle("SkillIndexPanel/Button_Close");
  EXPECT_FALSE(game.IsShown("SkillIndexPanel"));
  ASSERT_TRUE(game.CanPress("Button_SkillIndex"));
  game.Screenshot("lab-home");
  game.Screenshot("lab-home-large", {1920, 1080});
  game.Press("Button_Lobby");
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

TEST_F(Lab, DownloadsACatalogueNewerThanItsOwn) {
  game.SignIn("veteran");
  // Version 0 makes the loaded catalogue older than the client's, so the lobby's download no
  // longer serves: get-all goes from 1 call to 2, and the loaded version then catches up.
  ZiboSessionHelper::SetBaseLoadedVersion(0);
  game.Press("Button_SkillIndex");
  ASSERT_TRUE(game.RunUntilScene(LabScene::NAME));
  EXPECT_EQ(game.server.Calls("get-all"), 2);
  EXPECT_EQ(ZiboSessionHelper::GetBaseLoadedVersion(), ZiboSessionHelper::GetClientBaseVersion());
  EXPECT_FALSE(Index().FilteredSkills().empty());
}

// The panel names the game's data, not the account, as what could not be loaded, and its reload brings it.
TEST_F(Lab, ACatalogueThatDoesNotComeSaysSoAndIsReloaded) {
  game.SignIn("veteran");
  ZiboSessionHelper::SetBaseLoadedVersion(0);
  game.server.Disconnect("get-all");
  game.Press("Button_SkillIndex");
  ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("ErrorPanel"); }));
  EXPECT_TRUE(game.ShowsText("The game's data could not be loaded. Check your connection and try again."));
  game.server.Heal();
  game.Press("Button_Reload");
  EXPECT_TRUE(game.RunUntilScene(LabScene::NAME));
  EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("LabHome"); }));
}

TEST_F(Lab, OpensOnlyWebAddresses) {
  // The last two have no address behind them: an empty string, and the bare word https without a
  // separator.
  for (const char* refused : {"tavrin://pay?to=me", "file:///etc/passwd", "javascript:alert(1)", "", "https"})
    EXPECT_FALSE(ZiboCraftLabController::OpenUrl(refused)) << refused;
  // The scheme is matched without regard to case and the address is passed on as given. The
  // opener's single entry also shows that no refused address reached it.
  EXPECT_TRUE(ZiboCraftLabController::OpenUrl("HTTPS://wendle.test/zibo/7"));
  EXPECT_THAT(game.platform.addressOpener.opened, testing::ElementsAre("HTTPS://wendle.test/zibo/7"));
}

TEST_F(Lab, StartedAloneItGoesToSignIn) {
  game.Start(LabScene::NAME);
  EXPECT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
}

TEST_F(Lab, AFailedSettingsReadOffersAReload) {
  game.SignIn("veteran");
  game.server.Refuse("list-settings", "The lab is closed.");
  game.Press("Button_SkillIndex");
  ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("ErrorPanel"); }));
  EXPECT_TRUE(game.ShowsText("The lab is closed."));
  EXPECT_FALSE(game.IsShown("ErrorPanel/Button_Ok"));
  game.Advance(2);
  game.Screenshot("lab-error");
  game.server.Heal();
  game.Press("Button_Reload");
  EXPECT_TRUE(game.RunUntilScene(LabScene::NAME));
  EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("LabHome"); }));
  EXPECT_TRUE(game.IsShown("SkillIndexPanel"));  // the skill index button's errand outlives the reload
}

TEST_F(Lab, TheSkillIndexFiltersAndPages) {
  Enter();
  const int all = static_cast<int>(Index().FilteredSkills().size());
  // With only 2 skills, index 1 would be both the second and the last, and the step back below
  // could not be told from a step forward.
  ASSERT_GT(all, 2);
  EXPECT_EQ(game.TextOf("Text_Count"), "[1/" + std::to_string(all) + "]");
  game.Screenshot("skill-index");
  game.Screenshot("skill-index-large", {1920, 1080});

  PressAndSettle("Button_PrevPart");
  EXPECT_EQ(Index().ViewPartIndex(), all - 1);
  PressAndSettle("Button_NextPart");
  EXPECT_EQ(Index().ViewPartIndex(), 0);

  // Makes sure that the catalogue has a Chimera part at all; otherwise the loop below would hold
  // without anything having been left out.
  ASSERT_EQ(ZiboDatabaseHelper::GetPartBase("mouth-chimera-maw").OrEmpty().specialType, "Chimera");
  for (const auto& skill : Index().FilteredSkills()) EXPECT_NE(skill->partBase->specialType, "Chimera");
  // Stage 1 and stage 2 of each part come one after the other.
  const auto& first = *Index().FilteredSkills()[0];
  const auto& second = *Index().FilteredSkills()[1];
  EXPECT_EQ(second.partBase->partId, first.partBase->partId + "-2");

  PressAndSettle("StageFilter/Button_Next");
  EXPECT_LT(Index().FilteredSkills().size(), static_cast<std::size_t>(all));
  PressAndSettle("ButtonLevel5");
  EXPECT_EQ(game.TextOf("SkillIndexNode/Text_Level"), "Lv 5");

  game.Type("Input_SkillName", "DEW");
  game.PressKey(Key::Enter);
  game.Settle();
  for (const auto& skill : Index().FilteredSkills()) EXPECT_THAT(skill->partBase->partName, testing::HasSubstr("Dew"));
  game.Type("Input_SkillName", "no such part");
  game.PressKey(Key::Enter);
  game.Settle();
  // With no match the count is blank instead of [1/0], and stepping forward leaves the index at 0,
  // since there is no length to wrap by.
  EXPECT_EQ(game.TextOf("Text_Count"), "");
  EXPECT_TRUE(game.ShowsText("No skill fits these filters"));
  PressAndSettle("Button_NextPart");
  EXPECT_EQ(Index().ViewPartIndex(), 0);

  PressAndSettle("Button_ResetFilters");
  EXPECT_EQ(Index().FilteredSkills().size(), static_cast<std::size_t>(all));
  EXPECT_EQ(Index().ViewLevelIndex(), 5);
}

TEST_F(Lab, ALookUpPreviewsACreatureAtItsHighestValues) {
  EnterHome();
  PressAndSettle("Button_LookUp");
  PressAndSettle("Button_Craft");
  EXPECT_EQ(game.server.Calls("get-zibo-detail"), 0);  // nothing typed

  game.Type("Input_ZiboId", "nobody");
  PressAndSettle("Button_Craft");
  EXPECT_TRUE(game.ShowsText("There is no Zibo with that id."));
  EXPECT_TRUE(game.IsShown("ErrorPanel/Button_Ok"));
  PressAndSettle("ErrorPanel/Button_Ok");

  game.Type("Input_ZiboId", "100");
  PressAndSettle("Button_Craft");
  ASSERT_TRUE(game.IsShown("ZiboCraftDetailsPanel"));
  EXPECT_EQ(Preview().SelectedBaseLevel(), ZiboDatabaseHelper::GetMaxLevel());
  // Levels start at their maximum but the grade starts at 0. Back from 0 leads to the highest
  // grade, and forward from there to 1, so stepping wraps past the starting 0.
  EXPECT_EQ(Preview().SelectedSpiritGrade(), 0);
  EXPECT_EQ(Preview().SelectedPartLevels()[0], ZiboDatabaseHelper::GetMaxPartLevel());
  EXPECT_EQ(game.TextOf("ZiboCraftDetailsPanel/Text_Id"), "#100");
  game.Screenshot("lab-preview");
  game.Screenshot("lab-preview-large", {1920, 1080});

  const int maxGrade = ZiboDatabaseHelper::GetMaxSpiritGrade();
  PressAndSettle("SpiritGrade/Button_Prev");
  EXPECT_EQ(Preview().SelectedSpiritGrade(), maxGrade);
  PressAndSettle("SpiritGrade/Button_Next");
  EXPECT_EQ(Preview().SelectedSpiritGrade(), 1);
  PressAndSettle("BaseLevel/Button_Next");
  EXPECT_EQ(Preview().SelectedBaseLevel(), 1);

  const std::string health = game.TextOf("Health/Text_Value");
  PressAndSettle("Part_0/Button_Evolve");
  EXPECT_EQ(Preview().SelectedPartEvoLevels()[0], 2);
  // The evolved part belongs to the preview's own creature: it reads 2 here, while the same part
  // in the reply must still read 1 at the end.
  EXPECT_EQ(Preview().PreviewedZibo()->parts[0]->evoLevel, 2);
  PressAndSettle("Part_0/Button_PrevLevel");
  EXPECT_EQ(Preview().SelectedPartLevels()[0], ZiboDatabaseHelper::GetMaxPartLevel() - 1);
  // The reply's record is untouched.
  EXPECT_EQ(APIHelper::Instance().getZiboDetailResponse->data->parts[0]->evoLevel, 1);
}

TEST_F(Lab, EnlistingEditsOneListAcrossPagesAndSendsIt) {
  const auto& veteran = game.server.Account("veteran");
  // Sets the limit to the number of the veteran's creatures that are not starters, which is as
  // many as are enlisted already, so the list opens full. It is set before sign-in, so the whole
  // session runs with it.
  game.server.Account("veteran").enlistLimit = static_cast<int>(std::ranges::count_if(
      veteran.accountZibos, [&](const auto& zibo) { return !game.server.Realm().world.IsStarter(zibo->id); }));
  EnterHome();
  PressAndSettle("Button_Enlist");
  ASSERT_TRUE(game.IsShown("EnlistZiboPanel"));
  const int total = Enlist().Total();
  EXPECT_EQ(game.TextOf("Text_PageCount"), "1-10 of " + std::to_string(total));
  EXPECT_FALSE(game.IsShown("Button_PrevPage"));
  EXPECT_EQ(game.FindAll("ZiboCraftSelection").size(), 10u);
  game.Screenshot("lab-enlist");
  game.Screenshot("lab-enlist-large", {1920, 1080});

  // A card's detail button previews the creature as it is.
  PressAndSettle("ZiboCraftSelection/Button_Detail");
  ASSERT_TRUE(game.IsShown("ZiboCraftDetailsPanel"));
  const Zibo& first = *Enlist().CurrentZiboList().front();
  EXPECT_EQ(Preview().SelectedBaseLevel(), first.level);
  EXPECT_EQ(Preview().SelectedPartLevels()[0], first.parts[0]->level);
  PressAndSettle("ZiboCraftDetailsPanel/Button_Close");

  const auto enlisted = ZiboSessionHelper::GetEditEnlistedZiboIds();
  // The same number stands twice because the list is full: 14 enlisted would read "14 out of 14".
  EXPECT_EQ(game.TextOf("Text_SelectionCount"), Format("{0} out of {0}", enlisted.size()));

  // At the limit a further creature is refused; letting one go makes room.
  PressAndSettle("Button_NextPage");
  // ActiveOnly leaves out a mark that is there but hidden, as it can be on a card that is off.
  // Throwing ends the test with a reason when the page has no free card, since a reference must
  // name some node.
  Node& firstOff = [&]() -> Node& {
    for (Node* card : game.FindAll("ZiboCraftSelection")) {
      if (!card->FindDescendant("Selected", Search::ActiveOnly)) return *card;
    }
    throw std::runtime_error("every card is enlisted");
  }();
  game.Press(*firstOff.FindDescendant("Button_Select"));
  game.Settle();
  EXPECT_EQ(ZiboSessionHelper::GetEditEnlistedZiboIds(), enlisted);
  Node& firstOn = *game.FindAll("ZiboCraftSelection/Selected").front()->Parent()->Parent();
  // The order counts: letting one go first brings the list one below its limit, and the next press
  // fills it again. The size ends as it began, yet the ids differ, so the list counts as edited.
  game.Press(*firstOn.FindDescendant("Button_Select"));
  game.Press(*firstOff.FindDescendant("Button_Select"));
  game.Settle();
  EXPECT_EQ(ZiboSessionHelper::GetEditEnlistedZiboIds().size(), enlisted.size());
  EXPECT_TRUE(ZiboSessionHelper::IsEnlistZiboIdsEdited());

  PressAndSettle("Button_PrevPage");
  EXPECT_EQ(game.TextOf("Text_PageCount"), "1-10 of " + std::to_string(total));
  EXPECT_TRUE(ZiboSessionHelper::IsEnlistZiboIdsEdited());  // paging keeps the edits

  const auto edited = ZiboSessionHelper::GetEditEnlistedZiboIds();
  PressAndSettle("Button_Update");
  EXPECT_EQ(game.server.Calls("update-enlist-zibos"), 1);
  EXPECT_EQ(game.server.LastData("update-enlist-zibos")["ziboIds"].Items().size(), edited.size());
  // A saved list becomes the new baseline: the edited flag drops though the ids on hand stay the
  // same.
  EXPECT_FALSE(ZiboSessionHelper::IsEnlistZiboIdsEdited());
  EXPECT_EQ(ZiboSessionHelper::GetEditEnlistedZiboIds(), edited);
}

TEST_F(Lab, TheDelegatedTabAndTheFiltersAskTheServerAnew) {
  EnterHome();
  PressAndSettle("Button_Enlist");
  PressAndSettle("ClassFilter/Button_Next");
  EXPECT_EQ(game.server.Calls("get-zibo-brief-list"), 1);  // only the label changed
  PressAndSettle("Button_Filter");
  const auto filtered = game.server.Requests("get-zibo-brief-list").back();
  EXPECT_FALSE(filtered.Query("ziboClass").empty());
  EXPECT_EQ(filtered.Query("from"), "0");

  // Changing the tab drops the class filter, so the request carries no ziboClass and the total is
  // that of the delegated list.
  PressAndSettle("Tab_Delegated/Inactive");
  const auto delegated = game.server.Requests("get-zibo-brief-list").back();
  EXPECT_EQ(delegated.Query("delegated"), "true");
  EXPECT_TRUE(delegated.Query("ziboClass").empty());
  EXPECT_EQ(Enlist().TabIndex(), 1);
  EXPECT_EQ(Enlist().Total(), 3);
}

TEST_F(Lab, ALostPageSaysSoAndTheNextRequestTriesAgain) {
  EnterHome();
  game.server.Disconnect("get-zibo-brief-list");
  PressAndSettle("Button_Enlist");
  game.Advance(10);  // the retries
  EXPECT_TRUE(game.IsShown("ErrorPanel"));
  EXPECT_FALSE(game.IsShown("ConnectingPanel"));
  EXPECT_TRUE(game.FindAll("ZiboCraftSelection").empty());
  PressAndSettle("ErrorPanel/Button_Ok");

  game.server.Heal();
  // The same button sends a fresh request, so the failed one must leave no state behind that
  // blocks it.
  PressAndSettle("Button_Enlist");
  EXPECT_EQ(game.FindAll("ZiboCraftSelection").size(), 10u);
}

TEST_F(Lab, AnEmptyListIsSentOnlyAfterAQuestion) {
  EnterHome();
  PressAndSettle("Button_Enlist");
  for (Node* selected : game.FindAll("ZiboCraftSelection/Selected")) game.Press(*selected->Parent());
  game.Settle();
  // Page 1 is done already, so the loop turns the page only while more remains. With a total of 25
  // and pages of 10, 10 and 20 are below it and pages 2 and 3 are visited; with 20, page 2 alone.
  for (int page = 1; (page * EnlistZiboController::PAGE_SIZE) < Enlist().Total(); ++page) {
    PressAndSettle("Button_NextPage");
    for (Node* selected : game.FindAll("ZiboCraftSelection/Selected")) game.Press(*selected->Parent());
    game.Settle();
  }
  ASSERT_TRUE(ZiboSessionHelper::GetEditEnlistedZiboIds().empty());
  PressAndSettle("Button_Update");
  EXPECT_TRUE(game.ShowsText("NO ZIBOS SELECTED, PROCEED?"));
  PressAndSettle("Button_Yes");
  EXPECT_EQ(game.server.LastData("update-enlist-zibos")["ziboIds"].Items().size(), 0u);
}

}  // namespace
}  // namespace wendle
