/*
 * Builds three repeated parts of the raid screens: a raid row, a ranking row and a tile for
 * choosing a boss. Each builder creates its nodes under the given parent, adds a view component to
 * the root and stores in it pointers to the parts that change. Names, numbers and boss pictures
 * start empty, and the code that receives the view fills them in. The pointers lead into nodes
 * under that same root, so they are of no use once it is gone.
 */
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/offscreen_skip.h"
#include "screens/modes/boss_raid/boss_raid_views.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 150;
constexpr float BOSS_ICON_SIZE = 124;
constexpr float FACT_WIDTH = 230;

// Returns only the label, since the icon is fixed and the text is what changes. The label takes
// what the icon and the gap leave: 230 - 44 - 10 = 176 at the default width.
Label& AddFact(Node& row, std::string name, std::string_view icon, float width = FACT_WIDTH) {
  Node& fact = AddRow(row, std::move(name), {.spacing = 10}).Width(width);
  AddIcon(fact, "Icon", icon, 44);
  return AddLabel(fact, "Text", "", Type::Outlined(28)).SetAlign(Align::Left).Flex();
}

}  // namespace

// The index only goes into the node's name, as in "BossRaidNode_0"; which raid the row shows is
// decided when it is filled.
BossRaidNodeView& BuildBossRaidNode(Node& parent, int index) {
  Picture& plate = AddPlate(parent, "BossRaidNode_" + std::to_string(index), Plate::Card);
  Node& row = plate.GetNode().AsRow({.spacing = Measure::GAP, .padding = {24, 12}, .align = Align::Center});
  row.Height(ROW_HEIGHT).Add<OffscreenSkip>();
  auto& node = row.Add<BossRaidNodeView>();
  node.rootButton = &row.Add<Button>();
  // The whole row acts as the view button. RenderLobbyRow compares the two pointers, so they must
  // stay equal unless a separate button is added.
  node.viewButton = node.rootButton;

  Node& art = AddPlate(row, "Boss", Plate::Well).Sized(BOSS_ICON_SIZE, BOSS_ICON_SIZE);
  // 112 inside the well of 124, so that the well's edge stays visible around the picture.
  node.bossImage = &AddIcon(art, "Image_Boss", "", BOSS_ICON_SIZE - 12);

  Node& health = AddColumn(row, "Health", {.spacing = 8, .align = Align::Left}).Flex();
  node.bossNameText = &AddLabel(health, "Text_BossName", "", Type::HEADING).SetAlign(Align::Left).Height(48);
  Bar& bar = AddBar(health, "HpBar", "UI/BarFillRed", 40);
  node.hpFillImage = &bar;
  // A child of the bar, stretched over it, so that the numbers lie on the fill.
  node.hpText = &AddLabel(bar.GetNode(), "Text_Hp", "", Type::CAPTION).Stretch();

  Node& owner = AddColumn(row, "Owner", {.spacing = 6, .align = Align::Center}).Width(200);
  node.ownerProfileImage = &AddIcon(owner, "Image_Owner", "Icons/Profile", 64);
  node.ownerNameText = &AddLabel(owner, "Text_Owner", "", Type::Plain(26)).Ellipsis().Height(36);

  Node& facts = AddColumn(row, "Facts", {.spacing = 10, .align = Align::Left}).Width(FACT_WIDTH);
  node.timerText = &AddFact(facts, "Timer", "Icons/Clock");
  node.participantCountText = &AddFact(facts, "Participants", "Icons/Team");

  node.claimButton = &AddTextButton(row, "Button_Claim", "CLAIM", Tone::Confirm).Width(240);
  // Kept apart from the button because the wording changes between "CLAIM" and a countdown.
  node.claimButtonText = &CaptionOf(*node.claimButton);
  node.claimButton->GetNode().Add<FadeGroup>();
  // Hidden until UpdateLobbyRowClaimState decides; only rows of the Completed tab can show it.
  node.claimButton->GetNode().SetActive(false);
  return node;
}

RaidRankNodeView& BuildRaidRankNode(Node& parent, int index) {
  Picture& plate = AddPlate(parent, "RaidRankNode_" + std::to_string(index), Plate::Row);
  Node& row = plate.GetNode().AsRow({.spacing = Measure::SMALL_GAP, .padding = {12, 6}, .align = Align::Center});
  row.Height(76).Add<OffscreenSkip>();
  auto& node = row.Add<RaidRankNodeView>();
  node.rankText = &AddLabel(row, "Text_Rank", "", Type::NUMBER).Width(36);
  // The crown sits on the picture's corner, so that the MVP's name keeps the width of every other name.
  Node& portrait = row.AddChild("Portrait").Sized(56, 56);
  node.profileImage = &AddIcon(portrait, "Image_Profile", "Icons/Profile", 56).Stretch();
  // Stored as a node, so that the crown can be switched as a whole. Nothing here switches it off;
  // that is left to the code that fills the row.
  node.mvpRoot = &AddIcon(portrait, "Mvp", "Icons/Crown", 34).Anchor(Align::TopRight, {12, 14}, {34, 34}).GetNode();
  node.displayNameText = &AddLabel(row, "Text_Name", "", Type::Plain(26)).SetAlign(Align::Left).Ellipsis().Flex();
  node.damageText = &AddLabel(row, "Text_Damage", "", Type::NUMBER).SetAlign(Align::Right).Width(124);
  return node;
}

// The button sits on the root, so the whole tile can be pressed and the other parts are its
// children.
BossRaidChoiceView& BuildBossRaidChoice(Node& parent) {
  Node& root = AddButton(parent, "BossChoice").Sized(160, 170);
  auto& choice = root.Add<BossRaidChoiceView>();
  choice.button = root.Get<Button>();
  AddPlate(root, "Plate", Plate::Well).Stretch();
  // Negative insets let the frame reach 6 past the tile on each side, 172 by 182 around 160 by
  // 170. It is not hidden here, so whoever fills the tile sets whether it shows.
  choice.selectedFrame = &AddPlate(root, "Selected", Plate::SelectionGold).Stretch({-6, -6, -6, -6}).GetNode();
  choice.icon = &AddIcon(root, "Icon", "", 116).Anchor(Align::Top, {0, 6}, {116, 116});
  choice.label = &AddLabel(root, "Text_Name", "", Type::CAPTION).Dock(Edge::Bottom, 44, {6, 4});
  return choice;
}

}  // namespace wendle
