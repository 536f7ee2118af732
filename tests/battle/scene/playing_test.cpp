/*
 * Plays battles through the real scene: by hand, on AUTO and FAST, with popups open and with an
 * event that fails. The fixture turns board cells into presses and asks the driver whose turn it
 * is, while tests read or change the battle state directly to compare it with the screen. After a
 * direct change or a new window size a frame has to run before the screen is checked. One plain
 * test at the end covers the mana core badge's rules without a battle.
 */
#include <algorithm>

#include "base/format.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/scene/hud/mana_core_indicator.h"
#include "battle_scene_test.h"
#include "data/catalogue/equipment_records.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace wendle {
namespace {

class Playing : public BattleSceneTest {
 protected:
  // Looks for a swap with the right-hand neighbour that the board does not allow, such as {0, 0}
  // with {1, 0}. The block leaves room for cell.x + 1.
  GemSwap RefusedMove() const {
    for (const Cell cell : CellSet::Block({0, 0}, {4, 5})) {
      if (const GemSwap swap{cell, {cell.x + 1, cell.y}}; !State().board.CanSwap(swap)) return swap;
    }
    // A board without a refused swap would make the calling test meaningless, so it stops here
    // instead of returning a made-up move.
    throw std::logic_error("Every swap is allowed");
  }

  void Tap(Cell cell) { game.PressAt(driver.PlaceOf(cell)); }
  bool IsOurTurn() const { return driver.GetBattle().input1.IsActive(); }
  // Counts exact names over the whole list of played sounds, so a test can tell one play from two.
  auto TimesPlayed(const char* sound) const { return std::ranges::count(game.platform.audio.played, sound); }
};

TEST_F(Playing, ANewcomerWinsTheFirstStageByHand) {
  game.platform.preferences.SetInt("HIDE_TIPS", 0);
  StartAs("newcomer", BattleType::WildHunt);
  game.Screenshot("battle-tip");
  PressAndSettle("TipPopup/Button_Ok");
  EXPECT_FALSE(game.CanPress("Button_Auto") || game.CanPress("Button_Fast"));

  // RunUntil stops for our turn or for the end of the battle, and the second check tells them
  // apart. The loop therefore ends when the battle is over, and also when the wait of 120 runs
  // out, which the assertion after it then reports.
  while (game.RunUntil([this] { return IsOurTurn() || driver.GetBattle().IsEnded(); }, 120) && IsOurTurn()) {
    game.Step();
    // A ready skill goes before a swap; otherwise the driver's best move is dragged.
    game.CanPress("Button_Skill") ? game.Press("Button_Skill") : driver.Drag(driver.BestMove());
  }
  ASSERT_TRUE(game.RunUntilShown("VictoryPopup"));
  game.Settle();
  game.Screenshot("battle-first-victory");
  EXPECT_EQ(game.TextOf("ShardReward"), FormatCount(ZiboSessionHelper::GetBattleSession()->shardReward));
  EXPECT_EQ(TimesPlayed("Victory"), 1);
  EXPECT_FALSE(game.IsShown("Button_Retry") || game.IsShown("Button_Next"));
  EXPECT_EQ(game.server.Account("newcomer").AccountStat->latestStageCleared, 1);
}

// Texts that overlap are cut or blurred into one another; at most their outlines may touch.
bool Overlap(const Rect& a, const Rect& b) {
  constexpr float OUTLINE = 6;
  // Two rectangles overlap when they share more than the outline on both axes. With one spanning 0
  // to 100, another starting at 94 passes, since 94 + 6 is not below 100, while one starting at 93
  // counts as overlapping on that axis.
  return a.min.x + OUTLINE < b.max.x && b.min.x + OUTLINE < a.max.x && a.min.y + OUTLINE < b.max.y &&
         b.min.y + OUTLINE < a.max.y;
}

TEST_F(Playing, EveryTextOfABusyTurnStaysReadable) {
  StartAs("veteran", BattleType::WildHunt, 20);
  BattlePresenter& presenter = driver.GetBattle().presenter;
  const PlayerState& side = State().player1;
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{2560, 1080}}) {
    game.platform.window.size = size;
    game.Step();
    // Two rounds of eight messages, 0.1 seconds apart, crowd one side with new texts while the
    // earlier ones may still be floating.
    for (int round = 0; round < 2; ++round) {
      presenter.DisplayAction("TRIGGER", side);
      presenter.DisplaySideText("+3,615 HP", side, SideTextStyle::Heal);
      presenter.DisplayResourceText("+9", side, 0);
      presenter.DisplaySideText("SHIELD BROKEN!", side, SideTextStyle::Notice);
      presenter.DisplayAction("SHIELDBREAK", side);
      presenter.DisplaySideText("-1,234", side, SideTextStyle::Critical);
      presenter.DisplayAction("COMBO 3", side);
      presenter.DisplayResourceText("+4", side, 2);
      game.Advance(0.1f);
    }
    const std::vector<Node*> texts = game.FindAll("FloatingText");
    // Without a minimum the pair loop below would pass on an empty screen.
    ASSERT_GE(texts.size(), 6u);
    for (size_t i = 0; i < texts.size(); ++i) {
      // Starting at i + 1 compares each pair once and no text with itself; six texts make 15
      // comparisons.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Overlap(texts[i]->WorldRect(), texts[j]->WorldRect()))
            << texts[i]->Get<Label>()->Text() << " over " << texts[j]->Get<Label>()->Text() << " at " << size.width;
      }
    }
    game.Screenshot(Format("battle-busy-turn-{0}x{1}", size.width, size.height));
    game.Advance(2);
  }
}

