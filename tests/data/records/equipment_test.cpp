/*
 * Checks how mana cores and primal cores are filled from an account item plus the catalogue's base
 * records, and which effects and gains they then report. A core is built by writing a small item
 * JSON, reading it as a record and handing it to ConvertFromAccountItem. The Equipment tests
 * expect ids from the catalogue that their fixture loads anew for each test, while CoreTier needs
 * none.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/records/equipment/core_tier.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/primal_core.h"
#include "data/records/small_catalogue.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using Equipment = WithSmallCatalogue;

template <class Core>
Core FromItem(const std::string& identity, const std::string& metadata = "") {
  Core core;
  core.ConvertFromAccountItem(
      ReadRecord<AccountItemObj>("{" + identity + R"(, "ItemMetadatas": {"items": [)" + metadata + "]}}"));
  return core;
}

ManaCoreObj Rune(const std::string& grade) {
  return FromItem<ManaCoreObj>(R"("itemBaseID": "rune")", R"({"name": "Grade", )" + grade + "}");
}

template <class Effect>
std::vector<std::string> Ids(const std::vector<Ref<const Effect>>& effects) {
  std::vector<std::string> ids;
  for (const auto& effect : effects) ids.push_back(effect->id);
  return ids;
}

TEST_F(Equipment, AManaCoreTakesItsBaseFromTheCatalogueAndItsGradeFromTheItem) {
  // The factor goes before the value: 2.5 with "5" gives grade 2. Without a factor the value's
  // text is read, and text that is no number gives 0.
  EXPECT_EQ(Rune(R"("factor": 2.5, "value": "5")").grade, 2);
  EXPECT_EQ(Rune(R"("value": "3")").grade, 3);
  EXPECT_EQ(Rune(R"("value": "high")").grade, 0);

  const auto core = Rune(R"("factor": 1)");
  EXPECT_EQ(core.accountItemObj->ItemBase->name, "Tide Rune XII");
  EXPECT_EQ(core.GetTier(), "XII");
  EXPECT_TRUE(core.CanChargeFromGem(ZiboGemType::Sun));
  EXPECT_FALSE(core.CanChargeFromGem(ZiboGemType::Power));

  // A matching name is not enough: the second item is refused for its type, Chest.
  for (const auto* other :
       {R"("itemBaseID": "unknown")", R"("ItemBase": {"type": "Chest", "name": "Tide Rune XII"})"}) {
    auto unusable = FromItem<ManaCoreObj>(other);
    EXPECT_FALSE(unusable.accountItemObj) << other;
    EXPECT_FALSE(unusable.CanChargeFromGem(ZiboGemType::Sun));
    EXPECT_TRUE(unusable.GetActiveEffects(99).empty());
  }
}

TEST_F(Equipment, TheHighestReachedThresholdOfEachKindIsActive) {
  auto core = Rune(R"("factor": 2)");
  EXPECT_THAT(Ids(core.GetActiveEffects(2)), ElementsAre("heal-0", "shield-0"));
  // damage-3a and damage-3b share threshold 3, and the earlier row wins. Heal comes before Shield
  // although the catalogue lists them the other way round.
  EXPECT_THAT(Ids(core.GetActiveEffects(5)), ElementsAre("damage-3a", "heal-0", "shield-0"));
  EXPECT_THAT(Ids(core.GetActiveEffects(6)), ElementsAre("damage-6", "heal-0", "shield-0"));
  EXPECT_FALSE(core.GetActiveEffect(ManaCoreEffectType::GainMoon, 6));
}

TEST_F(Equipment, StartGainsFollowTheGrade) {
  auto core = Rune(R"("factor": 2)");
  // Star's 3.5 counts as 4 and Sun's 0.4 as 0, while the Moon row waits for threshold 2 and is no
  // start gain.
  EXPECT_EQ(core.GetStartResourceGain().GetString(), "[0,4,0,0]");

  core.grade = 3;
  std::set<std::string> drawn;
  // Grade 3 puts its 2.5, as 2, into one randomly drawn slot. If the three are equally likely, 50
  // draws miss one about five times in a billion runs.
  for (int i = 0; i < 50; ++i) drawn.insert(core.GetStartResourceGain().GetString());
  EXPECT_THAT(drawn, ElementsAre("[0,0,2,0]", "[0,2,0,0]", "[2,0,0,0]"));
}

TEST_F(Equipment, APrimalCoreLoadsWhateverItsItemLacks) {
  const std::string fury = R"("ItemBase": {"type": "PrimalCore", "name": "Fury Core IX"})";
  auto core = FromItem<PrimalCoreObj>(
      fury, R"({"name": "Grade", "factor": 2}, {"name": "Enchant", "value": "BreakSun", "factor": 3})");
  EXPECT_THAT(Ids(core.GetPrimalEffectBases()), ElementsAre("fury-2"));
  EXPECT_EQ(core.primalEnchantBase->id, "enchant");
  EXPECT_EQ(core.GetTierInt(), 9);

  EXPECT_THAT(Ids(FromItem<PrimalCoreObj>(fury).GetPrimalEffectBases()), ElementsAre("fury-0"));
  EXPECT_TRUE(FromItem<PrimalCoreObj>(R"("ItemBase": {"type": "PrimalCore"})").GetPrimalEffectBases().empty());
  EXPECT_FALSE(FromItem<PrimalCoreObj>(R"("id": "baseless")").accountItemObj);
}

TEST(CoreTier, NeedsASpaceAndANumeralInRange) {
  EXPECT_EQ(CoreTier::FromName("Tide Rune XV", 15), 15);
  // With a limit of 10, "Rune XI" is out of range; the others lack the space, the capitals or the
  // numeral.
  for (const auto* name : {"Rune XI", "RuneIV", "IV", "Rune iv", "Rune ", ""})
    EXPECT_EQ(CoreTier::FromName(name, 10), 0) << name;
}

}  // namespace
}  // namespace wendle
