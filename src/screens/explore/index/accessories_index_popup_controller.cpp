/*
 * Turns the accessory catalogue into a filtered, sorted list of rows. Opening the popup, stepping
 * a filter, typing and resetting all end in RefreshAccessoryList, which first renews the filter
 * labels and clamps the chosen indexes, then rebuilds the rows. A describer gives each accessory a
 * type and a rarity name and looks up their places among the labels. Index 0 has two meanings: as
 * a filter it lets everything through, and on an accessory it says that no label matched.
 */
#include "screens/explore/index/accessories_index_popup_controller.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/catalogue_error.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "screens/explore/index/index_layout.h"
#include "screens/explore/index/index_texts.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr int HIGHEST_ITEM_RANK = 8;

// Lets spellings compare equal: "Semi_Rare" and "semi rare" both give "semirare". The casts matter
// because the character functions are undefined for negative values.
std::string TokenForm(std::string_view text) {
  std::string token;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      token.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return token;
}

// The leading letters in lower case: "Hat12b" gives "hat", and a key that starts with a digit
// gives an empty text.
std::string KeyPrefix(std::string_view key) {
  std::string prefix;
  for (const char c : key) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    prefix.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return prefix;
}

// Reads the digits that directly follow the prefix: "hat12b" goes from 1 to 1 * 10 + 2 = 12, while
// "hat_3" gives 0 because the underscore ends the scan. Saturating arithmetic keeps a long run of
// digits from overflowing.
int KeyTier(std::string_view key) {
  int tier = 0;
  for (const char c : key.substr(KeyPrefix(key).size())) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    tier = SaturatingAdd(SaturatingMultiply(tier, 10), c - '0');
  }
  return tier;
}

// A catalogue look-up that fails counts as no name.
std::string ItemRankName(int rank) {
  try {
    return ZiboDatabaseHelper::GetItemRankName(rank);
  } catch (const CatalogueError&) {
    return "";
  }
}

// Returns a reference to one of the given texts, so those must outlive its use. The static empty
// text gives the reference a target when all are empty.
const std::string& FirstNonEmpty(std::initializer_list<const std::string*> texts) {
  static const std::string none;
  for (const std::string* text : texts) {
    if (!text->empty()) return *text;
  }
  return none;
}

// Starts at 1 because label 0 is the "all" entry. The first match wins, and 0 means that nothing
// matched.
int FilterIndexOf(const std::vector<std::string>& labels, std::string_view name) {
  if (labels.size() < 2 || name.empty()) return 0;
  const std::string token = TokenForm(name);
  for (size_t index = 1; index < labels.size(); ++index) {
    if (TokenForm(labels[index]) == token) return static_cast<int>(index);
  }
  return 0;
}

// The last resort of DisplayRankOf, when the catalogue's rank names do not settle the rank.
// Unknown rarities get 1.
int FallbackRank(std::string_view rarity) {
  const std::string token = TokenForm(rarity);
  if (token == "common") return 2;
  if (token == "rare") return 3;
  if (token == "epic") return 4;
  if (token == "legendary") return 5;
  return token == "mystic" ? 6 : 1;
}

// Guarantees at least one label. RefreshFilters relies on that: with a count of 0 its clamp would
// have an upper bound of -1 and its label look-up would miss.
std::vector<std::string> OrAll(const std::vector<std::string>& labels, const char* all) {
  return labels.empty() ? std::vector<std::string>{all} : labels;
}

}  // namespace

AccessoryDescriber::AccessoryDescriber(std::vector<std::string> typeFilters, std::vector<std::string> rarityFilters)
    : typeFilters_(OrAll(typeFilters, "All Types")), rarityFilters_(OrAll(rarityFilters, "All Rarities")) {}

