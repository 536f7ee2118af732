#include "screens/progress/boards/progress_boards.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/replies/leaderboard_replies.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// The valor board's columns.
enum ValorColumn : std::size_t { VALOR, REWARD, ITEM, GEMS };

template <class Row>
BoardEntry EntryOf(const Row& row, std::vector<std::string> values) {
  return {row.id, row.rank, row.nickname, row.profileIconId, std::move(values)};
}

// The player off the board: unranked, with what the account itself says, its picture too.
BoardEntry FromAccount(std::vector<std::string> values) {
  const AccountWalletObj& wallet = ZiboSessionHelper::GetAccountWallet().OrEmpty();
  return {wallet.id, 0, wallet.nickname, wallet.profileIconId, std::move(values)};
}

const AccountStatObj& Stat() { return ZiboSessionHelper::GetAccountStat().OrEmpty(); }

// Of the rows with the player's id, the last; a row without an id is nobody's.
template <class Row>
const Row* OwnRow(const std::vector<Ref<Row>>& rows) {
  const std::string walletId = ZiboSessionHelper::GetAccountWalletId();
  const Row* own = nullptr;
  for (const Ref<Row>& row : rows) {
    if (row && !row->id.empty() && row->id == walletId) own = row.Get();
  }
  return own;
}

void ShowColumn(BoardRow& row, std::size_t column, bool shown) {
  row.valueTexts.at(column)->GetNode().SetActive(shown);
  row.valueIcons.at(column)->GetNode().SetActive(shown);
}

// The item's picture goes by its kind's type; a key that names no item leaves the picture empty.
void ShowValorRewards(BoardRow& row, const ValorLeaderboardNodeObj* record) {
  const int quantity = record ? record->itemQuantity : 0;
  const int gems = record ? record->gemReward : 0;
  ShowColumn(row, ITEM, quantity > 0);
  ShowColumn(row, GEMS, gems > 0);
  if (quantity > 0) {
    const auto item = ZiboDatabaseHelper::GetItemBaseByName(record->itemKey);
    row.valueIcons[ITEM]->SetPath(item ? ResourceHelper::LoadItemSprite(item->type) : "");
  }
}

// A hunter without a picture shows none, rather than someone else's.
void ShowHunterIcon(BoardRow& row, const std::string& profileIconId) {
  row.profileIconImage->GetNode().SetActive(!profileIconId.empty());
}

}  // namespace

void WildHuntLeaderboardController::LoadLeaderboard(const std::vector<Ref<LeaderboardNodeObj>>& rows) {
  const auto stage = [](int cleared) { return "Stage " + std::to_string(cleared); };
  board->LoadLeaderboard(
      EntriesOf(rows, [&](const auto& row) { return EntryOf(row, {stage(row.latestStageCleared)}); }),
      FromAccount({stage(Stat().latestStageCleared)}));
  if (const auto* own = OwnRow(rows)) board->SetSelf(EntryOf(*own, {stage(own->latestStageCleared)}));
}

void WildExploreLeaderboardController::LoadLeaderboard(const std::vector<Ref<WildExploreLeaderboardNodeObj>>& rows) {
  const auto points = [](const auto& row) { return EntryOf(row, {FormatCount(row.explorePoints)}); };
  // Off the board the player still has the points the account counts, not none.
  board->LoadLeaderboard(EntriesOf(rows, points), FromAccount({FormatCount(Stat().explorePoints)}));
  if (const auto* own = OwnRow(rows)) board->SetSelf(points(*own));
}

void HunterLeaderboardController::LoadLeaderboard(const std::vector<Ref<HunterLeaderboardNodeObj>>& rows) {
  std::vector<Ref<HunterLeaderboardNodeObj>> top;
  for (const auto& row : rows) {
    if (row && row->rank >= 1 && row->rank <= TopListSize) top.push_back(row);
  }
  const auto points = [](const auto& row) { return EntryOf(row, {FormatCount(row.hunterPoints)}); };
  const BoardEntry fromAccount = FromAccount({FormatCount(Stat().hunterPoints)});
  board->LoadLeaderboard(EntriesOf(top, points), fromAccount);
  const auto* own = OwnRow(rows);
  const BoardEntry self = own ? points(*own) : fromAccount;
  board->SetSelf(self);
  ShowHunterIcon(*board->selfNode, self.profileIconId);
  for (std::size_t index = 0; index < board->spawnedNodes.size() && index < top.size(); ++index) {
    if (const Handle<BoardRow>& row = board->spawnedNodes[index]) ShowHunterIcon(*row, top[index]->profileIconId);
  }
}

void ValorLeaderboardController::LoadLeaderboard(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) {
  const auto entry = [](const ValorLeaderboardNodeObj& row) {
    return EntryOf(row, {FormatCount(row.valorPoints), FormatReward(row.reward), FormatCount(row.itemQuantity),
                         FormatCount(row.gemReward)});
  };
  board->LoadLeaderboard(EntriesOf(rows, entry), FromAccount({FormatCount(Stat().seasonValor), "0", "0", "0"}));
  const ValorLeaderboardNodeObj* own = OwnRow(rows);
  if (own) board->SetSelf(entry(*own));
  ShowValorRewards(*board->selfNode, own);

  std::vector<const ValorLeaderboardNodeObj*> listed;
  for (const auto& row : rows) {
    if (row) listed.push_back(row.Get());
  }
  for (std::size_t index = 0; index < board->spawnedNodes.size() && index < listed.size(); ++index) {
    if (const Handle<BoardRow>& row = board->spawnedNodes[index]) ShowValorRewards(*row, listed[index]);
  }
  // The first row with a pool says how large it is; without one the label keeps what it said.
  for (const auto* row : listed) {
    if (row->totalReward > 0) {
      board->summaryText->SetText(FormatReward(row->totalReward));
      break;
    }
  }
}

}  // namespace wendle
