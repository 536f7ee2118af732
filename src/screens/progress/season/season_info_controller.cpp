/*
 * Chooses the season to show and draws its name, its countdown and the player's level and points
 * in it. RefreshSeasonInfo does this from the catalogue and the cached account, and hides the
 * widget when no season is left. It also remembers the entry, which DisplaySeasonInfoImage needs
 * to open the season's picture.
 */
#include "screens/progress/season/season_info_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

std::string DurationUntil(std::int64_t unixMs) { return DateUtil::GetDuration(DateUtil::TimeUntil(unixMs)); }

}  // namespace

CurrentSeason SeasonInfoController::GetCurrentSeasonEntry() {
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  for (const auto& season : ZiboDatabaseHelper::GetSeasonList()) {
    if (!season) continue;
    // Seasons that are over fail both tests and the loop goes on. With a start of 100 and an end
    // of 200, 99 answers "Starts in", 100 to 199 answer "Ends in", and 200 moves on to the next
    // entry.
    if (now < season->startDate) return {season, "Starts in " + DurationUntil(season->startDate)};
    if (now < season->endDate) return {season, "Ends in " + DurationUntil(season->endDate)};
  }
  return {};
}

void SeasonInfoController::RefreshSeasonInfo() {
  const CurrentSeason current = GetCurrentSeasonEntry();
  // Stored even when null, so the button opens no picture of a season that is over.
  currSeasonEntry_ = current.entry;
  countdownText->SetText(current.countdown);
  if (!current.entry) return widgetRoot->SetActive(false);

  const AccountStatObj& stat = ZiboSessionHelper::GetAccountStat().OrEmpty();
  const int required = ZiboDatabaseHelper::GetSeasonExpRequired(stat.seasonLevel);
  LoadPassImages(*current.entry);
  seasonNameText->SetText(current.entry->seasonName);
  levelText->SetText(FormatNumber(stat.seasonLevel));
  // At least 1 at the upper end, for a level that requires no points.
  pointSlider->SetRange(0, static_cast<float>(std::max(required, 1))).SetValue(static_cast<float>(stat.seasonPoint));
  pointText->SetText(FormatCountOf(stat.seasonPoint, required));
  // The two conditions exclude each other, so exactly one of the pass pictures is on.
  passOnRoot->SetActive(stat.seasonPassEnabled > 0);
  passOffRoot->SetActive(stat.seasonPassEnabled <= 0);
  widgetRoot->SetActive(true);
}

void SeasonInfoController::HideSeasonInfo() { widgetRoot->SetActive(false); }

void SeasonInfoController::DisplaySeasonInfoImage() {
  if (currSeasonEntry_) lobbyController->infoPanelController->DisplayInfoPanel(currSeasonEntry_->infoImageUrl);
}

// Once for each kind of pass: the pictures stay until another season brings another.
void SeasonInfoController::LoadPassImages(const SeasonEntryObj& season) {
  if (season.type.empty() || season.type == loadedSeasonPassImageType_) return;
  if (const std::string on = ResourceHelper::LoadItemSprite(season.type); !on.empty()) passOnImage->SetPath(on);
  // The second picture goes by the type with "Off" added: "SeasonPass4" asks for "SeasonPass4Off".
  // When no path is found, the picture already there stays.
  if (const std::string off = ResourceHelper::LoadItemSprite(season.type + "Off"); !off.empty()) {
    passOffImage->SetPath(off);
  }
  loadedSeasonPassImageType_ = season.type;
}

}  // namespace wendle
