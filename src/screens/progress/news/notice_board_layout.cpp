/*
 * Builds the news popup on the lobby's popup layer and connects its parts to the controller. The
 * sheet holds two alternatives, the entry column and the "No news yet" notice, and the row below
 * it holds the arrows, the page count and the link button. The labels start empty, and the
 * controller's Rebuild fills them.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/news/notice_board_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

NoticeBoardController& BuildNoticeBoard(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("NoticeBoard");
  // The board is added before the popup because the close, arrow and link handlers are bound to
  // it.
  auto& board = holder.Add<NoticeBoardController>();
  board.lobbyController = &lobby;

  const PanelFrame popup =
      AddPopup(holder, "NoticeBoardPanel", "News", {.width = 1100, .close = HANDLER(board, CloseNoticeBoardPanel)});
  board.noticeBoardPanel = &popup.root;

  Node& sheet = AddPlate(popup.body, "Sheet", Plate::Well).Height(380);
  board.newsPanel =
      &AddColumn(sheet, "Entry", {.spacing = Measure::SMALL_GAP, .padding = {36, 28}, .align = Align::Top})
           .Stretch()
           .GetNode();
  Node& heading = AddRow(*board.newsPanel, "Heading", {.spacing = 14, .align = Align::Left}).Height(48);
  AddIcon(heading, "Icon", "Icons/News", 44);
  board.dateText = &AddLabel(heading, "Text_Date", "", Type::Plain(28, Palette::GOLD)).SetAlign(Align::Left).Flex();
  board.newsDescText = &AddLabel(*board.newsPanel, "Text_News", "", Type::BODY).SetAlign(Align::TopLeft).Wrap().Flex();
  // Shares the sheet with newsPanel; the controller activates one and deactivates the other.
  board.noNewsPanel = &AddNotice(sheet, "No news yet", "Icons/News");

  Node& controls = AddButtonRow(popup.body);
  board.prevButton = &AddIconButton(controls, "Button_Prev", "Icons/ArrowLeft", Tone::Other, HANDLER(board, PrevNews));
  // The set width keeps the arrows in place when the text grows, say from "[9/12]" to "[10/12]".
  board.newsCountText = &AddLabel(controls, "Text_NewsCount", "", Type::NUMBER).Width(160);
  board.nextButton = &AddIconButton(controls, "Button_Next", "Icons/ArrowRight", Tone::Other, HANDLER(board, NextNews));
  // The link keeps its room on an entry without one, so that the arrows stay under the pointer from page to page.
  Node& linkSlot = controls.AddChild("LinkSlot").Sized(320, Measure::BUTTON_HEIGHT);
  // The pointer is to the button's node and not to the slot, so deactivating it leaves the slot's
  // width of 320 in the row.
  board.linkButton =
      &AddTextButton(linkSlot, "Button_Link", "Read More", Tone::Main, HANDLER(board, OpenLink), "Icons/Globe")
           .Stretch()
           .GetNode();
  return board;
}

}  // namespace wendle
