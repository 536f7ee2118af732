/*
 * Feeds gene texts to the builder that Mixer holds globally and compares the combo, slot colours,
 * atlas and material it returns with what a tiny library should yield. A library has to exist
 * before Mixer::Init, and Mixer::Builder() is null until an Init has succeeded. Slot colours carry
 * palette numbers rather than visible colours; the material's shader turns those numbers into
 * pixels.
 */
#include <gmock/gmock.h>

#include "support/base/test_environment.h"
#include "tiny_library.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class Builder : public testing::Test {
 protected:
  // Init is called here and not in a SetUp, because one test has to see Mixer before it. The last
  // argument asks for an interface figure; false would ask for one in the world.
  static Zibo2dBuilderResult Build(const std::string& genes, const FigureMeta& meta = {}, const char* id = "1") {
    Mixer::Init();
    return Mixer::Builder()->BuildFigureFromGene(id, genes, meta, 1, true);
  }

  // value() throws when the skeleton has no such slot, so a misspelt name ends the test instead of
  // reading another slot.
  static Color ColorOf(const Zibo2dBuilderResult& result, std::string_view slot) {
    return result.skeletonDataAsset->slots[result.skeletonDataAsset->FindSlot(slot).value()].color;
  }

  // The red channel holds the variant and the green one the shift, each divided by 255, so variant
  // 1 with shift 2 is {1/255, 2/255, 1, 1}.
  static Color Palette(float variant, float shift) { return {variant / 255, shift / 255, 1, 1}; }

  TinyLibrary library;
};

TEST_F(Builder, IsMissingBeforeInitAndAfterAFailedOne) {
  EXPECT_EQ(Mixer::Builder(), nullptr);
  // An unclosed brace makes the parse fail. The second Init must neither try again nor report
  // again, hence the single "Cannot load" below.
  library.Write("zibo-2d-v3-stuff/zibo-2d-v3-stuff-samples.json", "{");
  ExpectError("Cannot load the figure data");
  Mixer::Init();
  Mixer::Init();
  EXPECT_EQ(Mixer::Builder(), nullptr);
  EXPECT_EQ(CountLogged("Cannot load"), 1);
  EXPECT_EQ(CountLogged("Mixer is not initialzed. Please call Mixer.Init() first!"), 1);
}

// No fixture here, since each build needs a library of its own, made with a different readAhead.
TEST(FigureReadAhead, BuildsAsAReadingAtInitDoesAndKeepsAFailureForWhoeverTakesIt) {
  const auto build = [](bool readAhead) {
    const TinyLibrary library(readAhead);
    // What was read ahead is what counts: a second reading would find nothing it could read.
    if (readAhead) library.Write("zibo-2d-v3-stuff/zibo-2d-v3-stuff-samples.json", "{");
    Mixer::Init();
    const auto bird = Mixer::Builder()->BuildFigureFromGene("1", TinyLibrary::Genes(true), {}, 1, true);
    if (!bird.skeletonDataAsset) return std::string("nothing");
    return bird.adultCombo.At("body") + " " + std::to_string(bird.skeletonDataAsset->slots.size());
  };
  const std::string readAtInit = build(false);
  EXPECT_NE(readAtInit, "nothing");
  EXPECT_EQ(build(true), readAtInit);

  // Reading ahead from an empty folder fails too, but the failure has to wait for Init, which
  // reports it once and leaves no builder.
  const TemporaryFolder empty;
  const ResourceStore nothing(empty.Path());
  const Mixer failing(nothing, Mixer::ReadAhead(nothing));
  ExpectError("Cannot load the figure data");
  Mixer::Init();
  EXPECT_EQ(Mixer::Builder(), nullptr);
  EXPECT_EQ(CountLogged("Cannot load"), 1);
}

// A text that is not hexadecimal reads as all zeros, which gives a beast with variant 0. The beast
// shifts its body and not its mouth, the bird the reverse, so a mask read from the wrong end would
// swap the expected values.
TEST_F(Builder, TheShiftMaskRunsFromTheBodyDownToTheMouth) {
  const auto beast = Build("not genes");
  EXPECT_EQ(ColorOf(beast, "body"), Palette(0, 2));
  EXPECT_EQ(ColorOf(beast, "mouth"), Palette(0, 0));
  const auto bird = Build(TinyLibrary::Genes());
  EXPECT_EQ(ColorOf(bird, "body"), Palette(1, 0));
  EXPECT_EQ(ColorOf(bird, "mouth"), Palette(1, 2));
}

TEST_F(Builder, OptionsRewriteTheCombo) {
  // Each row gives the options, the combo key to look at and its expected value. A plain "body"
  // entry and the unknown skin 5 change nothing, "accessory-air" arrives under "body-air" with its
  // value renamed likewise, and "neck1a" passes through as it is. Skin 4 empties the tail unless
  // "fallback-default" brings back the basic one.
  const struct {
    FigureMeta meta;
    const char *key, *value;
  } cases[] = {{{}, "body", "body-mystic-normal"},
               {{{"body", "other"}}, "body", "body-mystic-normal"},
               {{{"accessory-suit-off", "1"}}, "body", "body-normal"},
               {{{"accessory-air", "accessory-kite"}}, "body-air", "body-kite"},
               {{{"neck1a", "accessory"}}, "neck1a", "accessory"},
               {{{"body.skin", "2"}}, "body", "body-summer"},
               {{{"body.skin", "5"}}, "body", "body-mystic-normal"},
               {{{"ears.stage", "1"}}, "ear", "beast-2"},
               {{{"tail.skin", "4"}}, "tail", ""},
               {{{"tail.skin", "4"}, {"fallback-default", "1"}}, "tail", "beast"}};
  for (const auto& [meta, key, value] : cases)
    EXPECT_EQ(Build(TinyLibrary::Genes(true), meta).adultCombo.At(key), value);
  EXPECT_EQ(ColorOf(Build(TinyLibrary::Genes(), {{"body.skin", "2"}}), "body"), Palette(2, 0));
  // Leading spaces centre the id on six places, rounded up: one character gets three spaces, five
  // get one, six get none.
  for (const auto& [id, shaped] : {std::pair("7", "   7"), {"12345", " 12345"}, {"123456", "123456"}}) {
    EXPECT_EQ(Build("", {}, id).adultCombo.At("body-id"), shaped);
  }
}

