/*
 * Fills the top strip from the account held in the session. Each refresh reads the account anew
 * and writes to labels and pictures that the layout must have set before. The profile icon is the
 * one piece of state kept here: LoadProfileIcon finds or draws it, and RefreshPlayer shows it.
 */
#include "lobby/home/lobby_header.h"

#include "base/date_util.h"
#include "base/format.h"
#include "base/random.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/nodes/node.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/requests/server_action.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/boost_helper.h"

namespace wendle {
namespace {

// "0x51c4...9be2"
std::string Abbreviated(const std::string& address) {
  constexpr std::size_t HEAD = 6;
  constexpr std::size_t TAIL = 4;
  constexpr std::size_t LONGEST_SHOWN = 16;
  // Up to 16 characters are shown whole. A longer address always becomes 13, that is 6, three dots
  // and 4, so shortening never makes it longer.
  if (address.size() <= LONGEST_SHOWN) return address;
  return address.substr(0, HEAD) + "..." + address.substr(address.size() - TAIL);
}

float TimedBoost(float multiplier, std::int64_t endDate) {
  // The boost is already over in the second that equals its end date.
  return DateUtil::GetCurrentUnixTimestamp() < endDate && multiplier > 0 ? multiplier : 0;
}

void ShowBoost(const LobbyHeader::BoostIndicator& indicator, float boost) {
  if (boost <= 0) return;
  indicator.text->SetText(Format("+{0:0%}", boost));
  indicator.root->SetActive(true);
}

}  // namespace

void LobbyHeader::LoadProfileIcon() {
  profileIcon_ = ZiboDatabaseHelper::GetProfileIconById(ZiboSessionHelper::GetProfileIconId());
  const auto choices = ZiboDatabaseHelper::GetGlobalProfileIconList();
  // With no icons to choose from, profileIcon_ stays null and RefreshPlayer leaves the picture
  // alone.
  if (profileIcon_ || choices.empty()) return;

  profileIcon_ = choices[Chance::Game().Int(0, static_cast<int>(choices.size()))];
  // The session takes the drawn icon before the server has answered, so the next refresh can show
  // it at once. The request itself runs without an overlay, and a failure is not shown.
  ZiboSessionHelper::SetProfileIconId(profileIcon_->profileIconId);
  ServerAction(lobby_, &lobby_, "lobby.default-profile-icon", &APIHelper::updateProfileIconIdResponse)
      .WithoutClick()
      .Blocking(Overlay::Never)
      .Call(APIHelper::UpdateProfileIconId, ZiboSessionHelper::GetAccountWalletId(), profileIcon_->profileIconId)
      .Touches(LobbyUiScope::Profile)
      .ShowFailure(false)
      .Run();
}

void LobbyHeader::RefreshPlayer() {
  const auto account = ZiboSessionHelper::GetAccountWallet();
  playerName->SetLiteralText(account->nickname);
  tavrinAddress->SetLiteralText(Abbreviated(account->tavrinAddress));

  // An id that the database does not know keeps the icon found earlier.
  if (const auto chosen = ZiboDatabaseHelper::GetProfileIconById(ZiboSessionHelper::GetProfileIconId()))
    profileIcon_ = chosen;
  if (profileIcon_) profileImage->SetPath(ResourceHelper::LoadProfileIconSprite(profileIcon_->profileIconId));
}

void LobbyHeader::RefreshCurrencies() {
  const auto account = ZiboSessionHelper::GetAccountWallet();
  krtCount->SetText("0");
  energyCount->SetText(FormatCountOf(ZiboSessionHelper::GetAvailableEnergy(), account->energyLimit));
  badgeCount->SetText(FormatCount(ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge)));
  gemCount->SetText(FormatCount(account->gemAmount));
  shardCount->SetText(FormatCount(account->shardAmount));
}

void LobbyHeader::RefreshBoostStatus() {
  const auto account = ZiboSessionHelper::GetAccountWallet();
  const AccountStatObj& stat = account->AccountStat.OrEmpty();
  const IsmereBlessingStatusObj& blessing = account->blessingStatus.OrEmpty();
  // A streak counts only while the blessing is active; otherwise the boosts are asked for with 0.
  const int streak = blessing.currentlyActivated ? blessing.streak : 0;
  const float blessedZxp = ZiboFormulaHelper::GetBoosZxpIsmere() ? BoostHelper::GetZxpBoost(streak) : 0;

  // The blessing and the timed boost add up: 0.1 and 0.25 give 0.35. Experience below has a timed
  // boost only.
  ShowBoost(zxpBoost, blessedZxp + TimedBoost(stat.zxpMultiplier, stat.zxpBoostEndDate));
  ShowBoost(shardBoost, BoostHelper::GetShardBoost(streak) + TimedBoost(stat.shardMultiplier, stat.shardBoostEndDate));
  ShowBoost(xpBoost, TimedBoost(stat.expMultiplier, stat.expBoostEndDate));
}

}  // namespace wendle