// Fills the names first, then the filter indexes from the names, then the rank, which reads both.
// `accessory` must not be null.
AccessoryDisplayData AccessoryDescriber::Describe(const Ref<const AccessoryBaseObj>& accessory, size_t sourceIndex) {
  const AccessoryBaseObj& base = *accessory;
  AccessoryDisplayData data{.accessoryBase = accessory, .sourceIndex = sourceIndex};
  const std::string& type = FirstNonEmpty({&base.type, &base.category, &base.slot});
  if (!type.empty()) {
    data.typeName = LabelForm(type);
  } else {
    const std::string prefix = KeyPrefix(base.key);
    // The search passes over label 0, so a prefix cannot match the "all" entry.
    const auto listed =
        std::find_if(typeFilters_.begin() + std::min<size_t>(1, typeFilters_.size()), typeFilters_.end(),
                     [&](const std::string& label) { return TokenForm(label) == prefix; });
    // For the key "hat12" a listed label "HAT" is taken as it is spelled; without one, LabelForm
    // makes "Hat" from the prefix.
    data.typeName = prefix.empty() ? "Unknown" : listed != typeFilters_.end() ? *listed : LabelForm(prefix);
  }
  const std::string& rarity = FirstNonEmpty({&base.rarity, &base.rankName});
  const std::string rankName = base.rank > 0 ? ItemRankName(base.rank) : "";
  const int tier = KeyTier(base.key);
  // The rarity comes from the accessory's own text, then its numeric rank, then the digits in its
  // key, and only then is it unknown.
  if (!rarity.empty()) {
    data.rarityName = LabelForm(rarity);
  } else if (!rankName.empty()) {
    data.rarityName = rankName;
  } else if (tier > 0 && rarityFilters_.size() >= 2) {
    // A tier is used as a label index and capped at the last one: with three labels, tier 1 takes
    // label 1 and tier 5 takes label 2.
    data.rarityName = rarityFilters_[std::min(static_cast<size_t>(tier), rarityFilters_.size() - 1)];
  } else {
    data.rarityName = "Unknown";
  }
  data.typeFilterIndex = FilterIndexOf(typeFilters_, data.typeName);
  data.rarityFilterIndex = FilterIndexOf(rarityFilters_, data.rarityName);
  data.displayRank = DisplayRankOf(data);
  return data;
}

int AccessoryDescriber::DisplayRankOf(const AccessoryDisplayData& data) {
  // Filled on first use and kept as long as the describer lives. When two ranks share a name,
  // try_emplace keeps the lower one.
  if (itemRankNameMap_.empty()) {
    for (int rank = 1; rank <= HIGHEST_ITEM_RANK; ++rank) {
      const std::string name = ItemRankName(rank);
      if (!name.empty()) itemRankNameMap_.try_emplace(ToUpper(name), rank);
    }
  }
  if (const auto named = itemRankNameMap_.find(ToUpper(data.rarityName)); named != itemRankNameMap_.end()) {
    return named->second;
  }
  // The name itself had no rank, but the filter label it matched may be spelled as the catalogue
  // spells it. "Semi rare" misses a rank named "SemiRare", yet it matches the label "SemiRare",
  // which is then found.
  const int index = data.rarityFilterIndex;
  if (index >= 1 && index < std::ssize(rarityFilters_)) {
    const auto listed = itemRankNameMap_.find(ToUpper(rarityFilters_[static_cast<size_t>(index)]));
    if (listed != itemRankNameMap_.end()) return listed->second;
  }
  return FallbackRank(data.rarityName);
}

std::vector<AccessoryDisplayData> ListAccessories(AccessoryDescriber& describer, int typeIndex, int rarityIndex,
                                                  std::string_view search) {
  const std::string needle = Trim(search);
  std::vector<AccessoryDisplayData> shown;
  const auto accessories = ZiboDatabaseHelper::GetAccessoryBaseList();
  for (size_t index = 0; index < accessories.size(); ++index) {
    // The index still advances past a null entry, so sourceIndex remains the position in the
    // catalogue.
    if (!accessories[index]) continue;
    AccessoryDisplayData data = describer.Describe(accessories[index], index);
    // An accessory whose type matched no label has index 0, so it appears only while the type
    // filter is at 0. The rarity filter works the same way.
    if (typeIndex > 0 && data.typeFilterIndex != typeIndex) continue;
    if (rarityIndex > 0 && data.rarityFilterIndex != rarityIndex) continue;
    const AccessoryBaseObj& base = *data.accessoryBase;
    const bool matches = needle.empty() || ContainsIgnoreCase(base.name, needle) ||
                         ContainsIgnoreCase(base.key, needle) || ContainsIgnoreCase(data.typeName, needle) ||
                         ContainsIgnoreCase(data.rarityName, needle);
    if (matches) shown.push_back(std::move(data));
  }
  // Accessories without a matching label sort first, having index 0. Names compare without regard
  // to case, and the catalogue position settles equal names.
  std::ranges::stable_sort(shown, [](const AccessoryDisplayData& a, const AccessoryDisplayData& b) {
    if (a.typeFilterIndex != b.typeFilterIndex) return a.typeFilterIndex < b.typeFilterIndex;
    if (a.rarityFilterIndex != b.rarityFilterIndex) return a.rarityFilterIndex < b.rarityFilterIndex;
    const std::string left = ToUpper(a.accessoryBase->name);
    const std::string right = ToUpper(b.accessoryBase->name);
    if (left != right) return left < right;
    return a.sourceIndex < b.sourceIndex;
  });
  return shown;
}

