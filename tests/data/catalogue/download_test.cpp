/*
 * Runs the catalogue from a raw download through to its query methods. Most tests take the
 * SmallCatalogue fixture, call Download, with replaced lists where the case needs them, and then
 * ask the static Db methods for records, which are compared with values worked out from the JSON
 * in small_download.h. A few tests query before a download, or build a record by hand and convert
 * it directly. Since expected values rest on that shared JSON, a change to one of its rows can
 * move results in several tests at once.
 */
#include <gmock/gmock.h>

#include "data/catalogue/import_records.h"
#include "data/records/dojo/gym.h"
#include "data/records/progression/progression.h"
#include "small_download.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// Collects one field from a list of references, in list order, so that a test can compare order
// and content in one matcher. Entries are dereferenced without a check, so the list must hold no
// null.
template <class Record, class Field>
std::vector<Field> Column(const Entries<Record>& entries, Field Record::*field) {
  std::vector<Field> column;
  for (const auto& entry : entries) column.push_back((*entry).*field);
  return column;
}

// A download is all or nothing: when one list is unusable the call returns false and queries go on
// answering from the previous catalogue. The monster fetched before the loop is the witness,
// compared again after each refused download.
TEST_F(SmallCatalogue, AnUnusableDownloadLeavesTheEarlierOneInForce) {
  ASSERT_TRUE(Download());
  const auto monster = Db::GetMonsterById("m1");
  // Three of the cases concern the monster's part text, which has six entries in the usable
  // download: one stops after two parts, one names an unknown part in sixth place, and one has a
  // level suffix that is not a number. Grades 6 and -1 lie just outside what is accepted, and a
  // null list is refused just as null items are.
  for (const char* fault : {
           R"({"listZiboBases": {"items": [{"id": "c1", "ziboClass": "Dragon"}]}})",
           R"({"listPartBases": {"items": [{"id": "p1", "zibobaseID": "gone", "partId": "fang"}]}})",
           R"({"listSkillBases": {"items": [{"id": "s1", "partbaseID": "gone"}]}})",
           R"({"listMonsters": {"items": [{"id": "m1", "parts": "fang,fang"}]}})",
           R"({"listMonsters": {"items": [{"id": "m1", "parts": "fang,fang,fang,fang,fang,gone"}]}})",
           R"({"listMonsters": {"items": [{"id": "m1", "parts": "fang_x,fang,fang,fang,fang,fang"}]}})",
           R"({"listStages": {"items": [{"stageNo": 1}, {"stageNo": 1}]}})",
           R"({"listMetaBases": {"items": [{"name": "Odd", "grade": 6}]}})",
           R"({"listMetaBases": {"items": [{"name": "Odd", "grade": -1}]}})",
           R"({"listScrollBases": {"items": null}})",
           R"({"listScrollBases": null})",
       }) {
    EXPECT_FALSE(Download(fault)) << fault;
    EXPECT_EQ(Db::GetMonsterById("m1"), monster) << fault;
  }
  EXPECT_FALSE(Db::SetGetAllData(nullptr));
  // The log is counted over the whole test, so the message must come from the repeated stage
  // number and from none of the other refusals.
  EXPECT_EQ(CountLogged("Stage '1' occurs twice"), 1);
}

// Before the first download, lookups answer none or 0 instead of failing. Afterwards, a list
// obtained earlier must outlive the catalogue it came from, because callers may still hold it when
// the next download arrives.
TEST_F(SmallCatalogue, AnswersNoneBeforeADownloadAndKeepsOldAnswersAliveAfterOne) {
  EXPECT_FALSE(Db::IsLoaded());
  EXPECT_FALSE(Db::GetPartBase("fang"));
  EXPECT_EQ(Db::GetMaxStageLevel(), 0);

  ASSERT_TRUE(Download());
  const auto items = Db::GetItemBaseList();
  // An empty list is a usable download, unlike a null one, so this succeeds and item i1 disappears
  // from lookups. The list taken before it still holds its records.
  ASSERT_TRUE(Download(R"({"listItemBases": {"items": []}})"));
  EXPECT_TRUE(Db::IsLoaded());
  EXPECT_FALSE(Db::GetItemBaseById("i1"));
  EXPECT_EQ(items[0]->name, "Pack");
}

