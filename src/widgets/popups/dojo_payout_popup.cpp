/*
 * Fills the shared reward popup with a dojo payout, either slot by slot from a collection reply or
 * by handing a whole reward to ShowRewards.
 */
#include "widgets/popups/dojo_payout_popup.h"

#include "data/records/replies/dojo_replies.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

constexpr auto EARNING_TITLE = "Dojo Earning Collected";

}  // namespace

void ShowDojoEarnings(ObtainedController& popup, const CollectGymEarningResponseData& earned, bool evenWhenEmpty) {
  // The reset also puts back the default title, so SetTitle has to come after it.
  popup.ResetObtainedList();
  bool any = false;
  if (earned.shardEarned > 0) {
    popup.SetShardObtained(earned.shardEarned);
    any = true;
  }
  if (earned.dojoPointEarned > 0) {
    popup.SetDojoPointObtained(earned.dojoPointEarned);
    any = true;
  }
  if (earned.honorCoreEarned > 0) {
    popup.SetHonorCoreObtained(earned.honorCoreEarned);
    any = true;
  }
  // Amounts of zero take no slot: 0 shards, 5 points and 0 cores give a single slot.
  if (!any && !evenWhenEmpty) return;
  popup.SetTitle(EARNING_TITLE);
  popup.DisplayObtainedPanel();
}

void ShowDojoGains(ObtainedController& popup, const Ref<GenericItemResponseData>& gained, bool evenWhenEmpty) {
  // `gained` must not be null unless `evenWhenEmpty` is set, as it is read here.
  if (!evenWhenEmpty && !gained->HoldsAnything()) return;
  ShowRewards(popup, gained, EARNING_TITLE);
}

}  // namespace wendle
