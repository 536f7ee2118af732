/*
 * Fills ready-made rows of icon, name and value with the effects, traits or metadata of an item,
 * and previews a part with its skill. The functions that fill a set of rows hide all of them first
 * and then show one for each entry, so nothing of an earlier item stays and entries beyond the
 * last row are dropped. Showing a row also switches its marker off, so colours, borders and
 * markers are applied after it.
 */
#include "widgets/items/detail_rows.h"

#include <algorithm>

#include "base/format.h"
#include "base/named_enum.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "data/rules/skill_desc_helper.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 62;
constexpr float MIN_VALUE_SIZE = 18;
constexpr std::string_view RANDOM = "Random";
constexpr std::string_view NONE_TEXT = "None";

void ShowTrait(const DetailRow& row, const MetaBaseObj& kind, const MetaTraitObj& trait, const TraitLook& look) {
  const auto type = TryParseEnum<MetaTraitType>(trait.type);
  // A type that the enum does not know has no name or description to show, so the row is hidden.
  if (!type) return row.Hide();
  // The limits come from the crystal's kind, not from the trait; a kind with no entry for this
  // type supplies an empty record.
  const MetaTraitBaseObj& range = kind.FindMetaTraitBase(*type).OrEmpty();
  row.Show("", MetaDescHelper::GetMetaTraitName(*type),
           Format(MetaDescHelper::GetMetaTraitDesc(*type), trait.factor, range.minFactor, range.maxFactor));
  row.name->SetColor(look.color);
  row.value->SetColor(look.color);
  // The plain plate goes on first, so that a border from an earlier trait does not remain when
  // this look has none.
  SetPlate(*row.root->Get<Picture>(), Plate::Row);
  if (!look.border.empty()) row.root->Get<Picture>()->SetPath(look.border);
}

void ShowRandom(const DetailRow& row, std::string_view name, const TraitLook& look, bool marked) {
  row.Show("", name, RANDOM);
  row.name->SetColor(look.color);
  row.value->SetColor(look.color);
  if (!look.border.empty()) row.root->Get<Picture>()->SetPath(look.border);
  // Has to follow the call that shows the row, which switches the marker off.
  row.marker->SetActive(marked);
}

void ShowTraitList(const DetailRows& rows, const MetaBaseObj& kind, const std::vector<MetaTraitObj>& list,
                   const TraitLook& look) {
  for (int index = 0; index < static_cast<int>(list.size()); ++index) {
    if (const DetailRow* row = rows.At(index)) ShowTrait(*row, kind, list[index], look);
  }
}

// Fills the rows from `from` up to but not including `to`; when `to` is not above `from`, nothing
// is shown.
void ShowRandomSlots(const DetailRows& rows, int from, int to, std::string_view name, const TraitLook& look,
                     bool marked) {
  // A kind may claim any number of slots; only so many rows are there to show them.
  for (int index = std::max(from, 0); index < std::min(to, rows.Count()); ++index) {
    ShowRandom(*rows.At(index), name, look, marked);
  }
}

}  // namespace

void DetailRow::Show(std::string_view iconPath, std::string_view nameText, std::string_view valueText) const {
  icon->SetPath(iconPath);
  // A hidden icon gives its place up to the name, which an empty picture would not.
  icon->GetNode().SetActive(!iconPath.empty());
  name->SetText(nameText);
  value->SetText(valueText);
  // A value that is a sentence, such as what a special trait does, takes the room that the name leaves and wraps in
  // it; a short one leaves the room to the name.
  const bool sentence = value->ContentLength(Axis::X) > name->ContentLength(Axis::X);
  name->GetNode().Flex(sentence ? 0 : 1);
  value->GetNode().Flex(sentence ? 1 : 0);
  marker->SetActive(false);
  root->SetActive(true);
}

void DetailRows::HideAll() const {
  for (const DetailRow& row : rows) row.Hide();
}

