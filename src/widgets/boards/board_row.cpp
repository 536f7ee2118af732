/*
 * Writes one entry into the labels and pictures of a row that was built beforehand. SetNode can
 * run again on the same row, so it also clears or hides what the new entry lacks, except the
 * profile picture.
 */
#include "widgets/boards/board_row.h"

#include <string>

#include "base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"

namespace wendle {
namespace {

constexpr int MEDALLED_RANKS = 3;

std::string RankText(int rank) { return rank > 0 ? FormatCount(rank) : "?"; }

}  // namespace

void BoardRow::SetNode(const BoardEntry& entry) {
  id_ = entry.id;
  rankText->SetText(RankText(entry.rank));
  const bool medalled = entry.rank > 0 && entry.rank <= MEDALLED_RANKS;
  medalImage->GetNode().SetActive(medalled);
  // Rank 2 shows "Icons/Medal2"; rank 4 hides the medal and leaves its path alone.
  if (medalled) medalImage->SetPath("Icons/Medal" + std::to_string(entry.rank));
  // Names are the players' own words, never markup.
  nicknameText->SetLiteralText(entry.nickname);
  if (!entry.profileIconId.empty()) {
    const std::string sprite = ResourceHelper::LoadProfileIconSprite(entry.profileIconId);
    if (!sprite.empty()) profileIconImage->SetPath(sprite);
  }
  // Runs over the labels, not the values: with two columns and one value the second label is
  // blanked, and surplus values are ignored.
  for (std::size_t column = 0; column < valueTexts.size(); ++column) {
    valueTexts[column]->SetText(column < entry.values.size() ? entry.values[column] : "");
  }
}

}  // namespace wendle
