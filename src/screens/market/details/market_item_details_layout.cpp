/*
 * Builds the details panel's nodes and records pointers to the pieces that the filling code writes
 * to, then leaves the texts blank and the groups hidden until an item is filled in. The returned
 * struct points into nodes under the parent, so it must not be used after they are gone.
 */
#include "base/format.h"
#include "screens/market/details/market_item_details.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int STAT_ROWS = 6;
constexpr int TRAIT_ROWS = 5;
constexpr int SPECIAL_ROWS = 3;
// Effects beyond this number are left out by the mana view with a logged warning.
constexpr int MANA_ROWS = 8;
// Has to equal the constant of the same name in the filling code, which looks for "Skill1" up to
// that number.
constexpr int SKILL_ROWS = 3;

// Named so that the sell screen can find each piece under "SkillRoot" by its path.
void AddSkill(Node& parent, MarketItemDetails& details) {
  details.skillRoot = &AddColumn(parent, "SkillRoot");
  Picture& well = AddPlate(*details.skillRoot, "Skill", Plate::Well);
  Node& skill = well.GetNode().AsColumn({.spacing = 8, .padding = {18, 12}});
  Node& title = AddRow(skill, "TitleGroup", {.spacing = 12}).Height(56);
  details.skillPartNameText =
      &AddLabel(title, "TextPartName", "", Type::Plain(28, Palette::GOLD)).SetAlign(Align::Left).Flex();
  details.skillResourceRoot = &AddRow(title, "Resource", {.spacing = 6}).Width(120);
  Node& mask = AddRow(*details.skillResourceRoot, "Mask").Width(48);
  details.skillResourceImage = &AddIcon(mask, "Resources", "", 44);
  details.skillResourceText = &AddLabel(*details.skillResourceRoot, "Amount", "", Type::NUMBER).Width(60);
  Node& rows = AddColumn(skill, "SkillGroup", {.spacing = 6});
  for (int k = 1; k <= SKILL_ROWS; ++k) {
    Node& row = AddRow(rows, Format("Skill{0}", k), {.spacing = 12}).Height(60);
    details.skillRoots.push_back(&row);
    details.skillTypeTexts.push_back(&AddLabel(row, "TextSkillType", "", Type::CAPTION).Width(130));
    details.skillDescTexts.push_back(
        &AddLabel(row, "TextDesc", "", Type::Plain(24)).SetAlign(Align::Left).Wrap().Flex());
  }
  // Set here for the popup's sake: ShowResource loads missing gem paths just on the sell screen.
  details.moonSprite = ResourceHelper::LoadGemSprite("Moon");
  details.starSprite = ResourceHelper::LoadGemSprite("Star");
  details.sunSprite = ResourceHelper::LoadGemSprite("Sun");
}

}  // namespace

MarketItemDetails AddMarketItemDetails(Node& parent, DetailsHost host) {
  MarketItemDetails details;
  details.host = host;
  Node& column = AddColumn(parent, "Details", {.spacing = Measure::SMALL_GAP});
  details.statGroupRoot = &AddColumn(column, "StatGroup", {.spacing = 6});
  details.statRows = AddDetailRows(*details.statGroupRoot, "Stat", STAT_ROWS);
  details.metaStatGroupRoot = &AddColumn(column, "MetaGroup", {.spacing = 6});
  details.traitRows = AddDetailRows(*details.metaStatGroupRoot, "Trait", TRAIT_ROWS);
  details.specialRows = AddDetailRows(*details.metaStatGroupRoot, "Special", SPECIAL_ROWS);
  details.baseColor = Palette::TEXT;
  details.specialColor = Palette::GOLD;
  details.baseBorder = "UI/Row";
  details.specialBorder = "UI/RowHighlight";
  details.manaStatsView = AddManaCoreStatsView(column, MANA_ROWS);
  AddSkill(column, details);
  // Comes after the skill block is built and the host is set, since the reset branches on the host
  // and hides the pieces recorded so far.
  details.ResetSkillDisplay();
  // The mana view already hid itself when it was built, so these two groups are left to hide.
  details.statGroupRoot->SetActive(false);
  details.metaStatGroupRoot->SetActive(false);
  return details;
}

}  // namespace wendle
