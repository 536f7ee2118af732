/*
 * Picks the creatures to show and puts them into the three slots. The list is optional: unset
 * means that nothing was loaded yet, while an empty list is a loaded team with nobody to show.
 */
#include "lobby/home/team_preview.h"

#include "base/text.h"
#include "engine/nodes/node.h"
#include "engine/skeleton/rig_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// Keeps the three from breathing and blinking as one.
constexpr float HEAD_START_SECONDS = 0.7f;

void ShowFigure(ZiboMixerController& figure, const Ref<Zibo>& zibo, std::size_t slot) {
  figure.Show(zibo);
  // The slots start 0, 0.7 and 1.4 seconds into their animation.
  if (figure.skeletonGraphic) figure.skeletonGraphic->Player().Advance(HEAD_START_SECONDS * static_cast<float>(slot));
}

}  // namespace

void TeamPreview::LoadDefaultTeam() {
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  if (!team) {
    if (!currZiboList_) LoadStandInTeam();
    return;
  }
  const std::vector<std::string> ziboIds = Split(team->ziboIds, ',');
  currZiboList_ = ziboIds.size() < TEAM_SIZE ? std::vector<Ref<Zibo>>() : ZiboSessionHelper::GetZibosByIds(ziboIds);
  ZiboSessionHelper::SetCurrentEditTeam(team);
}

void TeamPreview::LoadStandInTeam() {
  std::vector<Ref<Zibo>> zibos = ZiboSessionHelper::GetZiboList();
  if (zibos.size() < TEAM_SIZE) return lobby_.BackToLogin();
  zibos.resize(TEAM_SIZE);
  ZiboSessionHelper::SetPreferenceZiboIds({zibos[0]->id, zibos[1]->id, zibos[2]->id});
  currZiboList_ = std::move(zibos);
}

void TeamPreview::RefreshTeamPreview() {
  // Loads only the first time, so a changed team needs LoadDefaultTeam before this call.
  if (!currZiboList_) LoadDefaultTeam();
  const std::size_t shown = currZiboList_ ? currZiboList_->size() : 0;
  for (std::size_t slot = 0; slot < TEAM_SIZE; ++slot) {
    if (slot < shown) ShowFigure(*ziboMixers[slot], (*currZiboList_)[slot], slot);
    ziboRoots[slot]->SetActive(slot < shown);
  }
  teamError->SetActive(!ZiboSessionHelper::GetDefaultTeam().OrEmpty().isValid);
}

}  // namespace wendle
