/*
 * Claims the daily blessing through one ServerAction and draws the pray button from the blessing
 * status in the session. RefreshReceiveBlessingButton alone picks the button's state and
 * DrawPrayButton applies it. While the claim's key is active the refresh does nothing, which
 * leaves the button to the running request. Once a cooldown has been drawn, the tick repeats the
 * refresh, so the countdown moves without asking the server.
 */
#include "lobby/actions/daily_blessing.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

constexpr std::string_view CLAIM_KEY = "blessing.claim";
constexpr float UNAVAILABLE_ALPHA = 0.8f;

}  // namespace

void DailyBlessing::InitiateReceiveBlessing() {
  // CloseKey stands ahead of Refresh in this chain for a reason: RefreshReceiveBlessingButton
  // returns at once while CLAIM_KEY is active, so a redraw before that would leave the button as
  // it was.
  ServerAction(lobby_, &lobby_, CLAIM_KEY, &APIHelper::receiveBlessingResponse)
      .WithoutClick()
      .Busy(LobbyBusyButtonUtility::Prepare(blessingButtonRoot, "...", blessingButtonText))
      .Call(APIHelper::ReceiveBlessing, ZiboSessionHelper::GetAccountWalletId())
      // What was paid is known only from the record: a yes without it is settled by a reload.
      .RequireData()
      .Touches(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Items)
      // Shards and items, which only the server chooses.
      .Gives(Yield{.shards = Yield::ANY, .items = {{}}})
      .CloseKey()
      .Then([](const auto& reply) { LobbyMutationHelper::ApplyBlessingClaim(reply.data); })
      .Refresh(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Items)
      // What the blessing paid, as the cache shows it after the reply's patch or after a reload.
      .Success([this](const std::vector<Ref<AccountItemObj>>&, const Ref<GenericItemResponseData>& gained) {
        DisplayBlessingObtained(*gained);
      })
      .OnFailure([this] { RefreshReceiveBlessingButton(); })
      .Run();
}

void DailyBlessing::RefreshReceiveBlessingButton() {
  if (lobby_.IsRequestActive(CLAIM_KEY)) return;
  // The session must hold a wallet by now, since it is read unchecked. Only a missing
  // blessingStatus is replaced by an empty one.
  const IsmereBlessingStatusObj status = ZiboSessionHelper::GetAccountWallet()->blessingStatus.OrEmpty();
  const TimeSpan untilNext = DateUtil::TimeUntil(status.nextBlessingDate);

  // The second case covers a cooldown that ran out since the status was cached: at one second past
  // the date untilNext is negative and the button opens, though blessingAvailable is still false.
  // At exactly zero it still counts down.
  if (status.blessingAvailable || (status.currentlyActivated && untilNext < TimeSpan::zero())) {
    DrawPrayButton(true, "PRAY");
  } else if (status.currentlyActivated) {
    DrawPrayButton(false, DateUtil::GetDurationShort(untilNext));
    blessingCooldown_ = true;
  } else {
    DrawPrayButton(false, "Not Active");
  }
  blessingCountText->SetText(FormatNumber(status.streak));
}

void DailyBlessing::SetBlessingBusy(bool busy) {
  // Only the end of a busy spell matters here, as the claim's Busy step puts up the waiting text
  // itself.
  if (!busy) RefreshReceiveBlessingButton();
}

void DailyBlessing::DisplayBlessingObtained(const GenericItemResponseData& gained) {
  if (!gained.HoldsAnything()) return;
  ObtainedController& popup = *lobby_.obtainedController;
  // Emptied before it is filled, so gains from an earlier display do not show up again.
  popup.ResetObtainedList();
  if (gained.shardObtained > 0) popup.SetShardObtained(gained.shardObtained);
  for (const Ref<AccountItemObj>& gain : gained.obtainedItems) {
    const auto item = ZiboDatabaseHelper::GetItemBaseById(gain->GetItemBaseId());
    // An item that the catalogue does not know, or a quantity of 0, gets no slot. The other gains
    // are still shown.
    if (item && gain->quantity > 0) popup.SetItemsObtained(item, gain->quantity);
  }
  popup.DisplayObtainedPanel();
}

void DailyBlessing::TickBlessingCountdown() {
  if (blessingCooldown_) RefreshReceiveBlessingButton();
}

void DailyBlessing::DrawPrayButton(bool available, std::string_view text) {
  blessingButtonGroup->alpha = available ? 1 : UNAVAILABLE_ALPHA;
  blessingButtonGroup->interactable = available;
  blessingImage->SetPath(available ? blessingEnabledSprite : blessingDisabledSprite);
  blessingButtonText->SetText(text);
}

}  // namespace wendle