// The pointer leads into the vector, so it holds only while these rows exist and none are added.
const DetailRow* DetailRows::At(int index) const {
  return index >= 0 && index < Count() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

DetailRows AddDetailRows(Node& parent, std::string_view name, int count) {
  DetailRows rows;
  for (int index = 0; index < count; ++index) {
    Picture& plate = AddPlate(parent, Format("{0}_{1}", name, index), Plate::Row);
    Node& root = plate.GetNode().Height(ROW_HEIGHT).AsRow({.spacing = 12, .padding = {16, 6}});
    DetailRow row{.root = &root};
    row.icon = &AddIcon(root, "Icon", "", 44);
    row.name = &AddLabel(root, "Text_Name", "", Type::Plain(26)).SetAlign(Align::Left).Flex();
    row.value = &AddLabel(root, "Text_Value", "", Type::Outlined(26, Palette::GREEN))
                     .SetAlign(Align::Right)
                     .Wrap()
                     .ShrinkTo(MIN_VALUE_SIZE);
    row.marker = &AddIcon(root, "Marker", "Icons/Upgrade", 36).GetNode();
    row.Hide();
    // The copy points at the same controls, so showing or hiding either one acts on the same row
    // on screen.
    rows.rows.push_back(row);
  }
  return rows;
}

void ShowPrimalEffects(const DetailRows& rows, PrimalCoreObj& core) {
  rows.HideAll();
  const auto effects = core.GetPrimalEffectBases();
  for (int index = 0; index < static_cast<int>(effects.size()); ++index) {
    const DetailRow* row = rows.At(index);
    // Rows match effects by index: a missing effect leaves its row hidden, and the later ones do
    // not move up.
    if (!row || !effects[index]) continue;
    const PrimalEffectType type = effects[index]->GetEffectType();
    row->Show(ResourceHelper::LoadEffectSprite(EnumName(type)), PrimalCoreDescHelper::GetPrimalCoreDesc(type),
              Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type), effects[index]->factor));
  }
}

void ShowPrimalEnchant(const DetailRow& row, const Ref<const PrimalEnchantBaseObj>& enchant) {
  // An id that is empty or made only of spaces and tabs counts as no enchant.
  if (!enchant || enchant->id.find_first_not_of(" \t") == std::string::npos) return row.Hide();
  const auto type = TryParseEnum<PrimalEnchantType>(enchant->type);
  // The sprite is looked up by the raw type text, so an unknown type still asks for one and only
  // its name falls back to "Enchant".
  row.Show(ResourceHelper::LoadEnchantSprite(enchant->type),
           type ? SkillDescHelper::GetEnchantTypeName(*type) : std::string("Enchant"), Format("{0}", enchant->factor));
}

void ShowMetaTraits(const DetailRows& traits, const DetailRows& specials, const MetaObj& crystal,
                    const Ref<const MetaBaseObj>& next, const TraitLook& base, const TraitLook& special) {
  traits.HideAll();
  specials.HideAll();
  // Without a kind there are neither ranges nor slot counts to go by, so both lists stay hidden.
  if (!crystal.metaBaseObj) return;
  const MetaBaseObj& kind = *crystal.metaBaseObj;
  ShowTraitList(traits, kind, crystal.traits, base);
  ShowTraitList(specials, kind, crystal.specials, special);
  if (!next) return;
  // Previews what the next kind adds: with 2 slots now and 4 then, rows 2 and 3 become marked
  // random rows. An equal or smaller count adds none.
  ShowRandomSlots(traits, kind.traitsNo, next->traitsNo, "Trait", base, true);
  ShowRandomSlots(specials, kind.specialsNo, next->specialsNo, "Special Trait", special, true);
}

void ShowMetaSlots(const DetailRows& traits, const DetailRows& specials, const MetaBaseObj& kind,
                   const TraitLook& base) {
  traits.HideAll();
  specials.HideAll();
  // Here no trait has been rolled, so every slot from the first is shown as random, without a
  // marker.
  ShowRandomSlots(traits, 0, kind.traitsNo, "Trait", base, false);
  ShowRandomSlots(specials, 0, kind.specialsNo, "Special Trait", base, false);
}

void ShowManaTiers(const DetailRows& rows, ManaCoreObj& core) {
  rows.HideAll();
  const auto effects = core.GetManaCoreEffectBases();
  for (int index = 0; index < static_cast<int>(effects.size()); ++index) {
    const DetailRow* row = rows.At(index);
    // A missing tier keeps its row empty, so that each tier stays at its own index.
    if (!row || !effects[index]) continue;
    row->Show(ResourceHelper::LoadEffectSprite(EnumName(effects[index]->GetEffectType())),
              ManaCoreDescHelper::FormatThreshold(effects[index]), ManaCoreDescHelper::FormatFactor(effects[index]));
  }
}

