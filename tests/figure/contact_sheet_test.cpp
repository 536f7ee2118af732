// Draws the real figure art onto sheets under build/screens, and fails on anything that the data lacks.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"
#include "engine/skeleton/rig_view.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/genes/genes_layout.h"
#include "figure/mixer.h"
#include "figure/zibo_mixer_controller.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

// ClassAt wraps at this count, so loops may run past the last class and start over with the first.
constexpr int CLASS_COUNT = 9;
constexpr int MYSTIC_SKIN = 1;
constexpr int PART_SKIN_COUNT = 14;
constexpr PixelSize SHEET_SIZE{1920, 1080};

// Describes a creature by small numbers. The defaults give a plain one of the first class, so a
// test names only what it varies.
struct Look {
  int kind = 0;
  int mixing = 0;  // How many classes lie between those of two neighbouring parts.
  int stage = 0;
  int shade = 0;
  int bodySkin = 0;
  int partSkin = 0;
  std::vector<std::string> accessories;
};

CharacterClass ClassAt(int index) { return static_cast<CharacterClass>(index % CLASS_COUNT); }

// Packs the look into genes text instead of handing over the structure, so the figure has to
// decode it as it would any creature's genes.
Ref<Zibo> CreatureWith(const Look& look) {
  ZiboBodyStructure body{.characterClass = ClassAt(look.kind),
                         .body = {look.kind % CLASS_COUNT},
                         .bodySkin = look.bodySkin,
                         .primaryColors = {look.shade}};
  // Counting from 1 keeps the first part off the body's class once mixing is above 0. Kind 0 with
  // mixing 3 gives the parts classes 3, 6, 0, 3 and so on; mixing 0 gives all of them the body's
  // class.
  for (int place = 1; const ZiboPartType type : ZIBO_PART_TYPES) {
    body.parts[type] = {
        .stage = look.stage, .skin = look.partSkin, .groups = {{{ClassAt(look.kind + look.mixing * place++)}}}};
  }

  auto zibo = MakeRef<Zibo>();
  // Varies the id's length from 1 to 6 digits: kind 0 gives "123456", kind 1 gives "2", kind 5
  // gives "12345". The latest start is 4 and the greatest length 6, so the ten digits suffice.
  zibo->id = std::string("1234567890").substr(look.kind % 5, 1 + (look.kind + 5) % 6);
  zibo->newGenes = GenesText(EncodeGenes(body));
  for (const std::string& alias : look.accessories) zibo->equipmentInstances.push_back({.alias = alias});
  return zibo;
}

class ContactSheet : public testing::Test {
 protected:
  // Runs after the test's own body, so a warning logged at any step fails the test, with its text
  // as the message.
  void TearDown() override {
    for (const auto& line : TestEnvironment::Instance().lines) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
  }

  // Clears the stage and lays out an empty grid for the AddCell calls that follow. The previous
  // sheet is destroyed here, so it has to be saved first.
  void BeginSheet(int columns, int rows) {
    stage.Root().DestroyChildren();
    // The 1.0F matters: a whole-number division would give cells of size zero.
    const Vec2 cell = Engine::MIN_CANVAS_SIZE * Vec2{1.0F / columns, 1.0F / rows};
    // The 44 covers the 32 by which AddCell lifts the figure above its caption and leaves 12 over.
    figureHeight_ = std::min(cell.x * 0.85F, cell.y - 44);
    sheet_ = &AddFill(stage.Root(), "Sheet", Color::Hex(0x5a9f78)).AsGrid({.cell = cell, .columns = columns}).GetNode();
  }

  // Needs a sheet from BeginSheet. The figure comes back empty and the caller decides what it
  // shows.
  ZiboMixerController& AddCell(const std::string& caption = "") {
    Node& cell = sheet_->AddChild("Cell");
    AddLabel(cell, "Caption", caption, {.size = 18}).Dock(Edge::Bottom, 24);
    return AddFigure(cell, "Figure", figureHeight_).Anchor(Align::Bottom, {0, 32});
  }

