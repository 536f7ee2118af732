/*
 * Turns the rows of the arena, dojo and airdrop replies into the entries of the shared board
 * panel. Each LoadLeaderboard maps its own row type to a BoardEntry and adds an entry for the
 * player, used when the rows do not include them. The airdrop board has a second value for the
 * reward, and afterwards sets its item icon and the total prize.
 */
#include "screens/modes/boards/leaderboard_controllers.h"

#include "base/format.h"
#include "data/records/replies/leaderboard_replies.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// Counted from 0: the reward is the second value in AirdropEntryOf and the second column in
// BuildAirdropLeaderboard, and the three must keep the same order.
constexpr std::size_t REWARD_COLUMN = 1;

// The points come in separately because each row type names them differently, while the other
// fields share their names.
template <class Row>
BoardEntry EntryOf(const Row& row, int points) {
  return {row.id, row.rank, row.nickname, row.profileIconId, {FormatCount(points)}};
}

// The player is not on the board: the wallet stands unranked, with nothing scored.
BoardEntry Unlisted(std::vector<std::string> values) {
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  return {wallet ? wallet->id : "", 0, wallet ? wallet->nickname : "", "", std::move(values)};
}

BoardEntry AirdropEntryOf(const ValorLeaderboardNodeObj& row) {
  return {row.id, row.rank, row.nickname, row.profileIconId, {FormatCount(row.valorPoints), FormatReward(row.reward)}};
}

// The total is read, not summed: the first row with a positive one decides, so totals of 0, 500
// and 500 give 500. Without one the result is 0.
float TotalReward(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) {
  for (const Ref<ValorLeaderboardNodeObj>& row : rows) {
    if (row && row->totalReward > 0) return row->totalReward;
  }
  return 0;
}

void ShowAirdropItem(BoardRow& row, const std::string& sprite) {
  // A row without a reward icon, or an item without a sprite, keeps the icons it was built with.
  if (row.valueIcons.size() <= REWARD_COLUMN || sprite.empty()) return;
  row.valueIcons[REWARD_COLUMN]->SetPath(sprite);
}

}  // namespace

void ArenaLeaderboardController::LoadLeaderboard(const std::vector<Ref<ArenaLeaderboardNodeObj>>& rows) {
  board->LoadLeaderboard(EntriesOf(rows, [](const auto& row) { return EntryOf(row, row.arenaPoints); }),
                         Unlisted({"0"}));
}

void DojoChallengeLeaderboardController::LoadLeaderboard(const std::vector<Ref<DojoLeaderboardNodeObj>>& rows) {
  board->LoadLeaderboard(EntriesOf(rows, [](const auto& row) { return EntryOf(row, row.dojoPoints); }),
                         Unlisted({"0"}));
}

void AirdropLeaderboardController::LoadLeaderboard(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) {
  const std::string itemSprite = ResourceHelper::LoadItemSprite(ZiboFormulaHelper::GetAirdropItemType());
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  const int seasonValor = wallet && wallet->AccountStat ? wallet->AccountStat->seasonValor : 0;
  board->LoadLeaderboard(EntriesOf(rows, AirdropEntryOf), Unlisted({FormatCount(seasonValor), "0"}));

  // The icons are set after the board has loaded, since the rows in spawnedNodes come from that
  // load.
  for (const Handle<BoardRow>& row : board->spawnedNodes) {
    if (row) ShowAirdropItem(*row, itemSprite);
  }
  // The player's own row is held apart from the spawned ones and needs the icon as well.
  ShowAirdropItem(*board->selfNode, itemSprite);
  if (const float total = TotalReward(rows); total > 0) board->summaryText->SetText(FormatReward(total));
}

}  // namespace wendle
