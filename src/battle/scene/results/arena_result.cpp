// The result of an arena battle.
#include "base/format.h"
#include "battle/scene/hud/side.h"
#include "battle/scene/results/end_panels.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The start of a battle moves points too, so the whole change is that of both records.
void AddStanding(Node& row, std::string name, const ArenaProfileObj& profile, const ArenaPointAuditMiniObj& start,
                 const ArenaPointAuditMiniObj& result) {
  // Taking start as 1000 to 990 and result as 990 to 1015, the change is 25 - 10 = +15. The first
  // operand is widened to 64 bits, which carries the rest of the left-to-right sum in 64 bits too.
  const std::int64_t change = std::int64_t{result.toPoint} - result.fromPoint + start.toPoint - start.fromPoint;
  const AccountWalletMiniObj& account = profile.AccountWallet.OrEmpty();

  Node& plate = AddPlate(row, std::move(name), Plate::Row).Flex().AsRow({.spacing = 14, .padding = {18, 8}});
  AddIcon(plate, "Icon", ProfileSprite(account.profileIconId), 84);
  Node& texts = AddColumn(plate, "Texts", {.align = Align::Center}).Flex();
  // The label is made empty and the nickname then set as literal text, as is done for the other
  // names on the result pages.
  AddLabel(texts, "Text_Name", "", Type::NUMBER).SetAlign(Align::Left).SetLiteralText(account.nickname);
  Node& points = AddRow(texts, "Points", {.spacing = 6});
  AddIcon(points, "Icon", "Item/ArenaPoint", 36);
  AddLabel(points, "Text_Points", FormatCount(result.toPoint), Type::BODY);
  // The three parts of the pattern are for positive, negative and zero: 15 gives "+15", -8 gives
  // "-8" and 0 gives "0". No change at all is shown in green, as only a loss turns red.
  AddLabel(plate, "Text_Change", FormatNumber(change, "+0;-0;0"),
           Type::Outlined(44, change < 0 ? Palette::RED : Palette::GREEN));
}

}  // namespace

// The session and both arena profiles are dereferenced unchecked, so they must exist by now. The
// point records may be missing, and go through OrEmpty.
void EndPanels::PrepareEndArena(bool isVictory, const EndArenaResponseData& data) {
  ResultPage& page = MakePage(isVictory ? "ArenaVictoryPopup" : "ArenaDefeatPopup", 1160);
  page.SetOutcome(isVictory);
  page.SetSubtitle("Arena");

  const BattleSessionObj& session = *data.battleSession;
  Node& standings = AddRow(page.Content(), "Standings", {.spacing = 16}).Height(104);
  AddStanding(standings, "Attacker", *ZiboSessionHelper::GetOffArenaProfile(), session.offTeamArenaInit.OrEmpty(),
              data.offTeamArenaResult.OrEmpty());
  AddStanding(standings, "Defender", *ZiboSessionHelper::GetDefArenaProfile(), session.defTeamArenaInit.OrEmpty(),
              data.defTeamArenaResult.OrEmpty());
  AddZxpRow(page.Content(), data.zxpInfo);

  // From here on UpdateAutoRetry and UpdateAutoRetrySlider reach this page, whether the battle was
  // won or lost.
  autoRetry_.emplace(page.Content(), AutoRetryControl::Kind::Arena, commands_);
  AddTextButton(page.Buttons(), "Button_Retry", "Again", Tone::Main, commands_.retryArena, "Icons/Arena");
}

}  // namespace wendle