// The boss's gains float from its stocks, clear of the damage counter that stands under its panel, all the way.
TEST_F(Playing, TheBossGainsFloatClearOfTheDamageCounter) {
  StartAs("veteran", BattleType::BossRaid);
  BattlePresenter& presenter = driver.GetBattle().presenter;
  const Node& counter = game.Find("BossDamage");
  for (const PixelSize size :
       {PixelSize{1366, 768}, PixelSize{1280, 720}, PixelSize{2560, 1080}, PixelSize{1024, 768}}) {
    game.platform.window.size = size;
    // The frame lets the scene take up the new window size before the texts are placed.
    game.Step();
    for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color)
      presenter.DisplayResourceText("+99", State().player2, color);
    // The texts move, so they are measured at their start, after 0.25 seconds and after 0.5
    // seconds.
    for (int moment = 0; moment < 3; ++moment) {
      int shown = 0;
      for (const Node* text : game.FindAll("FloatingText")) {
        // Other floating texts may be on screen, so the gains are picked out by their wording.
        if (text->Get<Label>()->Text() != "+99") continue;
        ++shown;
        Stage::ExpectApart(*text, counter);
      }
      // One text for each resource must still be there at each moment, or the distance check would
      // have had nothing to measure.
      EXPECT_EQ(shown, GemColor::RESOURCE_COUNT) << "at " << size.width << ", moment " << moment;
      if (moment == 0) game.Screenshot(Format("battle-raid-gains-{0}x{1}", size.width, size.height));
      game.Advance(0.25f);
    }
    game.Advance(1);
  }
}

TEST_F(Playing, TwoTapsSwapOnlyWhatMakesARun) {
  StartAs("adventurer", BattleType::WildHunt, 12);
  const GemSwap refused = RefusedMove();
  Tap(refused.from);
  // A press away from the board must leave the first gem selected, so the next tap still completes
  // the swap.
  game.PressAt({-900, 0});
  EXPECT_TRUE(game.IsShown("Board/Selection"));
  Tap(refused.to);
  EXPECT_FALSE(game.IsShown("Board/Selection"));
  EXPECT_EQ(TimesPlayed("SwapRefused"), 1);
  // A refused swap costs nothing: the selection is dropped, the sound plays once and the turn
  // stays ours.
  EXPECT_TRUE(IsOurTurn());

  const GemSwap move = driver.BestMove();
  Tap(move.from);
  Tap(move.to);
  // An accepted swap takes the turn away at once, before the burst has been shown.
  EXPECT_FALSE(IsOurTurn());
  ASSERT_TRUE(game.RunUntilShown("Board/Flash"));
  game.Step(2);
  game.Screenshot("battle-burst");

  driver.AwaitTurn();
  game.Settle();
  const auto gems = game.FindAll("Gems/Gem");
  EXPECT_EQ(gems.size(), 36u);
  // The nodes on screen are matched to the board's state after the turn. Exactly one node must lie
  // within one unit of each gem's place, so a gem left behind, doubled or stopped halfway fails.
  for (const GemState& gem : State().board.Gems()) {
    const auto isThere = [&](const Node* node) {
      return (node->WorldPosition() - driver.PlaceOf(gem.GetCell())).Length() < 1;
    };
    EXPECT_EQ(std::ranges::count_if(gems, isThere), 1);
  }
}