// Stats come from the download and the look from the asset, joined by class. The download spells
// the class BEAST and the affinity sun, so the names are matched without regard to case.
TEST_F(SmallCatalogue, AClassJoinsTheDownloadsStatsWithTheAssetsLook) {
  ASSERT_TRUE(Download());
  const auto beast = Db::GetZiboBase(ZiboClass::Beast);
  EXPECT_EQ(beast->baseHealth, 31);
  EXPECT_EQ(beast->spiritAddMorale, 2);
  EXPECT_EQ(beast->baseAffinity, ZiboGemType::Sun);
  EXPECT_EQ(beast->baseColor, Color::Hex(0xff0000));
  EXPECT_EQ(beast->classSprite, "Classes/Beast");
  EXPECT_EQ(beast->baseObj->id, "c1");
  // Bird has an asset row but no stats in the download and is still answered. Mech has neither and
  // gives none.
  EXPECT_EQ(Db::GetZiboBase(ZiboClass::Bird)->ziboClass, ZiboClass::Bird);
  EXPECT_FALSE(Db::GetZiboBase(ZiboClass::Mech));
}

// Part p1 gets its class through zibobaseID, and skill s1 finds its part and its effects through
// partbaseID and skillbaseID. The image path is put together from the lower-case class and part
// type, which gives Parts/beast-mouth for a Beast's Mouth.
TEST_F(SmallCatalogue, PartsAndSkillsAreBuiltFromTheirScatteredRecords) {
  ASSERT_TRUE(Download());
  const auto fang = Db::GetPartBase("fang");
  EXPECT_EQ(fang->partType, PartType::Mouth);
  EXPECT_EQ(fang->image, "Parts/beast-mouth");
  // A numbered suffix does not by itself keep a part out of this list: leaf-4 stays while fang-2
  // is left out.
  EXPECT_THAT(Column(Db::GetOriginalPartBaseList(), &PartBase::partId), ElementsAre("fang", "leaf-4"));

  const auto skill = Db::GetZiboSkillBase(fang, 10);
  EXPECT_EQ(skill->partName, "Fang");
  EXPECT_EQ(skill->sunReq, 4);
  // There is one line per effect. The factor 1.5 is shown as 150%, and the second effect, which
  // names no kind, still takes up a line as None.
  EXPECT_EQ(skill->GetActiveSkillEffectDesc(), "Deals 150% damage\nNone");
  EXPECT_EQ(skill->triggerEffects.at(0).triggerEventType, TriggerEventType::Dodge);
  EXPECT_TRUE(Db::GetZiboSkillBase(fang, 1)->activeEffects.empty());
  // Levels must match exactly: fang has skills at 1 and 10, and asking for 2 does not fall back on
  // the nearest. A null part is answered with none.
  EXPECT_FALSE(Db::GetZiboSkillBase(fang, 2));
  EXPECT_FALSE(Db::GetZiboSkillBase(nullptr, 1));
}

// Kinds are case-sensitive here, unlike class names, and an empty text is an error. Leaving the
// kind out is a different case: the small download does so for one effect and still loads.
TEST(CatalogueRecords, AnEffectKindMustBeSpeltExactly) {
  for (const char* kind : {"damage", ""}) {
    EXPECT_ANY_THROW(ActiveSkillEffectBaseObj{.activeEffectType = kind}.ConvertToBase()) << kind;
    EXPECT_ANY_THROW(PrimalEffectBaseObj{.primalEffectType = kind}.GetEffectType()) << kind;
  }
}

