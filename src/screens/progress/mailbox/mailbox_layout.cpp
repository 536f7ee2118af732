/*
 * Builds the mailbox window and its message rows, and stores the created nodes in the public
 * pointers of the two controllers. BuildMailbox makes the frame, the scroll list, the empty notice
 * and the claim-all button; BuildMailboxNode makes one row under a given parent. Those pointers
 * start as null, so a controller can draw only after its builder has run. Subjects, bodies, expiry
 * and amounts start as empty labels and are filled later from a mail record.
 */
#include "engine/ui/offscreen_skip.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/mailbox/mailbox_controller.h"
#include "screens/progress/mailbox/mailbox_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float CELL_SIZE = 124;
constexpr float ACTION_WIDTH = 260;

void AddExpiry(Node& column, MailboxNodeController& mail) {
  mail.expiryRoot = &AddRow(column, "Expiry", {.spacing = 8}).Height(36);
  AddIcon(*mail.expiryRoot, "Icon", "Icons/Clock", 32);
  mail.expiryText = &AddLabel(*mail.expiryRoot, "Text_Expiry", "", Type::Plain(24, Palette::GOLD));
}

void AddMessage(Node& row, MailboxNodeController& mail) {
  Node& column = AddColumn(row, "Message", {.spacing = 6, .align = Align::Left}).Flex();
  mail.subjectText = &AddLabel(column, "Text_Subject", "", Type::HEADING).SetAlign(Align::Left).Height(48);
  mail.bodyText = &AddLabel(column, "Text_Body", "", Type::Plain(26, Palette::MUTED)).SetAlign(Align::Left).Wrap();
  AddExpiry(column, mail);
}

// The braces fill RewardCell in its declared order, root, image, amountText, and are evaluated
// left to right, so the icon is added to the cell before the amount label.
MailboxNodeController::RewardCell AddReward(Node& row, std::string name, std::string_view icon = {}) {
  Node& cell = AddPlate(row, std::move(name), Plate::Well).Sized(CELL_SIZE, CELL_SIZE);
  return {&cell, &AddIcon(cell, "Icon", icon, 88).At({0, 10}),
          &AddLabel(cell, "Text_Amount", "", Type::NUMBER).Dock(Edge::Bottom, 38, {6, 4})};
}

void AddRewards(Node& row, MailboxNodeController& mail) {
  Node& rewards = AddRow(row, "Rewards", {.spacing = Measure::SMALL_GAP, .align = Align::Right});
  // Room for three cells and the two gaps between them: 3 * 124 = 372, plus twice SMALL_GAP. A
  // fourth reward cell would need both factors raised.
  rewards.Width(3 * CELL_SIZE + 2 * Measure::SMALL_GAP);
  mail.gemReward = AddReward(rewards, "Reward_Gem", "Item/Gem");
  mail.shardReward = AddReward(rewards, "Reward_Shard", "Item/Shard");
  // No icon is given here because the picture depends on the mail; ShowItemReward sets it.
  mail.itemReward = AddReward(rewards, "Reward_Item");
}

Node& AddAction(Node& row, std::string name, std::string_view caption, Tone tone, Handler handler) {
  return AddTextButton(row, std::move(name), caption, tone, std::move(handler)).Width(ACTION_WIDTH);
}

}  // namespace

MailboxNodeController& BuildMailboxNode(Node& parent) {
  Node& row = AddPlate(parent, "Mail", Plate::Card).AsRow({.spacing = Measure::GAP, .padding = {28, 22}});
  row.Add<OffscreenSkip>();
  // The component must exist before the parts: the helpers below write their nodes into it, and
  // both button handlers are bound to it.
  auto& mail = row.Add<MailboxNodeController>();

  AddIcon(row, "Image_Message", "Icons/Mail", CELL_SIZE);
  AddMessage(row, mail);
  AddRewards(row, mail);
  // A row gets both buttons, and ShowState then decides from the mail which of them is active.
  mail.claimButtonRoot = &AddAction(row, "Button_Claim", "Claim", Tone::Confirm, HANDLER(mail, CollectMail));
  mail.removeButtonRoot = &AddAction(row, "Button_Remove", "Remove", Tone::Quiet, HANDLER(mail, RemoveMail));
  return mail;
}

MailboxController& BuildMailbox(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("Mailbox");
  auto& mailbox = holder.Add<MailboxController>();
  mailbox.lobby = &lobby;

  const PanelFrame window = AddWindow(holder, "MailboxPanel", "Mailbox", HANDLER(mailbox, CloseMailboxPanel));
  mailbox.mailboxPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});

  mailbox.scrollView = &AddScrollList(window.body, "Messages").Flex();
  mailbox.scrollView->Content().AsColumn({.spacing = Measure::SMALL_GAP, .padding = {18, 16}});
  // The notice is attached to the scroll view and not to Content(), which keeps it apart from the
  // message rows.
  mailbox.emptyMailboxNode = &AddNotice(*mailbox.scrollView, "No messages", "Icons/Mail");

  Button& claimAll =
      AddTextButton(window.body, "Button_ClaimAll", "Claim All", Tone::Main, HANDLER(mailbox, ClaimAllMail));
  mailbox.claimAllRoot = &claimAll.Width(380).GetNode();
  return mailbox;
}

}  // namespace wendle