TEST_F(Playing, TwoQuickPressesCastOneSkill) {
  StartAs("veteran", BattleType::WildHunt, 500);
  EXPECT_FALSE(game.IsShown("Button_Skill"));
  State().player1.resources = {900, 900, 900};
  // The resources were written straight into the state, so readiness has to be worked out again
  // before the frame that shows the button.
  State().player1.RefreshSkillReady();
  game.Step();
  game.Screenshot("battle-skill-ready");
  game.Screenshot("battle-wide", {2400, 1080});
  game.Screenshot("battle-tall", {1024, 768});

  // Refers to the creature itself and is taken before the cast, so the count is still the caster's
  // if the current creature changes meanwhile.
  const ZiboState& caster = *State().currentZibo;
  Button& button = game.Find<Button>("Button_Skill");
  // Both clicks go straight to the button with no frame between them, so the second arrives before
  // the scene can react to the first on a later frame.
  button.Click();
  button.Click();
  game.Advance(0.6f);
  game.Screenshot("battle-cast");
  EXPECT_EQ(caster.skillCastCount, 1);
}

TEST_F(Playing, TheCreaturePopupKeepsItsTabAndTheBoardWaits) {
  StartAs("veteran", BattleType::Arena);
  Tap({0, 0});
  PressAndSettle("Player1/Button_Card");
  EXPECT_EQ(game.TextOf("Stats/Health/Text_Value"), FormatCount(State().player1.zibos[0].finalHealth));
  // The gem tapped before the popup opened must not stay selected behind it.
  EXPECT_FALSE(game.IsShown("Board/Selection"));
  for (const std::string tab : {"Active", "Passive", "Trigger", "Crystal", "Rune"}) {
    game.Press("Tab_" + tab);
    game.Screenshot("battle-creature-" + tab);
  }
  PressAndSettle("CreaturePopup/Button_Close");
  PressAndSettle("Player2/Button_Card");
  // Rune was the last tab pressed, so the popup opened for the other side must not fall back to
  // the skills.
  EXPECT_FALSE(game.IsShown("Skills"));
  PressAndSettle("CreaturePopup/Button_Close");

  PressAndSettle("Button_Mode");
  EXPECT_TRUE(game.ShowsText(State().gameModes.at(0).desc));
  game.Screenshot("battle-modes");
  PressAndSettle("GameModePopup/Button_Close");
  PressAndSettle("Button_Menu");
  game.Screenshot("battle-menu");
}

TEST_F(Playing, MoreModesAndTurnsThanRowsAreLeftOut) {
  game.SignIn("veteran");
  // The reply has to be rewritten before the launch that asks for it. It then carries nine copies
  // of the first mode and 14 turns for a creature of the defending team, of which the scene shows
  // 3 and 12.
  game.server.Rewrite("initiate-arena", [](Json& reply) {
    Json& data = *reply.Find("data");
    data.Find("modes")->Items().resize(9, Json(data["modes"][0]));
    data.Find("defTeamPlayer")->Find("defTeam")->Find("zibo1State")->Set("turns", 14);
  });
  driver.Launch(BattleType::Arena);
  game.RunUntilScene(Scene::BATTLE);
  EXPECT_EQ(game.FindAll("Button_Mode").size(), 3u);
  EXPECT_EQ(game.FindAll("TurnStrip/Turn").size(), 12u);
}

// A switch that is off for the account says, pressed, what it needs, on a plate clear of the board, the cards and both
// switches at every size: also when fast battles were chosen in the settings.
TEST_F(Playing, AGreyedSwitchSaysWhatItNeeds) {
  game.platform.preferences.SetInt("FASTMODE", 1);
  StartAs("newcomer", BattleType::WildHunt);
  struct Case {
    std::string_view button;
    std::string_view need;
  };
  const Case cases[] = {{"Button_Auto", "AUTO needs the premium or an Authority Charm"},
                        {"Button_Fast", "FAST needs the season pass"}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_FALSE(game.CanPress(c.button));
    // The switch cannot be pressed in the normal way, so the press is aimed at the middle of its
    // place on screen.
    game.PressAt(game.Find(c.button).WorldRect().Center());
    game.Step();
    EXPECT_TRUE(game.ShowsText(c.need));
    // Pressed again, it says it once, and what the other said is gone.
    game.PressAt(game.Find(c.button).WorldRect().Center());
    game.Step();
    EXPECT_EQ(game.FindAll("SwitchNeed").size(), 1u);
  }
  // The stored FASTMODE of 1 must not win over what the account lacks: both settings read as off
  // and time runs at normal speed.
  EXPECT_FALSE(ZiboSessionHelper::GetAutoBattle() || ZiboSessionHelper::GetFastMode());
  EXPECT_EQ(Time::Scale(), 1);
  for (const Case c : cases) {
    game.AtEverySize(Format("battle-switch-needs-{0}", c.button), [&](PixelSize) {
      game.PressAt(game.Find(c.button).WorldRect().Center());
      game.Step();
      EXPECT_TRUE(game.ShowsText(c.need));
      // The list includes the pressed switch itself, so its plate may not cover it either.
      for (const std::string_view other : {"Board", "Player1/Cards", "Player2/Cards", "Button_Auto", "Button_Fast"})
        game.ExpectApart("SwitchNeed", other);
    });
  }
}

