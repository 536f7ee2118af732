// The news board: the catalogue's news one entry at a time, and whether any is newer than what this device has seen.
#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Button;
class Label;
class ZiboLobbyController;
struct NewsEntryObj;

class NoticeBoardController final : public Component, public LobbyScreen {
 public:
  using NewsList = std::vector<Ref<const NewsEntryObj>>;

  ZiboLobbyController* lobbyController = nullptr;
  Node* noticeBoardPanel = nullptr;
  Node* newsPanel = nullptr;
  Node* noNewsPanel = nullptr;
  Label* dateText = nullptr;
  Label* newsDescText = nullptr;
  Label* newsCountText = nullptr;
  Node* linkButton = nullptr;
  Button* prevButton = nullptr;
  Button* nextButton = nullptr;

  Node* Panel() const override { return noticeBoardPanel; }
  void Show() override { DisplayNoticeBoardPanel(); }
  void Hide() override { HideNoticeBoardPanel(); }
  void Rebuild() override;
  int PendingCount() const override { return HasUnreadNews() ? 1 : 0; }

  void InitiateNewsUIList(const NewsList& list);
  bool HasUnreadNews() const;

  void DisplayNoticeBoardPanel();
  void NextNews();
  void PrevNews();
  // Only web pages are opened.
  void OpenLink();
  void CloseNoticeBoardPanel();
  void HideNoticeBoardPanel();

  int NewsIndex() const { return newsIndex_; }

 private:
  void PopulateNewsUI(int index);
  void PopulateNoNews();
  // The seen mark is a high-water mark: it never goes down.
  void SetNewsSequenceToCurrNews();
  const NewsEntryObj* Shown() const;

  NewsList newsEntries_;
  int newsIndex_ = 0;
};

// "NoticeBoardPanel", with "Button_Prev", "Button_Next" and "Button_Link".
NoticeBoardController& BuildNoticeBoard(ZiboLobbyController& lobby);

}  // namespace wendle
