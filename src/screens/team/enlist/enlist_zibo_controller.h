// The lab's enlisting screen: pages through the account's creatures, owned or delegated, filtered by class and part,
// and edits which of them are enlisted, up to the account's limit. The update sends the whole edited list.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/bases.h"
#include "data/records/account/account_wallet.h"
#include "data/records/creature/zibo.h"
#include "data/records/envelopes.h"
#include "engine/nodes/component.h"
#include "widgets/controls/cyclic_stepper.h"

namespace wendle {

class FadeGroup;
class Label;
class ZiboCraftDetailsController;
class ZiboCraftLabController;
class ZiboCraftSelectionController;

class EnlistZiboController final : public Component {
 public:
  static constexpr int PAGE_SIZE = 10;
  static constexpr float OFF_ALPHA = 0.5f;

  void InitializeEnlistZibo();
  void SetZiboListIndex(int tab);
  void NextClass();
  void PrevClass();
  void NextPart();
  void PrevPart();
  void FilterZibos();
  void ResetFilter();
  void NextPage();
  void PrevPage();
  void InitiateUpdateEnlistZibo();
  void InitiateCloseEnlistZiboPanel();

  // From a card, at its place on the page.
  void EnlistZibo(int position);
  void DelistZibo(int position);
  void OpenZiboDetailByIndex(int position);

  int PageIndex() const { return pageIndex_; }
  int Total() const { return total_; }
  int TabIndex() const { return ziboListTabIndex_; }
  const std::vector<Ref<Zibo>>& CurrentZiboList() const { return currentZiboList_; }

  // Wired by the layout.
  ZiboCraftLabController* ziboCraftLabController = nullptr;
  ZiboCraftDetailsController* ziboCraftDetailsController = nullptr;
  Node* enlistZiboPanel = nullptr;
  Label* selectionCountText = nullptr;
  Label* pageCountText = nullptr;
  CyclicStepper classStepper, partStepper;
  FadeGroup* updateButtonGroup = nullptr;
  FadeGroup* filterButtonGroup = nullptr;
  Node* prevPageButton = nullptr;
  Node* nextPageButton = nullptr;
  FadeGroup* prevPageCanvasGroup = nullptr;
  FadeGroup* nextPageCanvasGroup = nullptr;
  Node* ziboCraftSelectionRootPanel = nullptr;
  Node* emptyNotice = nullptr;
  Node* ownedFocus = nullptr;
  Node* ownedInactive = nullptr;
  Node* delegatedFocus = nullptr;
  Node* delegatedInactive = nullptr;

 private:
  void CheckGetEnlistedZibosAndGetZiboBriefList();
  void GetZiboBriefList();
  void RemoveSelectionControllers();
  void CheckGetZiboBriefList();
  void DisplayEnlistZibo();
  void UpdateEnlistZibo();
  void CheckUpdateEnlistZibo();
  // `lost` is the reply that left the update uncertain, if one did.
  void CheckRefreshAccountWalletAfterUpdateEnlistZibo(const std::string& uncertainFailure,
                                                      const Ref<const Reply>& lost);
  void CloseEnlistZibo();
  void HideEnlistZibo();
  void RequestEnlisted();
  void ShowError(std::string_view message);

  void RefreshFilters();
  void RefreshFilterButton();
  void RefreshTabs();
  void RefreshPageCount();
  void RefreshPageButton();
  void RefreshSelectionCount();
  void RefreshUpdateButton();
  void LockPaging();
  bool FilterPending() const { return selectedClassIndex_ != currClassIndex_ || selectedPartIndex_ != currPartIndex_; }
  static bool IsEdited();

  int pageIndex_ = 0;
  int ziboListTabIndex_ = 0;
  int total_ = 0;
  std::vector<Handle<ZiboCraftSelectionController>> ziboCraftSelectionControllers_;
  std::vector<Ref<Zibo>> currentZiboList_;
  Ref<AccountWalletObj> heldBeforeUpdate_;  // as the cache held it when the update went
  std::vector<std::string> classSelections_;
  std::vector<Ref<const PartBase>> partSelections_;
  int selectedClassIndex_ = 0;
  int selectedPartIndex_ = 0;
  int currClassIndex_ = 0;
  int currPartIndex_ = 0;
};

// "EnlistZiboPanel", with a "ZiboCraftSelection" card for each creature of the page.
EnlistZiboController& BuildEnlistZibo(Node& parent, ZiboCraftLabController& lab, ZiboCraftDetailsController& details);

}  // namespace wendle
