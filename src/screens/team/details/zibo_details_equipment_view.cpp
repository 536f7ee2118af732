/*
 * Shows a creature's three equipped pieces as slots and explains the chosen one in an inspector,
 * using widgets that a builder has put into the public fields. Bind stores the pieces and redraws
 * everything; SetMode changes the page and SelectEquipment the inspected piece, and both then call
 * the Refresh methods, which work out visibility from contentMode_ and selectedKind_.
 * RefreshInspector clears the inspector first and then goes one of two ways: with all four card
 * nodes set it shows a full card, otherwise it composes a summary of name, badges, effect rows and
 * helper text. A piece that is not equipped ends in ShowEmpty on both ways.
 */
#include "screens/team/details/zibo_details_equipment_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"

namespace wendle {
namespace {

// Entry i holds the numeral for i + 1. StripTier and ToRoman share the table, so a longer one
// would change both which names are cut and where plain numbers begin.
constexpr std::array<std::string_view, 15> NUMERALS{"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                                                    "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};

// An empty text counts as blank too, since all_of holds for an empty range. The cast is needed
// because std::isspace is undefined for negative values, which a plain char can hold for bytes
// beyond ASCII.
bool IsBlankText(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// Null widgets are skipped here and in SetText, so a layout may leave out parts of the view.
void Show(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

// An item without a record or a base gives an empty path, which bindSlot and ShowSummary read as
// "no picture" and answer by hiding the icon.
std::string ItemSprite(const Ref<AccountItemObj>& item) {
  return item && item->ItemBase ? ResourceHelper::LoadItemSprite(item->ItemBase) : "";
}

}  // namespace

namespace EquipmentTexts {

// The search runs on an upper-case copy, but the cut is made in the original, so the rest of the
// name keeps its own case: "Ember Core iv" gives "Ember Core". Positions found in the copy are
// used on the name, so both must have the same length.
std::string StripTier(std::string_view name) {
  if (IsBlankText(name)) return "";
  const std::string upper = ToUpper(name);
  for (std::string_view numeral : NUMERALS) {
    // The name must be longer than the numeral, so that cut is at least 1 and upper[cut - 1]
    // exists. A name that is just "X" stays whole.
    if (upper.size() <= numeral.size() || !upper.ends_with(numeral)) continue;
    std::size_t cut = upper.size() - numeral.size();
    // A numeral counts only as a word of its own. "Matrix" ends in "IX" and in "X", but a letter
    // stands before each, so nothing is cut. For the same reason the order of the table does not
    // matter: in "Core VII" the shorter "I" and "II" fail here and "VII" is found later.
    if (!std::isspace(static_cast<unsigned char>(upper[cut - 1]))) continue;
    while (cut > 0 && std::isspace(static_cast<unsigned char>(upper[cut - 1]))) --cut;
    return std::string(name.substr(0, cut));
  }
  return std::string(name);
}

std::string ToRoman(int number) {
  if (number < 1) return "-";
  // 15 reads entry 14, "XV", while 16 falls through to the plain number.
  if (number <= static_cast<int>(NUMERALS.size())) return std::string(NUMERALS[static_cast<std::size_t>(number - 1)]);
  return FormatNumber(number);
}

// A tier text with any visible character wins; the grade is the fallback. A blank tier with grade
// 3 gives "III", with grade 0 "-".
std::string SafeTier(std::string_view tier, int grade) {
  if (!IsBlankText(tier)) return std::string(tier);
  return grade <= 0 ? "-" : ToRoman(grade);
}

// The size of the factor picks the format, whatever its sign: 1 is still a share and gives
// "+100%", -0.25 gives "-25%", and -3 gives "-3". The three parts of each format are for positive,
// negative and zero.
std::string FormatMetaFactor(float factor) {
  return std::abs(factor) <= 1 ? FormatNumber(factor, "+0%;-0%;0%") : FormatNumber(factor, "+0.##;-0.##;0");
}

}  // namespace EquipmentTexts

// Each piece may be null, which leaves its slot empty. The pieces are moved into the members first
// because all that follows reads the members; the parameters are spent after that.
void ZiboDetailsEquipmentView::Bind(Ref<PrimalCoreObj> primal, Ref<ManaCoreObj> mana, Ref<MetaObj> meta) {
  primalCore_ = std::move(primal);
  manaCore_ = std::move(mana);
  metaCrystal_ = std::move(meta);
  // An empty sprite path stands for an empty slot, so the icon and the empty picture are switched
  // in opposite ways. The grade label is blanked and hidden for every slot, bound or not.
  const auto bindSlot = [](const SlotView& slot, std::string_view name, const std::string& sprite) {
    SetText(slot.slotNameText, name);
    SetText(slot.gradeText, "");
    Show(slot.gradeText ? &slot.gradeText->GetNode() : nullptr, false);
    if (slot.icon) {
      slot.icon->SetPath(sprite);
      slot.icon->GetNode().SetActive(!sprite.empty());
    }
    Show(slot.emptyRoot, sprite.empty());
  };
  bindSlot(primalSlot, "PRIMAL",
           primalCore_ && primalCore_->primalCoreBase
               ? ResourceHelper::LoadPrimalSprite(primalCore_->primalCoreBase->name)
               : "");
  bindSlot(
      metaCrystalSlot, "META",
      metaCrystal_ && metaCrystal_->metaBaseObj ? ResourceHelper::LoadMetaSprite(metaCrystal_->metaBaseObj->name) : "");
  bindSlot(manaCoreSlot, "MANA", manaCore_ ? ItemSprite(manaCore_->accountItemObj) : "");
  // The cards are filled before RefreshInspector, because FitDetailCard measures them there and
  // their height depends on what they hold.
  if (HasDetailCards()) BindDetailCards();
  RefreshModeVisuals();
  RefreshSelectorVisuals();
  RefreshInspector();
}

// Mode 1 is the equipment page and any other value means parts and skills. Entering the equipment
// page starts on the primal core again, whatever was selected before. The inspector is refreshed
// only for that page.
void ZiboDetailsEquipmentView::SetMode(int mode) {
  contentMode_ = mode == 1 ? ZiboDetailsContentMode::Equipment : ZiboDetailsContentMode::PartsAndSkills;
  if (contentMode_ == ZiboDetailsContentMode::Equipment) selectedKind_ = ZiboDetailsEquipmentKind::Primal;
  RefreshModeVisuals();
  RefreshSelectorVisuals();
  if (contentMode_ == ZiboDetailsContentMode::Equipment) RefreshInspector();
}

// 0 is the primal core, 2 the meta crystal, and any other number, 1 included, the mana rune.
void ZiboDetailsEquipmentView::SelectEquipment(int kind) {
  selectedKind_ = kind == 0   ? ZiboDetailsEquipmentKind::Primal
                  : kind == 2 ? ZiboDetailsEquipmentKind::MetaCrystal
                              : ZiboDetailsEquipmentKind::ManaCore;
  RefreshSelectorVisuals();
  RefreshInspector();
}

// The inspector is left as it is: SetMode refreshes it when the equipment page comes up.
void ZiboDetailsEquipmentView::ResetForOpen() {
  contentMode_ = ZiboDetailsContentMode::PartsAndSkills;
  selectedKind_ = ZiboDetailsEquipmentKind::Primal;
  RefreshModeVisuals();
  RefreshSelectorVisuals();
}

void ZiboDetailsEquipmentView::RefreshModeVisuals() {
  const bool equipment = contentMode_ == ZiboDetailsContentMode::Equipment;
  Show(equipmentSelectedRoot, equipment);
  Show(equipmentRoot, equipment);
  Show(partsAndSkillsSelectedRoot, !equipment);
  for (Node* root : partsAndSkillsRoots) Show(root, !equipment);
}

// All three frames are set from selectedKind_ on each call, so the frame of the earlier choice
// goes off without being remembered.
void ZiboDetailsEquipmentView::RefreshSelectorVisuals() {
  Show(primalSlot.selectedRoot, selectedKind_ == ZiboDetailsEquipmentKind::Primal);
  Show(manaCoreSlot.selectedRoot, selectedKind_ == ZiboDetailsEquipmentKind::ManaCore);
  Show(metaCrystalSlot.selectedRoot, selectedKind_ == ZiboDetailsEquipmentKind::MetaCrystal);
}

// All four pointers count or none does. BindDetailCards, ShowDetailCard and FitDetailCard use them
// without checks of their own, so they may run only after this has returned true.
bool ZiboDetailsEquipmentView::HasDetailCards() const {
  return detailCardsRoot && primalDetailNode && manaCoreDetailNode && metaCrystalDetailNode;
}

void ZiboDetailsEquipmentView::BindDetailCards() {
  primalDetailNode->SetPrimalCore({}, primalCore_, EquipmentCell::NO_INDEX);
  manaCoreDetailNode->SetManaCore({}, manaCore_, EquipmentCell::NO_INDEX);
  metaCrystalDetailNode->SetMeta({}, metaCrystal_, EquipmentCell::NO_INDEX);
  // Comes after SetManaCore, so that the visibility chosen here is the last one set.
  RestoreManaDetailGrade();
  for (EquipmentCell* cell :
       std::initializer_list<EquipmentCell*>{primalDetailNode, manaCoreDetailNode, metaCrystalDetailNode}) {
    // Repeated on each Bind after the cards are filled, so a button that was enabled by the
    // filling ends up off as well.
    for (Button* button : cell->GetNode().FindAllInChildren<Button>()) button->SetInteractable(false);
  }
}

// The rune's grade sits on top of its card, above the favourite star, only while a rune is bound. A holder that its
// row places keeps its place: there the last place would move it, not raise it.
void ZiboDetailsEquipmentView::RestoreManaDetailGrade() {
  Label* grade = manaCoreDetailNode->gradeText;
  if (!grade) return;
  // This asks for the account item too, while ShowDetailCard asks only for the rune's base, so a
  // card can be shown without its grade.
  const bool shown = manaCore_ && manaCore_->accountItemObj && manaCore_->manaCoreBase;
  // When the label sits directly on the card, its parent is the card itself. That one must be left
  // out, or hiding the grade would hide the whole card.
  if (Node* holder = grade->GetNode().Parent(); holder && holder != &manaCoreDetailNode->GetNode()) {
    holder->SetActive(shown);
    if (holder->Wish().ignoresLayout) holder->BringToFront();
  }
  grade->GetNode().SetActive(shown);
  if (manaCoreDetailNode->favouriteIcon) manaCoreDetailNode->favouriteIcon->BringToFront();
}

void ZiboDetailsEquipmentView::ShowDetailCard() {
  struct Card {
    ZiboDetailsEquipmentKind kind;
    EquipmentCell* cell;
    bool bound;
  };
  // A piece counts as bound only with its base record, the same test that ShowPrimal, ShowManaCore
  // and ShowMeta make, so both ways of the inspector agree on what is empty.
  const std::array<Card, 3> cards{{
      {ZiboDetailsEquipmentKind::Primal, primalDetailNode, primalCore_ && primalCore_->primalCoreBase},
      {ZiboDetailsEquipmentKind::ManaCore, manaCoreDetailNode, manaCore_ && manaCore_->manaCoreBase},
      {ZiboDetailsEquipmentKind::MetaCrystal, metaCrystalDetailNode, metaCrystal_ && metaCrystal_->metaBaseObj},
  }};
  EquipmentCell* shown = nullptr;
  for (const Card& card : cards) {
    const bool show = card.kind == selectedKind_ && card.bound;
    card.cell->GetNode().SetActive(show);
    if (show) shown = card.cell;
  }
  detailCardsRoot->SetActive(shown != nullptr);
  // The fitting waits until the card and its root are active, as it lays both out and measures
  // them.
  if (shown) return FitDetailCard(shown->GetNode());
  switch (selectedKind_) {
    case ZiboDetailsEquipmentKind::Primal: return ShowEmpty("No Primal Core equipped");
    case ZiboDetailsEquipmentKind::ManaCore: return ShowEmpty("No Mana Rune equipped");
    case ZiboDetailsEquipmentKind::MetaCrystal: return ShowEmpty("No Meta Crystal equipped");
  }
}

void ZiboDetailsEquipmentView::FitDetailCard(Node& card) {
  // The root is laid out before the card, and both before their sizes are read, so that the scale
  // comes from the present content and not from an earlier layout.
  detailCardsRoot->LayOutNow();
  card.LayOutNow();
  const Vec2 size = card.Size();
  // A card without a size keeps its placement; the divisions below need both sides above zero.
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 room = detailCardsRoot->Size();
  // The smaller ratio wins, so that both sides fit, with 16 units spared in width and 12 in
  // height. A root of 616 by 412 and a card of 300 by 500 give min(600 / 300, 400 / 500) = 0.8.
  // The inner max keeps a tiny root from giving zero or less, and the clamp stops a small card
  // from growing beyond 1.5 times its size.
  const float scale =
      std::clamp(std::min(std::max(room.x - 16, 1.0f) / size.x, std::max(room.y - 12, 1.0f) / size.y), 0.1f, 1.5f);
  // With anchors and pivot at the centre, position zero is the middle of the root and the scale
  // grows the card evenly to all sides.
  card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  card.SetPivot({0.5f, 0.5f});
  card.SetPosition({0, 0});
  card.SetScale(scale);
}

// The Show methods that follow mostly turn things on: ShowSummary skips blank badges and does not
// touch spare effect rows. Without this call those would stay from the piece shown before.
void ZiboDetailsEquipmentView::ClearInspector() {
  if (HasDetailCards()) {
    detailCardsRoot->SetActive(false);
    for (Node* node :
         {&primalDetailNode->GetNode(), &manaCoreDetailNode->GetNode(), &metaCrystalDetailNode->GetNode()}) {
      node->SetActive(false);
    }
  }
  if (itemIcon) {
    itemIcon->SetPath("");
    itemIcon->GetNode().SetActive(false);
  }
  SetText(itemNameText, "");
  Show(emptyInspectorRoot, false);
  for (Node* badge : badgeRoots) Show(badge, false);
  for (const EffectRowView& row : effectRows) Show(row.root, false);
  SetText(helperText, "");
}

void ZiboDetailsEquipmentView::RefreshInspector() {
  ClearInspector();
  if (HasDetailCards()) return ShowDetailCard();
  switch (selectedKind_) {
    case ZiboDetailsEquipmentKind::Primal: return ShowPrimal();
    case ZiboDetailsEquipmentKind::ManaCore: return ShowManaCore();
    case ZiboDetailsEquipmentKind::MetaCrystal: return ShowMeta();
  }
}

// Serves the full cards too: their root has just been hidden then, so these texts are seen in its
// place.
void ZiboDetailsEquipmentView::ShowEmpty(std::string_view message) {
  Show(emptyInspectorRoot, true);
  SetText(emptyInspectorText, message);
  SetText(itemNameText, message);
  SetText(helperText, "Equip one from Zibo Equipment to view its effects");
}

// The common end of ShowPrimal, ShowManaCore and ShowMeta, which hand over finished texts. It
// expects a cleared inspector. Badges go by index, so a blank one leaves its own pill hidden and
// the others keep their places.
void ZiboDetailsEquipmentView::ShowSummary(const std::string& icon, const std::string& name,
                                           const std::array<std::string, 4>& badges, const std::vector<Entry>& entries,
                                           const std::string& helper, std::string_view moreWhat) {
  if (itemIcon) {
    itemIcon->SetPath(icon);
    itemIcon->GetNode().SetActive(!icon.empty());
  }
  SetText(itemNameText, name);
  for (std::size_t i = 0; i < badges.size(); ++i) {
    if (IsBlankText(badges[i]) || !badgeRoots[i]) continue;
    SetText(badgeTexts[i], badges[i]);
    badgeRoots[i]->SetActive(true);
  }
  const std::size_t shown = std::min(entries.size(), effectRows.size());
  for (std::size_t i = 0; i < shown; ++i) {
    SetText(effectRows[i].requirementText, entries[i].requirement);
    SetText(effectRows[i].effectText, entries[i].effect);
    Show(effectRows[i].root, true);
  }
  // Cannot wrap around below zero, because shown is at most entries.size(). Seven entries on five
  // rows leave 2 here, and the helper text then says "+2 more".
  const std::size_t beyond = entries.size() - shown;
  std::string text = helper;
  if (beyond > 0) {
    // The mana rune keeps its own lines and adds the count below them; the others say only the count.
    const std::string more = "+" + FormatNumber(beyond) + " more " + std::string(moreWhat) + " in full details";
    // moreWhat is a switch as well as a word: with another word than "tiers" in ShowManaCore, the
    // rune would lose its own helper lines once its rows run out.
    text = moreWhat == "tiers" ? helper + "\n" + more : more;
  }
  SetText(helperText, text);
}

void ZiboDetailsEquipmentView::ShowPrimal() {
  if (!primalCore_ || !primalCore_->primalCoreBase) return ShowEmpty("No Primal Core equipped");
  std::vector<Entry> entries;
  for (const auto& effect : primalCore_->GetPrimalEffectBases()) {
    if (!effect) continue;
    const PrimalEffectType type = effect->GetEffectType();
    entries.push_back({PrimalCoreDescHelper::GetPrimalCoreDesc(type),
                       Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type), effect->factor)});
  }
  const bool enchanted = primalCore_->primalEnchantBase && StringUtil::IsNotBlank(primalCore_->primalEnchantBase->id);
  // The third badge repeats the description of the first effect, and a negative grade is shown as
  // "+0".
  ShowSummary(ResourceHelper::LoadPrimalSprite(primalCore_->primalCoreBase->name),
              EquipmentTexts::StripTier(primalCore_->primalCoreBase->name),
              {"PRIMAL CORE", "+" + FormatCount(std::max(primalCore_->grade, 0)),
               entries.empty() ? "" : entries.front().requirement, enchanted ? "ENCHANTED" : ""},
              entries, "Primal effects apply while equipped", "effects");
}

void ZiboDetailsEquipmentView::ShowManaCore() {
  if (!manaCore_ || !manaCore_->manaCoreBase) return ShowEmpty("No Mana Rune equipped");
  std::vector<Ref<const ManaCoreEffectBaseObj>> effects;
  for (const auto& effect : manaCore_->GetManaCoreEffectBases()) {
    if (effect) effects.push_back(effect);
  }
  // Thresholds 30, 10, 20 become rows 10, 20, 30. The sort is stable so that equal thresholds keep
  // their order; the first effect after sorting also names the fourth badge.
  std::ranges::stable_sort(effects, {}, [](const auto& effect) { return effect->threshold; });
  std::vector<Entry> entries;
  for (const auto& effect : effects) {
    entries.push_back({ManaCoreDescHelper::FormatThreshold(effect), ManaCoreDescHelper::FormatFactor(effect)});
  }
  const std::string& colour = manaCore_->manaCoreBase->manaColor;
  ShowSummary(ItemSprite(manaCore_->accountItemObj), EquipmentTexts::StripTier(manaCore_->manaCoreBase->name),
              {"MANA RUNE", EquipmentTexts::SafeTier(manaCore_->GetTier(), manaCore_->grade),
               IsBlankText(colour) ? "ALL MANA" : ToUpper(colour),
               effects.empty() ? "" : ToUpper(EnumName(effects.front()->GetEffectType()))},
              entries, "Highest reached tier applies in battle\nBattle charge resets each battle", "tiers");
}

void ZiboDetailsEquipmentView::ShowMeta() {
  if (!metaCrystal_ || !metaCrystal_->metaBaseObj) return ShowEmpty("No Meta Crystal equipped");
  const MetaBaseObj& kind = *metaCrystal_->metaBaseObj;
  std::vector<Entry> entries;
  // Traits come before specials, so specials are the first to be cut when rows run out. Four
  // traits and three specials on five rows show one special and leave two to the count.
  for (const auto* traits : {&metaCrystal_->traits, &metaCrystal_->specials}) {
    for (const MetaTraitObj& trait : *traits) {
      entries.push_back(
          {MetaDescHelper::GetMetaTraitName(trait.GetMetaTraitType()), EquipmentTexts::FormatMetaFactor(trait.factor)});
    }
  }
  const std::size_t n = entries.size();
  ShowSummary(ResourceHelper::LoadMetaSprite(kind.name), EquipmentTexts::StripTier(kind.name),
              {"META CRYSTAL", EquipmentTexts::ToRoman(kind.grade),
               IsBlankText(kind.affinity) ? "TRAITS" : ToUpper(kind.affinity),
               n == 0 ? "" : FormatNumber(n) + (n == 1 ? " EFFECT" : " EFFECTS")},
              entries, "Meta traits apply while equipped", "effects");
}

}  // namespace wendle