  // Fills one cell for each frame with the same animation stopped at evenly spread moments. It is
  // a template because creatures and monsters are shown through different overloads.
  template <typename Subject>
  void AddStrip(const Subject& subject, const std::string& animation, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Only the first cell is captioned. For a name without a slash rfind gives npos, which wraps
      // to 0 when 1 is added, so the whole name is kept.
      auto& figure = AddCell(frame == 0 ? animation.substr(animation.rfind('/') + 1) : "");
      figure.Show(subject);
      figure.PlayAnimation(animation);
      MotionPlayer& player = figure.skeletonGraphic->Player();
      // Guards the dereferences below. A failed assertion leaves only this method, so the calling
      // test goes on with its next strip.
      ASSERT_TRUE(player.On(1) && player.On(1)->motion->duration > 0) << animation;
      // Takes the middle of each frame's share: four frames stand at 1/8, 3/8, 5/8 and 7/8 of the
      // duration. The very end is avoided, as a finished one-shot leaves its track.
      player.Advance(player.On(1)->motion->duration * (frame + 0.5F) / frames);
      // Without this the step in Save would move the pose on.
      player.timeScale = 0;
    }
  }

  void Save(const std::string& name) {
    stage.Step();
    stage.Screenshot("figure-" + name, SHEET_SIZE);
  }

  // Reads the records afresh on each call; the returned vector keeps them alive while a loop runs
  // over it.
  std::vector<Ref<ChimeraMap>> Monsters() {
    std::vector<Ref<ChimeraMap>> monsters;
    for (const std::string& path : stage.platform.resources.List(ResourceKind::Text, "Chimeras")) {
      monsters.push_back(ReadRecord<ChimeraMap>(Mixer::Assets().Read(ResourceKind::Text, path)));
    }
    return monsters;
  }

  // Has to be declared before the mixer, which is built from its resources and destroyed ahead of
  // it.
  Stage stage;
  Mixer mixer{stage.platform.resources};

 private:
  // Owned by the stage and null until the first BeginSheet.
  Node* sheet_ = nullptr;
  float figureHeight_ = 0;
};

TEST_F(ContactSheet, Classes) {
  for (const int partStage : {0, 1}) {
    BeginSheet(5, 2);
    for (int kind = 0; kind < CLASS_COUNT; ++kind) {
      AddCell(EnumName(ClassAt(kind))).Show(CreatureWith({.kind = kind, .stage = partStage}));
    }
    Save(partStage == 0 ? "classes" : "second-stage");
  }
}

TEST_F(ContactSheet, Mixed) {
  BeginSheet(9, 4);
  // One column for each class and one row for each mixing step of 1, 3, 5 and 7; the rows also
  // alternate the stage and cycle through three shades.
  for (int index = 0; index < 36; ++index) {
    const int row = index / CLASS_COUNT;
    AddCell().Show(CreatureWith({.kind = index, .mixing = 1 + row * 2, .stage = row % 2, .shade = row % 3}));
  }
  Save("mixed");
}

TEST_F(ContactSheet, BodiesAndMysticMarks) {
  BeginSheet(6, 3);
  // Kinds 9 to 11 wrap to the first three classes and are mirrored, to show the marks on figures
  // facing the other way.
  for (int kind = 0; kind < 12; ++kind) {
    AddCell("mystic")
        .Scaled(kind < CLASS_COUNT ? 1 : -1, 1)
        .Show(CreatureWith({.kind = kind, .partSkin = MYSTIC_SKIN}));
  }
  // Body skins 1 to 3, each on two neighbouring classes, fill the last 6 of the 18 cells.
  for (int kind = 0; kind < 6; ++kind) {
    AddCell(fmt::format("skin {}", 1 + kind / 2)).Show(CreatureWith({.kind = kind, .bodySkin = 1 + kind / 2}));
  }
  Save("bodies");
}