void AccessoriesIndexPopupController::OnCreated() {
  filterNameInput->changed.Add(this, [this](const std::string&) {
    if (!resetting_) RefreshAccessoryList();
  });
}

void AccessoriesIndexPopupController::DisplayAccessoriesIndex() {
  PlayClick();
  RefreshAccessoryList();
  LobbyUiTransitionUtility::Show(popupRoot);
}

// No sound: the arrows are quiet.
void AccessoriesIndexPopupController::PrevTypeFilter() {
  // Steps with the count from the last refresh; the refresh that follows clamps the result should
  // the labels have changed.
  filterTypeIndex_ = PrevCyclicIndex(filterTypeIndex_, typeCount_);
  RefreshAccessoryList();
}

void AccessoriesIndexPopupController::NextTypeFilter() {
  filterTypeIndex_ = NextCyclicIndex(filterTypeIndex_, typeCount_);
  RefreshAccessoryList();
}

void AccessoriesIndexPopupController::PrevRarityFilter() {
  filterRarityIndex_ = PrevCyclicIndex(filterRarityIndex_, rarityCount_);
  RefreshAccessoryList();
}

void AccessoriesIndexPopupController::NextRarityFilter() {
  filterRarityIndex_ = NextCyclicIndex(filterRarityIndex_, rarityCount_);
  RefreshAccessoryList();
}

void AccessoriesIndexPopupController::ResetFilters() {
  filterTypeIndex_ = filterRarityIndex_ = 0;
  // If setting the text raises `changed`, the flag stops that handler from refreshing, and the
  // list is rebuilt once, below.
  resetting_ = true;
  filterNameInput->SetText("");
  resetting_ = false;
  RefreshAccessoryList();
}

void AccessoriesIndexPopupController::ClosePopup() {
  PlayClick();
  HidePopup();
}

// Hides without the click sound that ClosePopup plays first.
void AccessoriesIndexPopupController::HidePopup() { LobbyUiTransitionUtility::Hide(popupRoot); }

void AccessoriesIndexPopupController::RefreshFilters() {
  // A new describer for each refresh picks up the current labels and drops the rank names gathered
  // by the old one.
  describer_ = std::make_unique<AccessoryDescriber>(ZiboDatabaseHelper::GetAccessoryTypeFilters(),
                                                    ZiboDatabaseHelper::GetAccessoryRarityFilters());
  typeCount_ = static_cast<int>(describer_->TypeFilters().size());
  rarityCount_ = static_cast<int>(describer_->RarityFilters().size());
  // Needed when the labels have become fewer: index 5 with four labels left becomes 3.
  filterTypeIndex_ = std::clamp(filterTypeIndex_, 0, typeCount_ - 1);
  filterRarityIndex_ = std::clamp(filterRarityIndex_, 0, rarityCount_ - 1);
  typeFilterText->SetText(describer_->TypeFilters()[static_cast<size_t>(filterTypeIndex_)]);
  rarityFilterText->SetText(describer_->RarityFilters()[static_cast<size_t>(filterRarityIndex_)]);
  titleText->SetText(popupTitle);
}

void AccessoriesIndexPopupController::RefreshAccessoryList() {
  RefreshFilters();
  Node& content = scrollView->Content();
  content.DestroyChildren();
  const auto shown = ListAccessories(*describer_, filterTypeIndex_, filterRarityIndex_, filterNameInput->Text());
  if (shown.empty()) {
    // Tells an empty catalogue from filters that let nothing through, so the message fits the
    // cause.
    const bool catalogueHasAny = !ZiboDatabaseHelper::GetAccessoryBaseList().empty();
    BuildAccessoryMessageRow(content, catalogueHasAny ? emptyFilterText : emptyDataText);
  }
  for (const AccessoryDisplayData& data : shown) BuildAccessoryRow(content, data);
  scrollView->ScrollToStart();
}

}  // namespace wendle