// Skin 1 asks for the sample "body-frosty", which cannot be mixed here. The caller gets an error
// text and two null assets, not an exception.
TEST_F(Builder, AMixThatFailsIsAnErrorResult) {
  ExpectError("body-frosty");
  const auto result = Build(TinyLibrary::Genes(), {{"body.skin", "1"}});
  EXPECT_EQ(result.error, "GenerateAsset Failed");
  EXPECT_FALSE(result.skeletonDataAsset || result.sharedGraphicMaterial);
}

TEST_F(Builder, SampleColoursCycleAndAreZeroForAClassWithoutRows) {
  Mixer::Init();
  // In C++ the remainder of a negative number is not positive, so -7 has to be brought back into
  // the range of the rows. A class without rows has nothing to divide by and answers 0.
  EXPECT_EQ(Mixer::Builder()->GetSampleColorVariant(CharacterClass::bird, -7), 1);
  EXPECT_EQ(Mixer::Builder()->GetSampleColorVariant(CharacterClass::mech, 3), 0);
}

TEST_F(Builder, ThePaletteColoursEachLayerAndAShiftSwapsItsPairs) {
  const auto result = Build(TinyLibrary::Genes());
  const RigMaterial& material = *result.sharedGraphicMaterial;
  const RigAtlas& atlas = *result.skeletonDataAsset->atlas;
  // Goes the shader's own way: Choose picks a variant from the slot colour and Bake paints the
  // region with it. The four reads hit the middle of four stripes, each 16 pixels wide.
  const auto stripes = [&](Color slotColor) {
    const RigRegion& region = *atlas.Find("stripes");
    const auto coloring = material.shader->Choose(material, region, slotColor);
    const Image image = material.shader->Bake(material, region, coloring.variant, {64, 16});
    return std::vector{image.At(8, 8), image.At(24, 8), image.At(40, 8), image.At(56, 8)};
  };
  const Rgba fixed{0x12, 0x34, 0x56, 255};
  const Rgba line{10, 20, 30, 255};
  // The first two stripes ignore the shift. With shift 2 the third turns from {100, 50, 0} to blue
  // and the fourth from blue to red.
  EXPECT_THAT(stripes(Palette(1, 0)), ElementsAre(fixed, line, Rgba{100, 50, 0, 255}, Rgba{0, 0, 250, 255}));
  EXPECT_THAT(stripes(Palette(1, 2)), ElementsAre(fixed, line, Rgba{0, 0, 150, 255}, Rgba{200, 0, 0, 255}));

  // A region without palette layers keeps only the slot's alpha as its tint; the palette numbers
  // in red and green must not colour it.
  const auto plain = material.shader->Choose(material, *atlas.Find("dot"), Palette(1, 2).WithAlpha(0.5));
  EXPECT_EQ(plain.variant, 0U) << "one picture serves every palette";
  EXPECT_EQ(plain.tint, (Color{1, 1, 1, 0.5}));
}

TEST_F(Builder, AHighDefinitionAtlasServesWorldFiguresAndALinearMaterialCarriesThePalette) {
  Mixer::Init();
  const Zibo2dBuilder& loaded = *Mixer::Builder();
  const SharedMaterial graphic = loaded.ziboMixerMaterials.GetSampleGraphicMaterial(ZiboFormType::Normal);
  const auto page = graphic->textures.At(RigMaterial::MAIN_TEXTURE);
  const SplatAtlasStuff atlas{"", page->Name() + ".png\ndot 0 0 8 8", {{"[" + page->Name() + "]_MainTex", page}}};
  ZiboMixerMaterials materials;
  // The same atlas is installed as the ordinary and as the full one, so the two can be told apart
  // only by the asset built from each.
  materials.InstallStuff(ZiboFormType::Normal, atlas, &atlas, loaded.GenesStuff(), loaded.MixerStuff(),
                         {{"default", graphic}, {"graphic-linear", graphic}});
  Zibo2dBuilder builder(materials);
  builder.isGraphicLinear = true;

  const auto world = builder.BuildFigureFromGene("1", TinyLibrary::Genes(), {}, 1, false);
  const auto interface = builder.BuildFigureFromGene("2", TinyLibrary::Genes(), {}, 1, true);
  EXPECT_EQ(world.skeletonDataAsset->atlas, materials.GetFullSplatAtlasAsset(ZiboFormType::Normal));
  EXPECT_NE(world.skeletonDataAsset->atlas, interface.skeletonDataAsset->atlas);
  EXPECT_EQ(world.sharedGraphicMaterial, interface.sharedGraphicMaterial);
  // With a linear material the variant travels in the material itself, here 1 for the bird.
  EXPECT_EQ(world.sharedGraphicMaterial->floats.At("_ColorVariant"), 1);
}

}  // namespace
}  // namespace wendle