// A monster's text "fang_3,fang,fang,fang,fang,leaf-4" becomes six parts. The number after the
// underscore is the level and a part without one gets level 1, so leaf-4 is at level 1 because its
// dash belongs to the id.
TEST_F(SmallCatalogue, MonstersBecomeCreaturesThatTheStagesShare) {
  ASSERT_TRUE(Download());
  const auto monster = Db::GetMonsterById("m1");
  EXPECT_TRUE(monster->isMonster);
  EXPECT_EQ(monster->image, "Blob");
  EXPECT_EQ(monster->turns, 1);
  EXPECT_EQ(monster->ziboBase->ziboClass, ZiboClass::Beast);
  EXPECT_EQ(monster->parts[0]->level, 3);
  EXPECT_EQ(monster->parts[5]->level, 1);
  EXPECT_EQ(monster->parts[5]->type, "Ears");
  // An unknown monster id leaves a null in its place, so positions in a stage stay as the server
  // listed them. The stage holds the same monster that the lookup by id returns.
  EXPECT_THAT(Db::GetZiboStage(1)->monsters, ElementsAre(nullptr, monster));
  // A stage may also name its monsters in a comma-separated text, where ids match without regard
  // to case: M1 finds m1, and the unknown m2 becomes null.
  EXPECT_THAT(ZiboStageObj{.monsters = "M1,m2"}.ConvertToBase({monster})->monsters, ElementsAre(monster, nullptr));
}

// The loader given to the database is asked first: Blob has scale 100 there and 2 in the asset,
// and 100 wins. Moth has no resource and takes the asset's 3, and Yeti is in neither. None of this
// needs a download.
TEST_F(SmallCatalogue, AChimeraResourceComesBeforeTheAssetsBinding) {
  EXPECT_EQ(Db::GetChimera("Blob")->scale, 100);
  EXPECT_EQ(Db::GetChimera("Moth")->scale, 3);
  EXPECT_FALSE(Db::GetChimera("Yeti"));
}

// The rule for a repeated key differs between lists. By id, the first item and the first offer
// win, while for the same type and grade the later meta base wins. The list by type keeps both
// items, in download order.
TEST_F(SmallCatalogue, RepeatedKeysFollowEachListsRule) {
  ASSERT_TRUE(Download());
  EXPECT_EQ(Db::GetItemBaseById("i1")->rank, 1);
  EXPECT_EQ(Db::GetItemBaseByName("Pack")->FindMetadata(ItemMetadataName::Energy)->factor, 2);
  EXPECT_THAT(Column(Db::GetItemBaseListByType(ItemBaseType::EnergyPack), &ItemBaseObj::rank), ElementsAre(1, 2));
  // Empty keys are not indexed: the download has an item with an empty id and type, and offer o3
  // names no item, yet looking up an empty text finds none of them.
  EXPECT_FALSE(Db::GetItemBaseById(""));
  EXPECT_FALSE(Db::GetItemBaseByType(""));
  EXPECT_EQ(Db::GetSingleOfferBaseByItemBaseId("i1")->id, "o1");
  EXPECT_FALSE(Db::GetSingleOfferBaseByItemBaseId(""));
  EXPECT_EQ(Db::GetMetaBaseByTypeAndGrade("Fiery", 1)->name, "New");
  EXPECT_FALSE(Db::GetMetaBaseByTypeAndGrade("Fiery", 99));
  EXPECT_THAT(Column(Db::GetCraftableMetaBaseList(), &MetaBaseObj::name), ElementsAre("New"));
}

