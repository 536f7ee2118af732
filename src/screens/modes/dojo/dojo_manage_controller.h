// The dojos that the player holds: what each has earned, collecting it one by one or all at once, and leaving one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/transitions/close_return.h"

namespace wendle {

class DojoManageController;
class InlineBusyTarget;
class Label;
class Picture;
class ZiboLobbyController;
class ZiboMixerController;
struct GymOwnerSessionObj;

// One row of the panel, standing for a single holding. BuildDojoManageNode fills the widget
// pointers, which stay null on a row made in any other way, and SetGymOwnerSession ties the row to
// its session and to the panel.
class DojoManageNodeController final : public Component {
 public:
  // root is the whole line with its icon and text is the amount alone, so switching root off takes
  // the icon away together with the number.
  struct Earning {
    Node* root = nullptr;
    Label* text = nullptr;
  };

  Node* rootPanel = nullptr;
  Picture* dojoBackgroundImage = nullptr;
  Label* dojoNameText = nullptr;
  Earning shardEarning, dojoPointEarning, honorCoreEarning;
  Node* takenInfoPanel = nullptr;
  Node* playerTagPanel = nullptr;
  Label* trainerZiboNameText = nullptr;
  Label* trainerMasteryText = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Node* collectButtonGroup = nullptr;
  Label* collectButtonText = nullptr;
  Node* abandonButtonGroup = nullptr;

  Ref<GymOwnerSessionObj> gymOwnerSessionRef;
  int gymOwnerSessionIndex = 0;

  void SetGymOwnerSession(DojoManageController& controller, Ref<GymOwnerSessionObj> session, int index);
  void DisplayNode();
  void CollectGymEarning();
  void AbandonGym();
  void SetCollectBusy(bool busy);
  bool HasPending() const;

 private:
  // Kept as handles, which can be tested before use; the widget pointers above point into the
  // row's own subtree instead.
  Handle<DojoManageController> controller_;
  Handle<InlineBusyTarget> collectBusyTarget_;
  bool collectBusy_ = false;
};

class DojoManageController final : public Component, public LobbyScreen {
 public:
  // One key for each operation, so that a collect in flight can be told from a collect of
  // everything, a refresh or a leave.
  static constexpr std::string_view DojoCollectRequestKey = "dojo.collect-single";
  static constexpr std::string_view DojoCollectAllRequestKey = "dojo.collect-all";
  static constexpr std::string_view DojoRefreshRequestKey = "dojo.refresh";
  static constexpr std::string_view DojoAbandonRequestKey = "dojo.abandon";

  ZiboLobbyController* lobby = nullptr;
  Node* dojoManagePanel = nullptr;
  Node* listRoot = nullptr;
  Node* emptyNotice = nullptr;
  Node* collectAllGroup = nullptr;

  Node* Panel() const override { return dojoManagePanel; }
  void Show() override { LoadDojoManageMode(); }
  // The way back is dropped before the panel goes: being hidden by other code is not the player
  // closing it, and the menu that opened it must not come up again.
  void Hide() override {
    closeReturn_.Forget();
    HideDojoManagePanel();
  }
  // The dojo menu calls this after Show(), so nothing that runs inside Show() can count on the
  // callback being set.
  void ReturnOnClose(Callback back) override { closeReturn_.Set(std::move(back)); }
  // The hub's dojo refresh reaches the panel only while it is shown.
  void Rebuild() override;
  void Refresh() override { Rebuild(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Dojo; }

  void LoadDojoManageMode();
  void InitializeDojoManage(bool showErrorOnRefresh);
  void CloseDojoManagePanel();
  void HideDojoManagePanel();
  void RefreshDojoSessions(bool showErrorOnFailure);

  void CollectGymEarning(const Ref<GymOwnerSessionObj>& session);
  void CollectAllGymEarning();
  void RefreshCollectAllState();
  void AttemptAbandonGym(const Ref<GymOwnerSessionObj>& session, Handle<InlineBusyTarget> busyTarget);

  // A reference to the live member. Copy the list before any step that may replace it, since
  // iterating across such a step would use dead iterators.
  const std::vector<Ref<GymOwnerSessionObj>>& Sessions() const { return dojoSessionList_; }

 private:
  void OnCreated() override;

  void RenderDojoSessionList(bool openPanel);
  void CheckGetGymOwnerSessionsResponseAndInitializeDojoSessionList(bool showError);
  Handle<DojoManageNodeController> FindNodeController(const std::string& gymOwnerSessionId) const;
  // The panel, the entry's counts and the hub after earnings were paid, or a holding was left.
  void AfterEarningsChanged(bool reloadWhenHidden);
  void AfterHoldingsChanged();
  bool IsShown() const;

  std::vector<Ref<GymOwnerSessionObj>> dojoSessionList_;
  std::vector<Handle<DojoManageNodeController>> rows_;
  Handle<InlineBusyTarget> panelBusyTarget_;
  Handle<InlineBusyTarget> collectAllBusyTarget_;
  CloseReturn closeReturn_;
};

// The row comes back with blank labels and no session bound to it.
DojoManageNodeController& BuildDojoManageNode(Node& parent);
// "DojoManagePanel", with a "DojoManageNode" per holding and "Button_CollectAll".
DojoManageController& BuildDojoManage(ZiboLobbyController& lobby);

}  // namespace wendle
