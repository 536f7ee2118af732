
/*
 * Builds the lobby's buttons in blocks at the edges of the screen and ties them to destinations. A
 * destination says how to open something, whether it is there to be opened and, for boards, how to
 * come back from it. Badges, pictures and nodes that change later are stored on the lobby.
 * AddEntries must run before the first DisplayButtonBasedOnStage, which uses the tutorial hand and
 * the progression quest badge without testing for them.
 */
#include "engine/motion/animator.h"
#include "engine/ui/fade_group.h"
#include "lobby/layout/entry_builder.h"
#include "lobby/layout/sections.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/setting_controllers.h"

namespace wendle {

// The number before each button's look is how many stages the player must have cleared to see it.
namespace {

constexpr Vec2 TILE_SIZE{116, 124};
constexpr Vec2 TILE_GAP{40, 36};
// Four tiles of 124 with three gaps of 36 make a column 604 high; starting 164 below the top, it
// ends at 768.
constexpr int TILES_PER_COLUMN = 4;
constexpr float COLUMN_TOP = 164;
// High enough that the bottom-left tile's corner stays inside the rounded corner of a window opened over the lobby.
constexpr float BOTTOM_MARGIN = 56;
// Inclusive: the tip still shows with 2 stages cleared and is gone with 3.
constexpr int LAST_STAGE_WITH_TIP = 2;

// Needs a tile whose child named "Icon" carries a Picture; both are used without a test.
Picture& IconOf(Button& tile) { return *tile.GetNode().FindChild("Icon")->Get<Picture>(); }

// Takes the lobby's pointer by reference, and the lambdas keep that reference. A board that is
// assigned after the layout is built is therefore still found, where a copied pointer would stay
// null. Pass a member that lives as long as the button, not a temporary. Any controller type will
// do, as long as it has ReturnOnClose.
template <class Board>
Destination ToBoard(Board* const& board, Handler open) {
  return {std::move(open), [&board] { return board != nullptr; },
          [&board](Callback back) {
            // Without a board there is nothing to close, so the way back is dropped.
            if (board) board->ReturnOnClose(std::move(back));
          }};
}

void AddPrayButton(Node& grid, ZiboLobbyController& lobby) {
  // The two pictures for the blessing's states are only named here. The tile itself starts with no
  // picture and no caption, and the pointers stored below let the lobby fill in both.
  lobby.blessingEnabledSprite = "Icons/Pray";
  lobby.blessingDisabledSprite = "Icons/PrayOff";
  Button& pray = EntryBuilder(lobby).Tile(grid, 2, {"Button_Pray", "", ""}, {HANDLER(lobby, InitiateReceiveBlessing)});
  pray.SetDims(false);
  lobby.blessingButtonRoot = &pray.GetNode();
  lobby.blessingButtonGroup = &pray.GetNode().Add<FadeGroup>();
  lobby.blessingImage = &IconOf(pray);
  lobby.blessingButtonText = &CaptionOf(pray);

  // The streak is a child of the tile, so it disappears together with it.
  Node& streak = AddIcon(pray, "Streak", "Icons/StarOn", 62).Anchor(Align::TopRight, {20, 22});
  lobby.blessingCountText = &AddLabel(streak, "Text_Streak", "", Type::CAPTION).Stretch({8, 6, 8, 0});
}

// On the left, what there is to collect.
void AddRewards(Node& parent, ZiboLobbyController& lobby) {
  const EntryBuilder add(lobby);
  // The eight tiles below fill two columns of four.
  Node& grid = AddGrid(parent, "Rewards", {.cell = TILE_SIZE, .spacing = TILE_GAP, .rows = TILES_PER_COLUMN});
  grid.Anchor(Align::TopLeft, {0, -COLUMN_TOP});
  // The flag behind this test starts as false, so the Gem Quests tile stays hidden until
  // SetProgressionQuestButtonVisible turns it on, even for a player who has cleared its one stage.
  const Destination gemQuests =
      add.To(Screen::GemQuests).OnlyWhile([&lobby] { return lobby.IsProgressionQuestButtonVisible(); });

  lobby.mailboxAlarm = AddBadge(add.Tile(grid, 0, {"Button_Mail", "Icons/Mail", "Mail"}, add.To(Screen::Mailbox)));
  AddPrayButton(grid, lobby);
  lobby.dailyLoginAlarm =
      AddBadge(add.Tile(grid, 1, {"Button_DailyLogin", "Icons/DailyLogin", "Daily"}, add.To(Screen::DailyLogin)));
  lobby.questAlarm = AddBadge(add.Tile(grid, 3, {"Button_Quests", "Icons/Quests", "Quests"}, add.To(Screen::Quests)));
  lobby.progressionQuestAlarm =
      AddBadge(add.Tile(grid, 1, {"Button_GemQuests", "Icons/GemQuests", "Gem Quests"}, gemQuests));
  lobby.seasonRewardAlarm =
      AddBadge(add.Tile(grid, 3, {"Button_Season", "Icons/SeasonRewards", "Season"}, add.To(Screen::SeasonRewards)));
  lobby.noticeBoardAlarm = AddBadge(add.Tile(grid, 9, {"Button_News", "Icons/News", "News"}, add.To(Screen::News)));
  // Set once, because RefreshNewsButtonAndAlarm only switches this badge on and off and writes no
  // number into it.
  lobby.noticeBoardAlarm.text->SetText("!");
  // This tile has no stage and does not go through the entry builder. It starts hidden, and
  // SetWeeklyFreebieEntryState alone shows it; as an entry it would be switched by every stage
  // pass as well.
  lobby.freebieButton =
      &AddTile(grid, "Button_Freebie", "Icons/Freebie", "Freebie", HANDLER(lobby, OpenWeeklyFreebieStore))
           .Hidden()
           .GetNode();
}

// On the right, the other ways to play.
void AddModes(Node& column, ZiboLobbyController& lobby) {
  const EntryBuilder add(lobby);
  add.Tile(column, 8, {"Button_Arena", "Icons/Arena", "Arena"}, add.To(Screen::ArenaMode));
  add.Tile(column, 7, {"Button_Dojo", "Icons/Dojo", "Dojo"}, add.To(Screen::DojoMode));
  add.Tile(column, 500, {"Button_BossRaid", "Icons/BossRaid", "Raids"}, add.To(Screen::BossRaid));
  add.Tile(column, 10, {"Button_WildDiscovery", "Icons/Explore", "Explore"}, add.To(Screen::Explore));
}

// Gathers seven boards behind one button. Each choice brings the test from ToBoard, which looks at
// the board's pointer when asked and not while the popup is being built. The arena history is no
// leaderboard, but it opens and returns in the same way.
Destination ToBoardChoice(ZiboLobbyController& lobby) {
  return EntryBuilder(lobby).ToChoice(
      "BoardChoicePopup", "Leaderboards",
      {{{"ButtonWildHuntBoard", "Icons/WildHunt", "Wild Hunt"},
        ToBoard(lobby.wildHuntLeaderboardController, HANDLER(lobby, InitiateGetLeaderboard))},
       {{"ButtonArenaBoard", "Icons/Arena", "Arena"},
        ToBoard(lobby.arenaLeaderboardController, HANDLER(lobby, InitiateGetArenaLeaderboard))},
       {{"ButtonDojoBoard", "Icons/Dojo", "Dojo"},
        ToBoard(lobby.dojoChallengeLeaderboardController, HANDLER(lobby, InitiateGetDojoLeaderboard))},
       {{"ButtonExploreBoard", "Icons/Explore", "Explorers"},
        ToBoard(lobby.wildExploreLeaderboardController, HANDLER(lobby, InitiateGetWildExploreLeaderboard))},
       {{"ButtonHunterBoard", "Icons/BossRaid", "Hunters"},
        ToBoard(lobby.hunterLeaderboardController, HANDLER(lobby, InitiateGetHunterLeaderboard))},
       {{"ButtonAirdropBoard", "Icons/Freebie", "Airdrop"},
        ToBoard(lobby.airdropLeaderboardController, HANDLER(lobby, InitiateGetAirdropLeaderboard))},
       {{"ButtonArenaHistory", "Icons/History", "Arena History"},
        ToBoard(lobby.arenaHistoryController, HANDLER(lobby, InitiateGetArenaHistory))}});
}

// Beside the modes, what comes and goes with the season.
void AddSeasonal(Node& column, ZiboLobbyController& lobby) {
  const EntryBuilder add(lobby);
  // Ranks and Valor follow the same session flag and differ in their stages: with 7 cleared and
  // the flag on, Ranks shows and Valor, which waits for 10, does not.
  const Destination boards = ToBoardChoice(lobby).OnlyWhile(ZiboSessionHelper::ShouldDisplayValor);
  const Destination valor = ToBoard(lobby.valorLeaderboardController, HANDLER(lobby, InitiateGetValorLeaderboard))
                                .OnlyWhile(ZiboSessionHelper::ShouldDisplayValor);
  // Leads to the same screen as the Explore tile, but is there from 3 stages instead of 10, and
  // only while the session has an event to display.
  const Destination event = add.To(Screen::Explore).OnlyWhile(ZiboSessionHelper::ShouldDisplayEvent);
  // OpenEventMorph calls the hook without testing it, so the button must stay hidden while the
  // hook is empty. The test runs on each pass, so a hook that is set later still brings the button
  // out.
  const Destination scroll{HANDLER(lobby, OpenEventMorph),
                           [&lobby] { return static_cast<bool>(lobby.hooks.showEventMorph); }};

  add.Tile(column, 4, {"Button_Leaderboard", "Icons/Leaderboard", "Ranks"}, boards);
  add.Tile(column, 10, {"Button_ValorBoard", "Icons/Valor", "Valor"}, valor);
  // SetSideButtonImages replaces this picture and the scroll's once the event and scroll types are
  // known.
  lobby.eventImage = &IconOf(add.Tile(column, 3, {"Button_Event", "Icons/Event", "Event"}, event));
  lobby.seasonScrollImage =
      &IconOf(add.Tile(column, 10, {"Button_EventScroll", "Icons/EventScroll", "Scroll"}, scroll));
}

// Along the bottom, where things are kept, made and traded.
void AddWorkshops(Node& parent, ZiboLobbyController& lobby) {
  const EntryBuilder add(lobby);
  // The four screens share the Lab button's 6 stages; the choices name no stage of their own.
  const Destination lab =
      add.ToChoice("LabChoicePopup", "Laboratory",
                   {{{"ButtonLabResearch", "Icons/Lab", "Research"}, add.To(Screen::Lab)},
                    {{"ButtonSpiritMorph", "Icons/Morph", "Spirit Morph"}, add.To(Screen::Morph)},
                    {{"ButtonSpiritTemple", "Icons/Temple", "Spirit Temple"}, add.To(Screen::Temple)},
                    {{"ButtonTransfusion", "Icons/Transfusion", "Transfusion"}, add.To(Screen::Transfusion)}});
  const Destination training =
      add.ToChoice("TrainingChoicePopup", "Training",
                   {{{"ButtonSkillTraining", "Icons/Training", "Skill Training"}, add.To(Screen::PartTraining)}});
  const Destination auction = add.ToChoice("AuctionChoicePopup", "Auction",
                                           {{{"ButtonBuy", "Icons/Buy", "Buy"}, add.To(Screen::MarketBuy)},
                                            {{"ButtonSell", "Icons/Sell", "Sell"}, add.To(Screen::MarketSell)}});

  // Stands on the same bottom margin as the play buttons on the right, so both rows end at one
  // height.
  Node& row = AddRow(parent, "Workshops", {.spacing = 28}).Anchor(Align::BottomLeft, {0, BOTTOM_MARGIN});
  add.Tile(row, 5, {"Button_Inventory", "Icons/Inventory", "Inventory"}, add.To(Screen::Inventory));
  add.Tile(row, 10, {"Button_Forge", "Icons/Forge", "Forge"}, add.To(Screen::ForgeChoice));
  add.Tile(row, 6, {"Button_Laboratory", "Icons/Lab", "Lab"}, lab);
  add.Tile(row, 7, {"Button_Training", "Icons/Training", "Training"}, training);
  add.Tile(row, 9, {"Button_SkillIndex", "Icons/SkillIndex", "Skills"}, add.To(Screen::SkillIndex));
  add.Tile(row, 6, {"Button_Shop", "Icons/Shop", "Shop"}, add.To(Screen::Shop));
  add.Tile(row, 10, {"Button_Auction", "Icons/Auction", "Auction"}, auction);
}

Node& AddTutorialHand(Node& button) {
  // Used for the anchor and for the animation, so that the hand bobs around the place where it
  // stands. Change both together, or it jumps when the animation starts.
  constexpr Vec2 REST{44, -34};
  Node& hand = AddIcon(button, "TutorialHand", "Icons/Hand", 112).Anchor(Align::BottomRight, REST).Hidden();
  // Starts with the node, so the hand needs no call to play: DisplayButtonBasedOnStage activates
  // it for a player with no cleared stage.
  hand.Add<Animator>().Define("Point", AnimationClip::Bob(0.9f, REST, {-8, 14})).PlayWhenEnabled("Point");
  return hand;
}

void AddMainButtons(Node& parent, ZiboLobbyController& lobby) {
  const EntryBuilder add(lobby);
  // The buttons are 116 and 148 high; aligning them at the bottom gives them a common lower edge.
  Node& row = AddRow(parent, "Play", {.spacing = 28, .align = Align::BottomRight})
                  .Anchor(Align::BottomRight, {0, BOTTOM_MARGIN});
  // Stage 0 holds for everyone, so this button and the next are there from the start.
  add.Bind(AddTextButton(row, "Button_Team", "TEAM", Tone::Other).Sized(230, 116), 0, add.To(Screen::TeamEditor));

  Button& hunt = AddTextButton(row, "Button_WildHunt", "WILD HUNT", Tone::Main).Sized(430, 148);
  CaptionOf(hunt).SetStyle(Type::Outlined(58));
  // The hand hangs on the Wild Hunt button and moves with it.
  lobby.tutorialHand = &AddTutorialHand(add.Bind(hunt, 0, add.To(Screen::StageMap)));
}

}  // namespace

void AddEntries(Node& parent, ZiboLobbyController& lobby) {
  AddRewards(parent, lobby);
  // Uses the same top and gaps as the rewards grid, which keeps the tiles on both sides level.
  Node& right = AddRow(parent, "Modes", {.spacing = TILE_GAP.x}).Anchor(Align::TopRight, {0, -COLUMN_TOP});
  AddSeasonal(AddColumn(right, "Seasonal", {.spacing = TILE_GAP.y}), lobby);
  AddModes(AddColumn(right, "Battles", {.spacing = TILE_GAP.y}), lobby);
  AddWorkshops(parent, lobby);
  AddMainButtons(parent, lobby);
}

// Two nodes keep two decisions apart. The stage pass switches the root, and the tips controller is
// given the bubble inside it, so neither undoes what the other has hidden.
TipsController& AddNewcomerTip(Node& parent, ZiboLobbyController& lobby) {
  auto& tips = parent.Add<TipsController>();
  tips.tipsKey = "TIPS_WILD_HUNT";

  Node& root = parent.AddChild("NewcomerTip").Hidden();
  // Also asks for the stage map, since the tip points to a button that opens it.
  const auto isNewcomer = [&lobby] {
    return lobby.screens.Has(Screen::StageMap) && LobbyEntries::LatestStageCleared() <= LAST_STAGE_WITH_TIP;
  };
  // The tip is no button; it joins the entries so that each stage pass asks isNewcomer again.
  lobby.entries.push_back({&root, 0, isNewcomer});

  // Puts the bubble 56 + 162 = 218 above the bottom. The Wild Hunt button ends at 56 + 148 = 204,
  // which leaves a gap of 14, and the width of 430 matches that button's. Change these numbers
  // together with its size.
  Node& bubble = AddPlate(root, "Tip", Plate::Bubble).Anchor(Align::BottomRight, {0, BOTTOM_MARGIN + 162}, {430, 104});
  AddLabel(bubble, "Text", "Win Wild Hunts to grow your team and open up the world!", Type::Plain(26, Palette::INK))
      .Wrap()
      .Stretch({22, 10});
  tips.tipsObjects = {&bubble};
  return tips;
}

}  // namespace wendle