// Types come in order of first appearance, so B precedes A, while the quests within a type are
// sorted by sequence, here from 3, 1, 2 to 1, 2, 3.
TEST_F(SmallCatalogue, QuestsAreGroupedAndSorted) {
  ASSERT_TRUE(Download());
  EXPECT_THAT(Db::GetQuestTypes(), ElementsAre("B", "A"));
  EXPECT_THAT(Column(Db::GetQuestBaseListByType("B"), &QuestBaseObj::sequence), ElementsAre(1, 2, 3));

  // Campaign quests are set apart from the download. They are sorted by day and then by index: a
  // (1, 1), b (1, 2), c (day 2). The quest without a campaign cannot be reached by asking for an
  // empty campaign id.
  Db::SetProgressionCampaignQuestList(FromJson<std::vector<Ref<ProgressionCampaignQuestObj>>>(Json::Parse(R"([
      {"id": "c", "campaignId": "x", "day": 2}, {"id": "b", "campaignId": "x", "day": 1, "index": 2},
      {"id": "a", "campaignId": "x", "day": 1, "index": 1}, {"id": "other", "campaignId": "y"}, {"id": "lost"}])")));
  EXPECT_THAT(Column(Db::GetProgressionQuestListByCampaignId("x"), &ProgressionCampaignQuestObj::id),
              ElementsAre("a", "b", "c"));
  EXPECT_TRUE(Db::GetProgressionQuestListByCampaignId("").empty());
}

// An effect id leads back to the core that holds it, and the state written for that effect takes
// its primalCoreName from the core, since the effect record has no such field in the download.
TEST_F(SmallCatalogue, PrimalCoresAndEnchantsAreFoundByWhatACreatureCarries) {
  ASSERT_TRUE(
      Download(R"({"listPrimalEnchantBases": {"items": [{"id": "a", "key": "K", "type": "BreakSun", "factor": 2},
                                                                {"id": "b", "key": "K", "type": "BreakSun", "factor": 1.1}]}})"));
  const auto core = Db::GetPrimalCoreFromEffectBaseId("e1");
  EXPECT_EQ(WriteRecord(core->GetPrimalEffectBases().at(0)->ConvertToStateData()),
            R"({"id":"e1","grade":1,"primalEffectType":"Shield","factor":0.5,"primalCoreName":"Fang Core I"})");
  EXPECT_FALSE(core->primalCoreBase->RetrievePrimalEffectByGrade(2));
  // An unknown effect id is tolerated: it gives none and one log line, so the slot counts as
  // empty.
  EXPECT_FALSE(Db::GetPrimalCoreFromEffectBaseId("e9"));
  EXPECT_EQ(CountLogged("Unknown primal effect id 'e9'. Treating the slot as unequipped."), 1);

  // The unique key is the type, an underscore and the factor, with a whole number written without
  // decimals: 2 gives BreakSun_2 and 1.1 gives BreakSun_1.1. Both enchants share the key K, so
  // that field could not tell them apart.
  EXPECT_EQ(Db::GetPrimalEnchantBasesByUniqueKey("BreakSun_2")->id, "a");
  EXPECT_EQ(Db::GetPrimalEnchantBasesByUniqueKey("BreakSun_1.1")->id, "b");
  const auto metadata = ReadRecord<AccountItemMetadataObj>(R"({"value": "BreakSun", "factor": 1.1})");
  EXPECT_EQ(Db::GetPrimalEnchantBaseByEnchantMetadata(metadata)->id, "b");
}

