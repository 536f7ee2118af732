// The generated content hangs together: whatever one record names, the catalogue holds.
#include <gtest/gtest.h>

#include <set>

#include "base/lists.h"
#include "base/record_json.h"
#include "base/text.h"
#include "data/catalogue/get_all_response.h"
#include "data/records/enums/quest_enums.h"
#include "data/records/progression/json_array.h"
#include "data/records/progression/progression.h"
#include "data/records/team/team.h"
#include "data/rules/morph_extraction_helper.h"
#include "support/data/development_catalogue.h"

namespace wendle {
namespace {

using Db = ZiboDatabaseHelper;

// The catalogue is a member, so it is built anew before each test body and outlives its lookups.
class DevelopmentWorld : public testing::Test {
 protected:
  const DevelopmentCatalogue catalogue;
};

// Reads the file afresh and returns the inner data, for lists that the tests walk as they were
// sent. The returned reference keeps the data alive after the response around it is gone.
Ref<GetAllResponseData> Download() { return ReadRecord<GetAllResponse>(WorldText("catalogue.json"))->data; }

template <class Kind>
void ExpectEveryKind(std::set<Kind> used) {
  // The set is a copy, so None can be added without touching the caller's. None stands for no
  // effect and need not occur in the content; any other value that is missing fails under its own
  // name.
  used.insert(Kind::None);
  for (const Kind kind : EnumValues<Kind>()) EXPECT_TRUE(used.contains(kind)) << EnumName(kind) << " is not in use";
}

void ExpectAbleToFight(const Ref<Zibo>& zibo) {
  // The records are linked to the catalogue first, since the checks below read the creature's base
  // and its parts' skills.
  Db::FetchDatabase(std::vector{zibo});
  EXPECT_EQ(EnumName(zibo->ziboBase->ziboClass), zibo->type);
  EXPECT_EQ(zibo->parts.size(), 6U);
  // Monsters and players' creatures are asked for their skills with a different flag, so the
  // lookup must succeed for the kind at hand.
  for (const auto& part : zibo->parts) EXPECT_TRUE(part->GetZiboSkillBase(zibo->isMonster)) << part->id;
  EXPECT_TRUE(zibo->GetSkillRequirement().HasValues()) << zibo->id;
  for (const auto& worn : zibo->equipmentInstances) EXPECT_TRUE(Db::GetAccessoryBaseByKey(worn.alias));
}

TEST_F(DevelopmentWorld, EveryPartHasTenSkillLevelsAndEveryKindOfEffectIsInUse) {
  const auto download = Download();
  std::set<ActiveSkillEffectType> actives;
  std::set<PassiveSkillEffectType> passives;
  std::set<TriggerEventType> triggers;
  for (const auto& part : EntriesOf(download->listPartBases)) {
    // Levels start at 1 and include the highest. The effects of all levels go into the same sets,
    // so a kind that appears at a single level counts as used.
    for (int level = 1; level <= Db::GetMaxPartLevel(); ++level) {
      const auto skill = Db::GetZiboSkillBase(Db::GetPartBase(part->partId), level);
      for (const auto& effect : skill->activeEffects) actives.insert(effect.activeEffectType);
      for (const auto& effect : skill->passiveEffects) passives.insert(effect.passiveEffectType);
      for (const auto& effect : skill->triggerEffects) triggers.insert(effect.triggerEventType);
    }
  }
  ExpectEveryKind(actives);
  ExpectEveryKind(passives);
  ExpectEveryKind(triggers);

  std::set<PrimalEffectType> primals;
  for (const auto& core : EntriesOf(download->listPrimalCoreBases)) {
    // Effects are taken at the highest grade, so a kind missing there counts as unused even if a
    // lower grade had it.
    for (const auto& effect : Db::GetPrimalEffectBases(core->name, Db::GetMaxPrimalGrade()))
      primals.insert(effect->GetEffectType());
  }
  ExpectEveryKind(primals);

  std::set<ManaCoreEffectType> manas;
  for (const auto& core : Db::GetManaCoreBaseList()) {
    for (const auto& effect : core->RetrieveManaEffectByGrade(Db::GetMaxManaCoreGrade()))
      manas.insert(effect->GetEffectType());
  }
  ExpectEveryKind(manas);

  std::set<MetaTraitType> traits;
  for (const auto& meta : Db::GetMetaBaseList()) {
    // Traits carry their type as text, which is parsed so that the set can be compared with the
    // enum.
    for (const auto& trait : EntriesOf(meta->metaTraitBases)) traits.insert(ParseEnum<MetaTraitType>(trait->type));
  }
  ExpectEveryKind(traits);
}

TEST_F(DevelopmentWorld, TheStagesHaveNoGapsAndNeverGetEasier) {
  ASSERT_EQ(Db::GetMaxStageLevel(), 520);
  int level = 1;
  for (int stageNo = 1; stageNo <= Db::GetMaxStageLevel(); ++stageNo) {
    const auto monsters = Db::GetZiboStage(stageNo)->monsters;
    // The first monster stands for its stage. Levels 5, 5, 6 pass, while 5 followed by 4 fails and
    // names the stage.
    EXPECT_GE(monsters.at(0)->level, level) << stageNo;
    level = monsters[0]->level;
    // A battle writes into its monsters, so one must not fill two slots.
    for (const auto& monster : monsters) EXPECT_EQ(std::ranges::count(monsters, monster), 1) << stageNo;
  }
  for (const auto& monster : Db::GetMonsterList()) ExpectAbleToFight(monster);
}

TEST_F(DevelopmentWorld, RewardsOffersAndScrollsNameWhatExists) {
  // An empty name means no item, and the three currencies are valid rewards without an item
  // record. Anything else must be found in the catalogue by name.
  const auto expectItem = [](const std::string& name) {
    EXPECT_TRUE(Contains(std::vector<std::string>{"", "Shard", "Gem", "RainbowGem"}, name) ||
                Db::GetItemBaseByName(name))
        << name;
  };
  for (const auto& quest : EntriesOf(Download()->listQuestBases)) {
    EXPECT_TRUE(TryParseEnum<QuestBaseType>(quest->type)) << quest->type;
    expectItem(quest->rewardItemName);
  }
  // A land may also drop what is no item but is drawn as one.
  const std::vector<std::string> drawnAsItems{"ZXP", "Energy", "ExplorePoint", "DojoPoint", "SeasonPoint", "Valor"};
  for (const auto& land : Db::GetLandBaseList()) {
    for (const auto& drop : EntriesOf(land->landDropRates)) {
      // The wider list holds for land drops alone; quests, bosses and scrolls must pass the
      // stricter check.
      if (!Contains(drawnAsItems, drop->itemName)) expectItem(drop->itemName);
    }
  }
  for (const auto& boss : Db::GetBossRaidBaseList()) {
    EXPECT_TRUE(Db::GetMonsterById(boss->GetMonsterId()));
    EXPECT_TRUE(Db::GetItemBaseById(boss->GetSummonStoneItemBaseId()));
    EXPECT_TRUE(Db::GetManaCoreEffectBase(boss->manaCoreEffectBaseId));
    for (const auto& bundle : {boss->ownerRewardBundle, boss->contributorRewardBundle, boss->mvpRewardBundle}) {
      // Each bundle is an array kept as JSON text, so it is parsed before its keys can be checked.
      for (const auto& reward : ProgressionJsonHelper::FromJsonArray<ProgressionRewardBundleObj>(bundle))
        expectItem(reward.key);
    }
  }
  // An index of zero or more means that the shop has a category of that name to put the offer in.
  for (const auto& offer : Db::GetOfferList()) EXPECT_GE(Db::GetShopCategoryIndexByName(offer->category), 0);
  for (const auto& scroll : Db::GetScrollBaseList()) {
    expectItem(scroll->name);
    // Goes the way back: from the scroll's part, the helper must find this same scroll. Two
    // scrolls for one part under different names would fail here, as one lookup cannot give both
    // names.
    EXPECT_EQ(MorphExtractionHelper::ResolveScrollName(Db::GetPartBase(scroll->partId), Db::GetScrollBaseList()),
              scroll->name);
  }
  EXPECT_TRUE(Db::GetActiveSeason());
}

TEST_F(DevelopmentWorld, EveryPlayerOwnsWhatTheirTeamsUse) {
  for (const auto& wallet : LoadAccounts()) {
    SCOPED_TRACE(wallet->username);
    EXPECT_TRUE(Db::GetProfileIconById(wallet->profileIconId));
    for (const auto& zibo : wallet->accountZibos) ExpectAbleToFight(zibo);
    for (const auto& item : wallet->accountItems) EXPECT_TRUE(item->ItemBase) << item->id;
    for (const auto& team : wallet->accountTeams) {
      // Compares both ways: a filled slot must name a creature the player owns, and an empty one
      // must not match any.
      for (const auto& id : Split(team->ziboIds, ','))
        EXPECT_EQ(TeamSlots::IsFilled(id), bool(FindById(wallet->accountZibos, id)));
      // The three lists are joined with commas into one before splitting, so "a,b", "c" and "d"
      // are checked as a, b, c and d against the same items.
      for (const auto& id : Split(Join({team->primalCoreIds, team->manaCoreIds, team->metaIds}, ","), ',')) {
        EXPECT_EQ(TeamSlots::IsFilled(id), bool(FindById(wallet->accountItems, id)));
      }
    }
  }
  ASSERT_EQ(Db::GetTeamList().size(), 16U);
  for (const auto& team : Db::GetTeamList()) std::ranges::for_each(team->zibos, ExpectAbleToFight);
}

TEST_F(DevelopmentWorld, TheAssetsTablesReachTheirLimits) {
  // The step into the highest level is the last with a cost to ask for, so this table is read one
  // below the limit; the season and spirit tables are read at theirs.
  EXPECT_GT(Db::GetExpRequired(Db::GetMaxLevel() - 1), 0);
  EXPECT_GT(Db::GetSeasonExpRequired(Db::GetMaxSeasonLevel()), 0);
  EXPECT_GT(Db::GetSpiritShardRequired(Db::GetMaxSpiritGrade()), 0);
  EXPECT_GT(Db::GetEssenceRequired(Db::GetMaxSpiritGrade()), 0);
  EXPECT_GT(Db::GetMorphPartCount(Db::MaxMorphSpiritGrade, Db::MaxMorphTier), 0);
  // Resetting a core of the highest grade must return less dust than raising it from 0 cost, or
  // upgrading and resetting in turn would make dust from nothing.
  EXPECT_LT(Db::GetPrimalResetDustObtained(Db::GetMaxPrimalGrade()),
            Db::GetPrimalUpgradeTotalDustRequired(0, Db::GetMaxPrimalGrade()));
  // The first entry of each filter is None, the choice that names no class or trait.
  EXPECT_EQ(Db::GetPartClassFilterValue(0), ZiboClass::None);
  EXPECT_EQ(Db::GetMetaEffectFilterValue(0), MetaTraitType::None);
}

}  // namespace
}  // namespace wendle
