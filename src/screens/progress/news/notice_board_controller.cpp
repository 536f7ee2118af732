/*
 * Shows the news one entry at a time and records how far the player has read. Rebuild copies the
 * catalogue's list into newsEntries_ and draws its first entry; the arrows then move newsIndex_ by
 * one and stop at either end. Opening the panel or turning a page raises the seen mark kept by the
 * session helper, while a rebuild alone does not. When the mark rises, the lobby is told to
 * refresh its news button and alarm.
 */
#include "screens/progress/news/notice_board_controller.h"

#include <algorithm>

#include "base/log.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/url.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

// The hub counts the unread news before the board has them, so the board tells it again.
void NoticeBoardController::Rebuild() {
  InitiateNewsUIList(ZiboDatabaseHelper::GetNewsList());
  lobbyController->RefreshNewsButtonAndAlarm();
}

void NoticeBoardController::InitiateNewsUIList(const NewsList& list) {
  newsEntries_.clear();
  // Null entries are dropped here, so the other methods can dereference what they find, and
  // newsIndex_ counts positions in this filtered list.
  std::ranges::copy_if(list, std::back_inserter(newsEntries_), [](const auto& entry) { return entry != nullptr; });
  newsEntries_.empty() ? PopulateNoNews() : PopulateNewsUI(0);
}

bool NoticeBoardController::HasUnreadNews() const {
  const int seen = ZiboSessionHelper::GetNewsSequence();
  // With a mark of 7 and sequences 5, 7 and 9, the 9 makes the board unread. The order of the
  // entries does not matter.
  return std::ranges::any_of(newsEntries_, [seen](const auto& entry) { return entry->sequence > seen; });
}

void NoticeBoardController::DisplayNoticeBoardPanel() {
  noticeBoardPanel->SetActive(true);
  SetNewsSequenceToCurrNews();
}

void NoticeBoardController::NextNews() {
  PlayClick();
  // The cast keeps the comparison signed. On the last of three entries 2 + 1 >= 3 stops here, and
  // an empty list stops too, as 0 + 1 >= 0.
  if (newsIndex_ + 1 >= static_cast<int>(newsEntries_.size())) return;
  PopulateNewsUI(newsIndex_ + 1);
  SetNewsSequenceToCurrNews();
}

void NoticeBoardController::PrevNews() {
  PlayClick();
  if (newsIndex_ <= 0 || newsEntries_.empty()) return;
  PopulateNewsUI(newsIndex_ - 1);
  SetNewsSequenceToCurrNews();
}

void NoticeBoardController::OpenLink() {
  const NewsEntryObj* entry = Shown();
  if (!entry || entry->linkUrl.empty()) return;
  const auto url = Url::Parse(entry->linkUrl);
  if (!url || !url->IsWeb()) return Log::Warning("[news] Refused a link that leads to no web page.");
  ZiboTransitionController::OpenUrl(entry->linkUrl);
}

void NoticeBoardController::CloseNoticeBoardPanel() {
  PlayClick();
  HideNoticeBoardPanel();
}

void NoticeBoardController::HideNoticeBoardPanel() { noticeBoardPanel->SetActive(false); }

// The index must lie inside newsEntries_, since at() throws otherwise; the callers check this
// first. Index 1 of 3 shows "[2/3]" with both arrows usable, and a single entry shows "[1/1]" with
// neither.
void NoticeBoardController::PopulateNewsUI(int index) {
  newsIndex_ = index;
  const NewsEntryObj& entry = *newsEntries_.at(index);
  const int count = static_cast<int>(newsEntries_.size());
  dateText->SetText("Date: " + entry.date);
  newsDescText->SetText(entry.newsDesc);
  nextButton->SetInteractable(index < count - 1);
  prevButton->SetInteractable(index != 0);
  nextButton->GetNode().SetActive(true);
  prevButton->GetNode().SetActive(true);
  noNewsPanel->SetActive(false);
  newsPanel->SetActive(true);
  newsCountText->SetText("[" + std::to_string(index + 1) + "/" + std::to_string(count) + "]");
  linkButton->SetActive(!entry.linkUrl.empty());
}

void NoticeBoardController::PopulateNoNews() {
  newsIndex_ = 0;
  noNewsPanel->SetActive(true);
  newsPanel->SetActive(false);
  linkButton->SetActive(false);
  nextButton->GetNode().SetActive(false);
  prevButton->GetNode().SetActive(false);
  newsCountText->SetText("");
}

void NoticeBoardController::SetNewsSequenceToCurrNews() {
  const NewsEntryObj* entry = Shown();
  // With the mark at 7, showing sequence 5 changes nothing, while showing 9 moves it to 9, after
  // which an unopened 8 counts as seen as well.
  if (!entry || entry->sequence <= ZiboSessionHelper::GetNewsSequence()) return;
  ZiboSessionHelper::SetNewsSequence(entry->sequence);
  lobbyController->RefreshNewsButtonAndAlarm();
}

// Gives null for an empty list, where newsIndex_ is 0 but no entry exists. The entry stays owned
// by its Ref, so use the pointer at once and do not store it.
const NewsEntryObj* NoticeBoardController::Shown() const {
  return newsIndex_ >= 0 && newsIndex_ < static_cast<int>(newsEntries_.size()) ? newsEntries_[newsIndex_].Get()
                                                                               : nullptr;
}

}  // namespace wendle
