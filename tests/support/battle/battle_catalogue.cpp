/*
 * Builds a whole catalogue download in memory and hands it to the database helper that the class
 * holds. Nothing is drawn at random: a part's class, cost and skills all follow from its number.
 * MakeDownload creates the empty lists first and then fills them, MakeAsset wraps the result
 * together with the computer player's options, and the constructor passes that on.
 */
#include "support/battle/battle_catalogue.h"

#include <array>

#include "data/catalogue/zibo_database.h"

namespace wendle {
namespace {

// T is deduced from the list alone, which lets callers pass a bare braced list as the entry.
template <class T>
void Add(Ref<CatalogueList<T>>& list, const std::type_identity_t<T>& entry) {
  list->items->push_back(MakeRef<T>(entry));
}

template <NamedEnum E>
E NthKind(int n) {
  const auto kinds = KindsOf<E>();
  return kinds[n % kinds.size()];
}

// The comparison goes by the order of the enumerators, so a new kind gets its factor from its
// place relative to StealHealth.
float FactorOf(ActiveSkillEffectType type) {
  if (type == ActiveSkillEffectType::BreakShield) return 1.2f;
  return type <= ActiveSkillEffectType::StealHealth ? 0.4f : 3;
}

float FactorOf(PassiveSkillEffectType type) {
  if (type <= PassiveSkillEffectType::SwapMoraleToSkill) return 4;
  return type <= PassiveSkillEffectType::IncDefenseRate ? 0.05f : 10;
}

ZiboBaseObj MakeClass(int i) {
  const std::string name = EnumName(static_cast<ZiboClass>(i));
  // clang-format off
  return {name, name, 30 + 2 * i, 40 - 2 * i, 30 + i, 35 - i, std::array{"Moon", "Star", "Sun"}[i % 3],
          1 + i % 3, 3 - i % 3, 2, 1,
          2, 1, 2, 1,
          3, 2, 1, 1,
          1, 0, 1, 0};
  // clang-format on
}

// Every other part attacks, and every third has a trigger.
void AddPart(GetAllResponseData& all, int number) {
  const std::string id = BattleCatalogue::PartId(number);
  const auto partClass = static_cast<ZiboClass>(number % BattleCatalogue::CLASS_COUNT);
  Add(all.listPartBases, {.id = id, .zibobaseID = EnumName(partClass), .partId = id, .partType = "Horn"});

  std::array<int, 3> cost{};
  // Part 7 asks for 2 + 7 % 5 = 4 in the first place, as 7 / 2 % 3 is 0, and the other two costs
  // stay zero.
  cost[number / 2 % 3] = 2 + number % 5;
  Add(all.listSkillBases, {id, id, 1, cost[0], cost[1], cost[2]});

  // Odd numbers halve to 0, 1, 2 and so on, so the odd parts step through the kinds without a gap:
  // part 5 takes index 2.
  const auto active = number % 2 == 0 ? ActiveSkillEffectType::Damage : NthKind<ActiveSkillEffectType>(number / 2);
  Add(all.listActiveSkillEffectBases, {id, id, EnumName(active), FactorOf(active)});
  const auto passive = NthKind<PassiveSkillEffectType>(number);
  Add(all.listPassiveSkillEffectBases, {id, id, EnumName(passive), FactorOf(passive)});
  if (number % 3 != 0) return;
  // Dividing the multiples of three makes them consecutive: part 12 takes index 4 among both
  // events and effects, wrapped by NthKind.
  const auto effect = NthKind<ActiveSkillEffectType>(number / 3);
  Add(all.listTriggerSkillEffectBases,
      {id, id, EnumName(NthKind<TriggerEventType>(number / 3)), EnumName(effect), FactorOf(effect) / 2});
}

Ref<GetAllResponseData> MakeDownload() {
  const auto all = MakeRef<GetAllResponseData>();
  // Engages the optional items as well, because Add dereferences it unchecked.
  auto makeEveryList = []<class... Lists>(std::string_view, Ref<Lists>&... lists) {
    ((lists = MakeRef<Lists>())->items.emplace(), ...);
  };
  all->VisitFields(makeEveryList);

  for (int i = 0; i < BattleCatalogue::CLASS_COUNT; ++i) Add(all->listZiboBases, MakeClass(i));
  for (int number = 0; number < BattleCatalogue::PART_COUNT; ++number) AddPart(*all, number);
  Add(all->listAccessoryBases, {.key = "boots", .addStamina = 3, .reduceEnergy = 1});
  Add(all->listAccessoryBases, {.key = "cloak", .addStamina = 1, .addHealth = 2, .reduceEnergy = 5});
  return all;
}

ZiboDatabase MakeAsset() {
  ZiboDatabase asset{.getAll = MakeDownload()};
  asset.computerPlayer = {EnumValues<BlockAIType>(), {0, 1, 2, 4}, EnumValues<SkillAIType>()};
  for (const ZiboClass ziboClass : KindsOf<ZiboClass>()) asset.ziboBaseList.push_back({ziboClass});
  return asset;
}

}  // namespace

BattleCatalogue::BattleCatalogue() : service_(MakeAsset()) {}

}  // namespace wendle