TEST_F(ContactSheet, PartSkins) {
  BeginSheet(5, 3);
  for (int skin = 0; skin < PART_SKIN_COUNT; ++skin) {
    AddCell(fmt::format("part skin {}", skin)).Show(CreatureWith({.kind = skin, .stage = skin % 2, .partSkin = skin}));
  }
  Save("part-skins");
}

TEST_F(ContactSheet, Dressed) {
  BeginSheet(4, 2);
  for (int kind = 0; const char letter : std::string_view("abcdefgh")) {
    std::vector<std::string> aliases;
    // Gives aliases such as "air1a" and "neck1a", so each figure wears one full set.
    for (const char* slot : {"air", "cheek", "ground", "hip", "neck"}) {
      aliases.push_back(fmt::format("{}1{}", slot, letter));
    }
    AddCell(fmt::format("1{}", letter)).Scaled(0.9F).Show(CreatureWith({.kind = kind++, .accessories = aliases}));
  }
  Save("dressed");
}

TEST_F(ContactSheet, Animations) {
  constexpr int FRAMES = 10;
  constexpr std::size_t ROWS = 4;
  Mixer::Init();
  const ZiboMixerController defaults;
  std::vector<std::string> names = {defaults.attackAnimation,
                                    defaults.receiveDamageAnimation,
                                    defaults.victoryAnimation,
                                    defaults.skillAnimation,
                                    defaults.evadeAnimation,
                                    defaults.gainAnimation,
                                    "action/run",
                                    "activity/sleep",
                                    "action/move-forward",
                                    "attack/melee/tail-roll",
                                    "attack/ranged/tail-roll",
                                    std::string(IDLE_ANIMATION)};
  names.insert(names.end(), RANDOM_IDLE_ANIMATIONS.begin(), RANDOM_IDLE_ANIMATIONS.end());
  for (std::size_t index = 0; index < names.size(); ++index) {
    // A sheet takes four animations of ten frames: index 0 opens one and index 3 saves it as
    // "animations-1".
    if (index % ROWS == 0) BeginSheet(FRAMES, ROWS);
    AddStrip(CreatureWith({}), names[index], FRAMES);
    if (index % ROWS == ROWS - 1) Save(fmt::format("animations-{}", 1 + index / ROWS));
  }
}

TEST_F(ContactSheet, Monsters) {
  // Without any monster the loops below would pass without having shown anything.
  ASSERT_FALSE(Monsters().empty());
  BeginSheet(5, 3);
  for (const auto& monster : Monsters()) AddCell(monster->monsterId).Show(monster);
  Save("monsters");

  // A monster takes six cells here, 4 + 2, and six again on the next sheet, 2 + 2 + 1 + 1, so each
  // row of twelve holds two.
  BeginSheet(12, 7);
  for (const auto& monster : Monsters()) {
    AddStrip(monster, monster->attackAnimation, 4);
    AddStrip(monster, monster->receiveDamageAnimation, 2);
  }
  Save("monster-animations");

  BeginSheet(12, 7);
  for (const auto& monster : Monsters()) {
    AddStrip(monster, monster->skillAnimation, 2);
    AddStrip(monster, monster->victoryAnimation, 2);
    AddStrip(monster, monster->gainAnimation, 1);
    AddStrip(monster, monster->evadeAnimation, 1);
  }
  Save("monster-animations-2");
}

TEST_F(ContactSheet, AnyGenesGiveAFigure) {
  Mixer::Init();
  // The fixed seed repeats the same genes on each run, so a failure can be reproduced.
  Random random(7);
  for (int attempt = 0; attempt < 200; ++attempt) {
    // Mostly zeros, or no part would ever be found.
    std::string genes(random.Int(120, 132), '0');
    for (char& digit : genes) digit = random.Int(0, 4) == 0 ? "123456789abcdef"[random.Int(0, 15)] : '0';
    EXPECT_EQ(Mixer::Builder()->BuildFigureFromGene("1", genes, {}, 1, true).error, "") << genes;
  }
}

}  // namespace
}  // namespace wendle
