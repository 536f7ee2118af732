/*
 * Puts a figure controller on a stage, shows creatures and monsters with it and lets stage time
 * run to see what it plays and wears. The default loop plays on track 0, one-shots on track 1 and
 * the ear and tail layers on higher tracks. Show builds the figure and InitiateMix builds it again
 * after a setting has changed, while the tests read the outcome from tracks, slots and child
 * nodes. Many changes become visible only after a Step or Advance.
 */
#include <gmock/gmock.h>

#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"
#include "engine/skeleton/world_rig_view.h"
#include "figure/dressing/accessory_controllers.h"
#include "figure/dressing/auto_blend_anim_controller.h"
#include "figure/zibo_mixer_controller.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"
#include "tiny_library.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// The ear and tail layers have tracks of their own, so they can run over the default loop without
// replacing it.
constexpr int EAR_TRACK = 3;
constexpr int TAIL_TRACK = 6;

// The id has three digits, which leaves blank places among the six marks, and error messages name
// the creature by it.
Ref<Zibo> Creature(bool mystic = false, const std::vector<std::string>& aliases = {}) {
  auto zibo = MakeRef<Zibo>();
  zibo->id = "123";
  zibo->newGenes = TinyLibrary::Genes(mystic);
  for (const std::string& alias : aliases) zibo->equipmentInstances.push_back({.alias = alias});
  return zibo;
}

// Sets only a default and an attack animation, and a scale that is multiplied by the figure's own.
Ref<ChimeraMap> Blob() {
  return MakeRef<ChimeraMap>(ChimeraMap{.monsterId = "Blob",
                                        .skeletonDataAsset = "Chimeras/Blob_SkeletonData",
                                        .scale = 100,
                                        .defaultAnimation = "idle",
                                        .attackAnimation = "bite"});
}

// An idle track gives an empty text, so the tests can compare names without a null check.
std::string PlayingOn(RigView& view, int track) {
  const Playback* playback = view.Player().On(track);
  return playback ? playback->motion->name : "";
}

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node* child : node.Children()) names.push_back(child->Name());
  return names;
}

class Figure : public testing::Test {
 protected:
  std::string Playing(int track) { return PlayingOn(*figure.skeletonGraphic, track); }

  // Lists what the six id slots show, from a to f, with an empty text for a blank one.
  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (const char letter : std::string("abcdef")) {
      marks.push_back(ShownIn(*figure.skeletonGraphic, std::string("body-id-") + letter));
    }
    return marks;
  }

  // Init has to come before the spawn, which uses the global Mixer. The view is separate from the
  // fixture's interface figure.
  WorldRigView& AddWorldFigure() {
    auto& view = stage.Root().AddChild("World").Add<WorldRigView>();
    Mixer::Init();
    Mixer::SpawnSkeletonAnimation(view, "1", TinyLibrary::Genes(), 0.01F);
    return view;
  }

  // The order of these members matters: the library supplies the files, and the figure is added to
  // a stage that must already exist.
  TinyLibrary library;
  Stage stage;
  ZiboMixerController& figure = AddFigure(stage.Root(), "ZiboMixer", 300);
};

TEST_F(Figure, AOneShotOutlastsTheDefaultLoopAndThenLeavesNoTrace) {
  figure.Show(Creature());
  figure.PlayAttack();
  // The second call replaces the first attack and does not queue behind it, or an attack would
  // still be playing after 1.1 seconds.
  figure.PlayAttack();
  stage.Advance(0.9F);
  EXPECT_EQ(Playing(1), "attack/ranged/cast-low");
  EXPECT_FLOAT_EQ(figure.skeletonGraphic->CurrentPose().Frame(1).origin.y, 100);
  stage.Advance(0.2F);
  EXPECT_EQ(Playing(0), "action/idle/normal");
  EXPECT_EQ(Playing(1), "");
  EXPECT_EQ(Playing(EAR_TRACK), "") << "the idle state did not change, so the layers stay off";
  // The attack had lifted this bone by 100; the lift must be gone with it.
  EXPECT_FLOAT_EQ(figure.skeletonGraphic->CurrentPose().Frame(1).origin.y, 0);
}