TEST_F(Playing, AutoBattleAndFastModePlayToTheEnd) {
  StartAs("veteran", BattleType::WildHunt, 100);
  game.Press("Button_Fast");
  game.Press("Button_Auto");
  EXPECT_EQ(Time::Scale(), 3);
  ASSERT_TRUE(game.RunUntilShown("VictoryPopup", 120));
  game.Settle();
  game.Press("Button_Lobby");
  game.RunUntilScene(Scene::LOBBY);
  // The speed belongs to the battle and must be back to 1 in the lobby, while the two choices
  // themselves are kept.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(ZiboSessionHelper::GetAutoBattle() && ZiboSessionHelper::GetFastMode());
}

// Throws as soon as it is started, to drive the battle's handling of a failing event.
class BrokenEvent final : public BattleEvent {
 public:
  explicit BrokenEvent(Battle& battle) : BattleEvent(battle, "BrokenEvent") {}
  bool StartEvent() override { throw std::runtime_error("Broken"); }
};

TEST_F(Playing, AFailedEventSaysSoAndThePlayerCanStillLeave) {
  StartAs("veteran", BattleType::Arena);
  // The expected error is announced before the event is queued, because the failure is logged
  // while the game settles.
  ExpectError("Battle event failed: BrokenEvent");
  BattleEventHelper::EnqueueEvent<BrokenEvent>(driver.GetBattle());
  game.Settle();
  EXPECT_EQ(game.TextOf("Error_Message"), "Battle could not continue. Please return to the lobby and try again.");
  // A battle that broke off has no result, so nothing may be reported to the server.
  EXPECT_EQ(game.server.Calls("end-arena"), 0);

  PressAndSettle("ErrorPanel/Button_Ok");
  PressAndSettle("Button_Menu");
  PressAndSettle("Button_GiveUp");
  game.Press("ConfirmationPopup/Button_Yes");
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

TEST(ManaCoreBadge, CountsDistinctThresholdsAndNamesItsEffects) {
  const auto effect = [](const char* type, int threshold, float factor) -> Ref<const ManaCoreEffectBaseObj> {
    return MakeRef<ManaCoreEffectBaseObj>(
        ManaCoreEffectBaseObj{.effectType = type, .threshold = threshold, .factor = factor});
  };
  // Two effects share the threshold 5, which sets the number of thresholds apart from the number
  // of effects.
  const ManaCoreEffects effects{effect("GainStar", 0, 2), effect("Heal", 5, 0.1f), effect("Damage", 5, 0.2f),
                                effect("Shield", 10, 0.3f)};
  EXPECT_EQ(GetNextManaCoreEffect(effects, 7), effects[3]);
  // An effect whose threshold equals the value is already reached, so at 10 there is no next one.
  EXPECT_FALSE(GetNextManaCoreEffect(effects, 10));
  // At 7 three effects are reached but just two distinct thresholds, 0 and 5, so the index counted
  // from zero is 1.
  EXPECT_EQ(GetManaCoreTierIndex(effects, 7), 1);
  EXPECT_EQ(GetDisplayedManaCoreEffectType(effects, {}), ManaCoreEffectType::Damage);
  // The text keeps the order it is given, here damage before healing, and turns a factor of 0.2
  // into 20%.
  EXPECT_EQ(FormatManaCoreEffects({effects[2], effects[1]}), "DMG +20%  HEAL +10%");
  EXPECT_EQ(FormatManaCoreEffects({}), "NO BUFF");
}

}  // namespace
}  // namespace wendle
