
/*
 * Lays out the lobby's top row, with the player's button, the counters and the settings button,
 * and a separate row of boosts. The labels and nodes whose content changes are stored in the hub's
 * fields, to be filled in from there. Two counters are also entered in `lobby.entries` with the
 * stage that unlocks them.
 */
#include "lobby/layout/sections.h"
#include "lobby/settings/zibo_setting_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int SHARDS_STAGE = 1;
constexpr int HONOR_PLATES_STAGE = 7;

void AddPlayer(Node& row, ZiboLobbyController& lobby) {
  Button& button = AddButton(row, "Button_Profile", HANDLER(lobby, OpenScreen, Screen::Profile)).Sized(420, 108);
  Node& plate = AddPicture(button, "Plate", "UI/Pill").SetSlice({28, 27}, 1.5f).Stretch({48, 12, 0, 12});
  // The plate starts 48 into the button, so an inset of 74 puts the name at 122, clear of the
  // avatar, which ends at 108.
  lobby.playerName =
      &AddLabel(plate, "Text_Name", "", Type::Outlined(32)).SetAlign(Align::Left).Dock(Edge::Top, 42, {74, 6, 28, 0});
  lobby.tavrinAddress =
      &AddLabel(plate, "Text_Address", "", Type::NOTE).SetAlign(Align::Left).Dock(Edge::Bottom, 30, {76, 0, 28, 8});

  // Added after the plate, so that it is drawn over the plate's left end.
  Node& avatar = button.GetNode().AddChild("Avatar").Anchor(Align::Left, {-4, 0}, {112, 112});
  lobby.profileImage = &AddPicture(avatar, "Image_Profile").Stretch(10);
  AddPicture(avatar, "Ring", "UI/AvatarRing");
}

// The entry holds only the node and the stage: unlike those of `EntryBuilder::Bind`, it brings no
// `exists` test, and the counter is not hidden here.
Label& AddGatedCounter(Node& row, ZiboLobbyController& lobby, std::string name, std::string_view icon, float width,
                       int unlockStage) {
  const Counter counter = AddCounter(row, std::move(name), icon, width);
  lobby.entries.push_back({&counter.root.GetNode(), unlockStage});
  return counter.amount;
}

void AddGems(Node& row, ZiboLobbyController& lobby) {
  const Counter gems = AddCounter(row, "Button_Gem", "Item/Gem", 260);
  // The button sits on the counter's root, so the whole counter takes the press and the plus is
  // only a picture.
  gems.root.GetNode().Add<Button>().Bind(HANDLER(lobby, BuyGem));
  AddIcon(gems.root, "Plus", "Icons/Plus", 48).Anchor(Align::Right, {-10, 0});
  // Of the width of 260, 62 and 66 are kept clear at the sides, which leaves 132 for the number.
  // The plus needs 58 of the 66: its size of 48 and a margin of 10.
  lobby.gemCount = &gems.amount.Stretch({62, 0, 66, 0});
}

LobbyHeader::BoostIndicator AddBoost(Node& row, std::string name, std::string_view icon) {
  const Counter boost = AddCounter(row, std::move(name), icon, 150);
  boost.root.Height(56).Hidden();
  boost.icon.Sized(60, 60);
  boost.amount.SetStyle(Type::Outlined(26, Palette::GREEN)).Stretch({44, 0, 14, 0});
  return {&boost.root.GetNode(), &boost.amount};
}

}  // namespace

void AddHeader(Node& parent, ZiboLobbyController& lobby, ZiboSettingController& settings) {
  Node& row = AddRow(parent, "Row", {.spacing = 36}).Dock(Edge::Top, Measure::HEADER_HEIGHT - 6);
  AddPlayer(row, lobby);
  // Takes up the free width, which keeps the player's button at the left and the counters at the
  // right.
  AddSpacer(row);
  lobby.badgeCount = &AddGatedCounter(row, lobby, "HonorPlates", "Item/AuthBadge", 170, HONOR_PLATES_STAGE);
  lobby.energyCount = &AddCounter(row, "Energy", "Item/Energy", 220).amount;
  lobby.shardCount = &AddGatedCounter(row, lobby, "Shards", "Item/Shard", 240, SHARDS_STAGE);
  AddGems(row, lobby);
  AddIconButton(row, "Button_Settings", "Icons/Settings", Tone::Quiet, HANDLER(settings, OpenSettingsPopup));
}

void AddBoosts(Node& parent, ZiboLobbyController& lobby) {
  // This row does not share a parent with the header, so only the inset of 130 keeps it below the
  // player's button, which is 108 high.
  Node& row = AddRow(parent, "Boosts", {.spacing = 32, .align = Align::Center}).Dock(Edge::Top, 56, {0, 130, 0, 0});
  lobby.zxpBoost = AddBoost(row, "ZxpBoost", "Item/ZXP");
  lobby.shardBoost = AddBoost(row, "ShardBoost", "Item/Shard");
  lobby.xpBoost = AddBoost(row, "XpBoost", "Item/Exp");
}

}  // namespace wendle