TEST_F(Figure, RandomIdlesComeAgainAndAgainButOnlyToAnAnimatedFigure) {
  figure.randomizeAnimation = true;
  figure.randomAnimationList = {"action/idle/random-01"};
  // Equal limits make the random wait exactly 2 seconds, so each round is quiet at 1.5 seconds and
  // playing at 2.5. The second round shows that the wait starts again.
  figure.minRandomDuration = figure.maxRandomDuration = 2;
  for (const bool isMonster : {false, true}) {
    isMonster ? figure.Show(Blob()) : figure.Show(Creature());
    for (int round = 0; round < 2; ++round) {
      stage.Advance(1.5);
      EXPECT_EQ(Playing(1), "") << isMonster;
      stage.Advance(1);
      EXPECT_EQ(Playing(1), "action/idle/random-01") << isMonster;
      stage.Advance(1);
    }
  }
  figure.shouldAnimate = false;
  // Builds the figure again with shouldAnimate off, after which not even the default loop may
  // play.
  figure.InitiateMix();
  stage.Advance(2.5);
  EXPECT_EQ(Playing(0) + Playing(1), "");
}

TEST_F(Figure, MixLayersFollowTheIdleEvenWhenBuiltHidden) {
  // The figure is built while inactive, so the layers have to catch up once it is shown.
  figure.SetActive(false);
  figure.Show(Creature());
  figure.SetActive(true);
  stage.Step();
  EXPECT_EQ(Playing(EAR_TRACK), "action/mix/normal-ear-animation");
  figure.defaultAnimation = "action/run";
  figure.PlayDefaultAnimation();
  // No step lies between the change and this check: an interface figure drops the ear layer at
  // once. Running keeps the tail layer.
  EXPECT_EQ(Playing(EAR_TRACK), "");
  EXPECT_EQ(Playing(TAIL_TRACK), "action/mix/tail-animation");
}

TEST_F(Figure, AWorldFigureFadesItsLayersOut) {
  WorldRigView& view = AddWorldFigure();
  view.GetNode().Add<AutoBlendAnimController>(view);
  view.Play(0, "action/idle/normal", Repeat::Loop);
  view.Play(0, "action/run", Repeat::Loop);
  // Unlike the interface figure, the ear layer is still there one step after the change to
  // running, and gone 0.12 seconds later.
  stage.Step();
  EXPECT_NE(PlayingOn(view, EAR_TRACK), "");
  stage.Advance(0.12F);
  EXPECT_EQ(PlayingOn(view, EAR_TRACK), "");
}

TEST_F(Figure, MysticMarksReadRightlyFacingEitherWay) {
  figure.Show(Creature(true));
  stage.Step();
  EXPECT_EQ(ShownIn(*figure.skeletonGraphic, "body-class"), "body-class-bird");
  // The id "123" is centred as two blanks, the digits and one blank. Facing this way slot a is the
  // last place, so the digits appear in reverse from a to f.
  EXPECT_THAT(Marks(), ElementsAre("", "body-id-03-bird", "body-id-02-bird", "body-id-01-bird", "", ""));
  // Mirroring turns the slot order round and would also mirror each digit, hence the "-flipx"
  // pictures.
  figure.Scaled(-1, 1);
  stage.Step();
  EXPECT_THAT(Marks(),
              ElementsAre("", "", "body-id-01-bird-flipx", "body-id-02-bird-flipx", "body-id-03-bird-flipx", ""));

  figure.disableMysticSuit = true;
  figure.InitiateMix();
  // The slot itself is missing from the rebuilt skeleton, not merely empty.
  EXPECT_FALSE(figure.skeletonGraphic->GetRig()->FindSlot("body-class"));
}

TEST_F(Figure, AccessoriesAreOneToASlotInSlotOrderAndRideOnTheirBones) {
  // Of three cheek accessories the last one equipped stays. The ground one was equipped first but
  // is listed after it, as the order goes by slot.
  figure.Show(Creature(false, {"ground1a", "cheek1a", "cheek1a", "cheek1b"}));
  // Equipping everything a second time must not double the children.
  figure.InitAccessory();
  EXPECT_THAT(ChildNames(figure.accessory->GetNode()), ElementsAre("Cheek-cheek1b", "Ground-ground1a"));

  figure.PlayAttack();
  stage.Step();
  // The bone is at (30, 200) and the attack lifts it by 100; the figure is half size and stands 150 below the centre.
  const Vec2 place = figure.accessory->Worn(ZiboAccessoryType::Cheek)->GetNode().WorldPosition();
  EXPECT_NEAR(place.x, 15, 0.01);
  EXPECT_NEAR(place.y, 0, 0.01);
}

