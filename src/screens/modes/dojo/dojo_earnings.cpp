#include "screens/modes/dojo/dojo_earnings.h"

#include "data/records/replies/dojo_replies.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

void ShowDojoEarnings(ObtainedController& popup, const CollectGymEarningResponseData& earned, bool evenWhenEmpty) {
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
  if (!any && !evenWhenEmpty) return;
  popup.SetTitle("Dojo Earning Collected");
  popup.DisplayObtainedPanel();
}

}  // namespace wendle