void ShowItemMetadata(const DetailRows& rows, const AccountItemObj& item) {
  rows.HideAll();
  if (!item.ItemBase || !item.ItemBase->metadatas) return;
  int index = 0;
  // A list that is absent is read as an empty one.
  for (const auto& metadata : item.ItemBase->metadatas->items.value_or(std::vector<Ref<ItemBaseMetadataObj>>{})) {
    if (!metadata || metadata->imageUrl.empty()) continue;
    // The index moves on only for entries that have an image, so skipped entries leave no gap
    // between the rows.
    const DetailRow* row = rows.At(index++);
    if (!row) break;
    row->Show(ResourceHelper::LoadStatSprite(metadata->imageUrl), metadata->name, metadata->value);
  }
}

// Returns how many rows were filled, which is less than the number of entries when some are null
// or the rows run out.
int ShowKindMetadata(const DetailRows& rows, const ItemBaseObj& kind) {
  rows.HideAll();
  if (!kind.metadatas) return 0;
  int index = 0;
  for (const auto& metadata : EntriesOf(*kind.metadatas)) {
    const DetailRow* row = metadata ? rows.At(index) : nullptr;
    // Either the entry is null or no row is left; in both cases it is passed over without being
    // counted.
    if (!row) continue;
    ++index;
    // An entry without an image still gets its row, with the icon hidden; the version for an owned
    // item leaves such entries out.
    row->Show(metadata->imageUrl.empty() ? "" : ResourceHelper::LoadStatSprite(metadata->imageUrl), metadata->name,
              metadata->value);
  }
  return index;
}

std::string DescribeSkill(const ZiboSkillBase& skill) {
  std::string text;
  for (const std::string& part :
       {skill.GetActiveSkillEffectDesc(), skill.GetPassiveSkillEffectDesc(), skill.GetTriggerSkillEffectDesc()}) {
    // A skill without an effect of some sort may say so with the word "None", which is dropped
    // just like an empty text.
    if (part.empty() || part == NONE_TEXT) continue;
    // The break goes only between parts that are kept, so the text neither starts nor ends with
    // one.
    if (!text.empty()) text += '\n';
    text += part;
  }
  return text;
}

void SkillPreview::Show(const Ref<const PartBase>& part, const Ref<const ZiboSkillBase>& skill) const {
  partName->SetText(part ? part->partName : "");
  partImage->SetPath(part ? part->image : std::string());  // The catalogue gives the whole path.
  partImage->GetNode().SetActive(static_cast<bool>(part));
  // Needs both the part and the skill. A skill with no effects gives an empty text, which hides
  // the whole well below.
  const std::string text = part && skill ? DescribeSkill(*skill) : "";
  description->SetText(text);
  descriptionRoot->SetActive(!text.empty());

  // Cleared before the early return, so that the gem of an earlier skill does not stay beside a
  // part that has none.
  gemAmount->SetText("");
  gemImage->GetNode().SetActive(false);
  if (!part || !skill) return;
  const BoardModifier needs = skill->GetSkillRequirement();
  // Indexed by the gem constants of the board modifier, so the names must stand in the same order
  // as those.
  constexpr std::array GEMS{"Moon", "Star", "Sun"};
  for (std::size_t gem = BoardModifier::MOON; gem <= BoardModifier::SUN; ++gem) {
    // Only the first gem that is needed is shown: with moon 0, star 2 and sun 1, the preview shows
    // the star and 2.
    if (needs.gemModifiers[gem] < 1) continue;
    gemImage->SetPath(ResourceHelper::LoadGemSprite(GEMS[gem]));
    gemImage->GetNode().SetActive(true);
    gemAmount->SetText(FormatCount(needs.gemModifiers[gem]));
    return;
  }
}

// Adds the head row and the description well straight to the parent, which therefore has to
// arrange the two. The controls hold no part until the preview is shown with one.
SkillPreview AddSkillPreview(Node& parent) {
  SkillPreview preview;
  Node& head = AddRow(parent, "Part", {.spacing = 16}).Height(120);
  preview.partImage = &AddIcon(head, "Image_Part", "", 110);
  preview.partName = &AddLabel(head, "Text_PartName", "", Type::HEADING).SetAlign(Align::Left).Flex();
  preview.gemImage = &AddIcon(head, "Image_Gem", "", 56);
  preview.gemAmount = &AddLabel(head, "Text_Gem", "", Type::NUMBER).Width(60);
  Picture& well = AddPlate(parent, "SkillDescription", Plate::Well);
  // The well's own node is kept, so that hiding it removes the plate along with the text.
  preview.descriptionRoot = &well.GetNode().AsColumn({.padding = {18, 12}});
  preview.description =
      &AddLabel(*preview.descriptionRoot, "Text_Skill", "", Type::Plain(26)).SetAlign(Align::Left).Wrap();
  return preview;
}

}  // namespace wendle