TEST_F(Figure, AnAccessoryThatCannotBeWornIsReportedAndTheRestAreWorn) {
  // Nothing has been shown yet, so there is no accessory controller to equip with.
  ExpectError("[ZiboMixerController] Missing accessory controller while equipping 'cheek1a' for 'ZiboMixer'.");
  EXPECT_FALSE(figure.TryEquipAccessory("cheek1a"));

  // None of these names both a known slot and a piece: one lacks the piece, one the slot, and
  // "none" and "hat" are not slots to wear.
  for (const std::string alias : {"cheek", "1a", "none1a", "hat1a"}) {
    ExpectError("Unable to infer accessory slot from alias '" + alias + "'.");
  }
  ExpectError("Missing accessory bone '@body-air' for alias 'air1a' on 'Zibo 123'.");
  ExpectError("Missing local accessory assets for 'hip9' (slot 'hip').");
  // The alias that works comes last, so a failure that stopped the loop would leave no child at
  // all.
  figure.Show(Creature(false, {"cheek", "1a", "none1a", "hat1a", "air1a", "hip9", "ground1a"}));
  EXPECT_THAT(ChildNames(figure.accessory->GetNode()), ElementsAre("Ground-ground1a"));
}

TEST_F(Figure, WorldAccessoriesStayInFrontOfTheirFigure) {
  WorldRigView& view = AddWorldFigure();
  auto& following = view.GetNode().AddChild("accessory").Add<AccessoryController>();
  following.Init(0.01F).Equip("ground1a").Equip("cheek1a");
  auto& configured = view.GetNode().AddChild("configured").Add<ZiboAccessoryBehaviour>();
  configured.bodyLayer = 40;
  configured.ground = "ground1a";
  // Sorting is set after equipping, so the following accessories have to pick up the new order
  // during the step.
  view.SetSorting("Front", 20);
  stage.Step();

  // The cast to a reference throws if the worn piece is not a world view.
  const auto orderOf = [](const AccessoryHolder& holder) {
    return dynamic_cast<WorldRigView&>(*holder.Worn(ZiboAccessoryType::Ground)).SortingOrder();
  };
  // A ground piece lies 5 in front: 20 + 5 when the figure's order is followed, 40 + 5 when
  // bodyLayer is set by hand.
  EXPECT_EQ(orderOf(following), 25);
  EXPECT_EQ(orderOf(configured), 45);
  EXPECT_THAT(ChildNames(following.GetNode()), ElementsAre("Cheek-cheek1a", "Ground-ground1a"));
}

TEST_F(Figure, AMonsterBringsItsOwnAnimationsAndTakesThemAway) {
  figure.scale = 0.0035F;
  figure.Show(Blob());
  figure.PlayAttack();
  // The figure's 0.0035 times the monster's 100 gives 0.35.
  EXPECT_FLOAT_EQ(figure.skeletonGraphic->GetNode().Scale().x, 0.35F);
  EXPECT_EQ(Playing(0) + " " + Playing(1), "idle bite");

  figure.Show(Creature());
  figure.PlayAttack();
  EXPECT_EQ(Playing(0) + " " + Playing(1), "action/idle/normal attack/ranged/cast-low");
  // The monster's view has been removed and not just covered by the creature's.
  EXPECT_EQ(figure.ziboRoot->ChildCount(), 1);
}

TEST_F(Figure, WhatCannotBeShownShowsNothing) {
  const auto withoutGenes = Creature();
  withoutGenes->newGenes.clear();
  ExpectError("[123] genes not found!!!");
  const auto broken = Blob();
  broken->skeletonDataAsset = "Broken";
  // The record itself can be read, but it names an atlas that does not exist.
  library.Write("Broken.json", R"({"atlas": "nowhere"})");
  ExpectError("Cannot load the figure Broken");

  figure.randomizeAnimation = true;
  const std::function<void()> attempts[] = {[&] { figure.Show(Ref<Zibo>()); }, [&] { figure.Show(withoutGenes); },
                                            [&] { figure.Show(Ref<ChimeraMap>()); },
                                            [&] { figure.Show(MakeRef<ChimeraMap>()); }, [&] { figure.Show(broken); }};
  for (const auto& attempt : attempts) {
    // A working creature is shown before each attempt, so the failed one has to clear it away.
    // Playing afterwards must do nothing, although there is no skeleton to play on.
    figure.Show(Creature());
    attempt();
    figure.PlayDefaultAnimation();
    figure.PlayAttack();
    stage.Step();
    EXPECT_EQ(figure.ziboRoot->ChildCount(), 0);
    EXPECT_FALSE(figure.shouldAnimateRandomly);
  }
}

TEST_F(Figure, AnUnknownAnimationPlaysNothing) {
  figure.Show(Creature());
  // The tiny library has no such animation; its name is logged once and the track stays empty.
  figure.PlayVictory();
  EXPECT_EQ(Playing(1), "");
  EXPECT_EQ(CountLogged("activity/victory-pose-back-flip"), 1);
}

}  // namespace
}  // namespace wendle