// Reading mana effects is lenient where the skill and primal kinds are strict: case and
// surrounding blanks are ignored, and an unknown kind such as Sneeze becomes None instead of an
// error.
TEST_F(SmallCatalogue, ManaEffectsAreReadLooselyAndSorted) {
  ASSERT_TRUE(Download(R"({"listManaCoreBases": {"items": [
      {"id": "first", "name": "Rune I", "manaCoreEffectBases": {"items": [
          {"id": "heal", "threshold": 5, "effectTypeName": " heal ", "manaCoreEffectType": "Damage"},
          {"id": "gain", "manaCoreEffectType": "gainstar"}, {"id": "hit", "threshold": 5, "effectType": "Damage"},
          {"id": "odd", "grade": 1, "effectType": "Sneeze", "factor": 0.25}]}},
      {"id": "second", "name": "Rune I", "manaCoreEffectBases": {"items": [{"id": "hit", "grade": 3}, {"id": "extra"}]}}]}})"));
  const auto effects = Db::GetManaCoreEffectBases("Rune I", 0);
  // The lower threshold comes first, so gain, which gives none, leads. The tie at 5 is settled
  // neither by download order nor by id, as hit comes before heal. The effect odd has grade 1 and
  // is left out.
  EXPECT_THAT(Column(effects, &ManaCoreEffectBaseObj::id), ElementsAre("gain", "hit", "heal"));
  EXPECT_TRUE(effects[0]->IsStartGainEffect());
  // The effect heal carries two conflicting kinds, and effectTypeName prevails over
  // manaCoreEffectType.
  EXPECT_EQ(effects[2]->GetEffectType(), ManaCoreEffectType::Heal);
  // Two cores share the name Rune I. For the repeated effect hit the first record wins, hence
  // grade 0 and not 3. The effect extra is listed under the second core but resolves to the first.
  EXPECT_EQ(Db::GetManaCoreEffectBase("hit")->grade, 0);
  EXPECT_EQ(Db::GetManaCoreFromEffectBaseId("extra")->manaCoreBase->id, "first");
  EXPECT_EQ(
      WriteRecord(Db::GetManaCoreEffectBase("odd")->ConvertToStateData(7)),
      R"({"id":"odd","grade":1,"manaCoreName":"Rune I","manaCoreEffectType":"None","threshold":0,"factor":0.25,"charge":7})");
}

// The interval is half open: at 20 the old season has ended and the new one has begun, so seasons
// that touch never overlap. At 30 there is no season at all.
TEST_F(SmallCatalogue, ASeasonIncludesItsStartButNotItsEnd) {
  ASSERT_TRUE(Download(R"({"listSeasonEntries": {"items": [{"id": "old", "startDate": 10, "endDate": 20},
                                                           {"id": "new", "startDate": 20, "endDate": 30}]}})"));
  TestClock().Set(20);
  EXPECT_EQ(Db::GetActiveSeason()->id, "new");
  TestClock().Set(30);
  EXPECT_FALSE(Db::GetActiveSeason());
}

// The caller decides ownership through the predicate. Owned icons come first, global or not,
// followed by the global ones that are not owned. c is both and appears once, and b is neither and
// is dropped.
TEST_F(SmallCatalogue, OwnedIconsComeBeforeTheOtherGlobalOnes) {
  ASSERT_TRUE(
      Download(R"({"listProfileIconBases": {"items": [{"profileIconId": "a", "global": 1}, {"profileIconId": "b"},
                                                              {"profileIconId": "c", "global": 1}, {"profileIconId": "d"}]}})"));
  const auto icons = Db::GetGlobalAndAccountProfileIconList([](const auto& id) { return id == "c" || id == "d"; });
  EXPECT_THAT(Column(icons, &ProfileIconBaseObj::profileIconId), ElementsAre("c", "d", "a"));
}

// Links are filled in on the given records themselves. A session without a Gym is passed over, and
// a level with no gym base, such as 9, leaves that link empty.
TEST_F(SmallCatalogue, AttachesWhatItKnowsToTheServersRecords) {
  ASSERT_TRUE(Download());
  const auto sessions = FromJson<std::vector<Ref<GymOwnerSessionObj>>>(Json::Parse(R"([{}, {"Gym": {"level": 1}},
      {"Gym": {"level": 9, "trainer": {"type": "Dragon", "parts": [{"id": "gone"}, {"id": "fang"}]}}}])"));
  Db::FetchDatabase(sessions);
  EXPECT_EQ(sessions[1]->Gym->gymBaseObj->name, "Bamboo");
  const auto gym = sessions[2]->Gym;
  EXPECT_FALSE(gym->gymBaseObj);
  // The trainer's class Dragon is not in the catalogue, so its base falls back on Plant. An
  // unknown part gets no such fallback: it keeps its place with an empty link.
  EXPECT_EQ(gym->trainer->ziboBase->ziboClass, ZiboClass::Plant);
  EXPECT_FALSE(gym->trainer->parts[0]->partBase);
  EXPECT_EQ(gym->trainer->parts[1]->partBase->partName, "Fang");
}

}  // namespace
}  // namespace wendle
