/*
 * Runs the spirit temple panel: it steps through the roster, previews what one more spirit grade
 * adds, and sends the refine request. A change of selection goes through RefreshSpiritTemplePanel,
 * which redraws the stand, the costs and the preview from selectedZibo_. RefineSpirit patches the
 * session cache when the reply comes and leaves the redraw to the lobby. Since a rebuild of the
 * roster starts at the first creature, refiningZibo_ carries the choice across it.
 * PrepareBusyLooks must run before the first refresh, because the button's look is set through
 * rebornBusy_.
 */
#include "screens/forge/temple/spirit_temple_controller.h"

#include "base/format.h"
#include "battle/rules/state/zibo_state.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr float BUSY_ALPHA = 0.6f;
constexpr float OFF_ALPHA = 0.8f;

int HeldStones() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::SpiritStone); }
int HeldShards() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().shardAmount; }

struct Stats {
  int health = 0, speed = 0, skill = 0, morale = 0;
};

// The creature's own numbers at its level and grade, from a copy, so that the cached creature is left alone.
Stats StatsOf(const Zibo& zibo, int spiritGrade) {
  ZiboState state;
  state.zibo = zibo.Clone();
  // The grade is overridden before CalculateStats, so one creature can be measured at its present
  // grade and at the next with all else equal.
  state.zibo->spiritGrade = spiritGrade;
  state.CalculateStats();
  return {state.finalHealth, state.finalSpeed, state.finalSkill, state.finalMorale};
}

}  // namespace

void SpiritTempleController::PrepareBusyLooks() {
  rebornBusy_ = LobbyBusyButtonUtility::Prepare(rebornButton, "...");
  rebornBusy_->busyAlpha = BUSY_ALPHA;
}

void SpiritTempleController::InitiateSpiritTemple() {
  ziboList_ = StationRoster();
  selectedZiboIndex_ = 0;
  // The creature is matched by id, because the new roster may hold other records for the same
  // creature. If the id is gone, the selection stays at index 0. Clearing refiningZibo_ afterwards
  // lets it steer one rebuild and no more.
  if (refiningZibo_) {
    for (std::size_t index = 0; index < ziboList_.size(); ++index) {
      if (ziboList_[index] && ziboList_[index]->id == refiningZibo_->id) selectedZiboIndex_ = static_cast<int>(index);
    }
    refiningZibo_ = nullptr;
  }
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshSpiritTemplePanel();
}

void SpiritTempleController::Refresh() {
  // A creature already sent to be refined wins over the one now on the stand. Otherwise the
  // present selection is remembered here, or InitiateSpiritTemple would jump back to the first
  // creature.
  if (!refiningZibo_) refiningZibo_ = selectedZibo_;
  InitiateSpiritTemple();
}

void SpiritTempleController::DisplaySpiritTemple() {
  PlayClick();
  // Comes before the panel is shown, so that changes marked while it was closed, such as the Forge
  // mark that RefineSpirit leaves, are drawn by the time it appears.
  lobby->RefreshIfDirty(Scope::Forge);
  LobbyUiTransitionUtility::Show(spiritTemplePanel);
}

void SpiritTempleController::InitiateAndDisplaySpiritTemple() {
  InitiateSpiritTemple();
  DisplaySpiritTemple();
}

void SpiritTempleController::RefreshSpiritTemplePanel() {
  stand.Show(selectedZibo_);
  RefreshRefineView();
}

void SpiritTempleController::CloseSpiritTemple() {
  PlayClick();
  HideSpiritTemple();
}

void SpiritTempleController::HideSpiritTemple() { LobbyUiTransitionUtility::Hide(spiritTemplePanel); }

void SpiritTempleController::PrevZibo() {
  PlayClick();
  selectedZiboIndex_ = PrevCyclicIndex(selectedZiboIndex_, static_cast<int>(ziboList_.size()));
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshSpiritTemplePanel();
}

void SpiritTempleController::NextZibo() {
  PlayClick();
  selectedZiboIndex_ = NextCyclicIndex(selectedZiboIndex_, static_cast<int>(ziboList_.size()));
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshSpiritTemplePanel();
}

void SpiritTempleController::DisplayZiboDetail() {
  if (selectedZibo_) lobby->hooks.openZiboDetail(selectedZibo_->id);
}

void SpiritTempleController::RefreshRefineView() {
  if (!selectedZibo_) {
    spiritStoneText->SetText(FormatCount(HeldStones()));
    shardText->SetText(FormatCount(HeldShards()));
    statPanel->SetActive(false);
    return SetRebornLook("REBORN", false);
  }
  const Zibo& zibo = *selectedZibo_;
  // A negative grade is priced as grade 0; RefineSpirit does the same, so the price shown is the
  // price taken off.
  const int grade = std::max(zibo.spiritGrade, 0);
  const int stones = HeldStones();
  const int shards = HeldShards();
  // Tested before the prices are asked for, since there is no next grade to price. The texts then
  // show the amounts held, without a needed amount.
  if (grade >= ZiboDatabaseHelper::GetMaxSpiritGrade()) {
    spiritStoneText->SetText(FormatCount(stones));
    shardText->SetText(FormatCount(shards));
    SetRebornLook("MAXED", false);
    return ShowPreview(zibo, true);
  }
  const int stonesNeeded = ZiboDatabaseHelper::GetSpiritStoneRequired(grade, zibo.tier);
  const int shardsNeeded = ZiboDatabaseHelper::GetSpiritShardRequired(grade);
  spiritStoneText->SetText(FormatCountOf(stones, stonesNeeded));
  shardText->SetText(FormatCountOf(shards, shardsNeeded));
  // Level comes before stock: a creature below the top level sees that reason even when the stones
  // or shards are short too. The 50 in the label is written out while the test asks GetMaxLevel,
  // so the two have to change together.
  if (zibo.level < ZiboDatabaseHelper::GetMaxLevel()) {
    SetRebornLook("Lv 50 Required", false);
  } else {
    // Both prices must be covered: 12 stones held of 10 needed with 500 shards of 800 leaves the
    // button off.
    SetRebornLook("REBORN", stones >= stonesNeeded && shards >= shardsNeeded);
  }
  ShowPreview(zibo, false);
}

// The grade line shows the new grade itself, while the other lines show what is added: health of
// 1200 now and 1350 at the next grade gives 150. Both sides are computed at the creature's present
// level, so the difference is the grade's alone and leaves out the return to level 1.
void SpiritTempleController::ShowPreview(const Zibo& zibo, bool maxed) {
  const int grade = zibo.spiritGrade;
  const Stats from = StatsOf(zibo, grade);
  const int morphs = ZiboDatabaseHelper::GetMorphPartCount(grade, zibo.tier);
  statLines[SpiritGrade].from->SetText(FormatNumber(grade));
  statLines[Health].from->SetText(FormatCount(from.health));
  statLines[Speed].from->SetText(FormatCount(from.speed));
  statLines[Skill].from->SetText(FormatCount(from.skill));
  statLines[Morale].from->SetText(FormatCount(from.morale));
  statLines[MorphCount].from->SetText(FormatCount(morphs));
  if (maxed) {
    statLines[SpiritGrade].to->SetText(FormatNumber(grade));
    for (const Stat stat : {Health, Speed, Skill, Morale, MorphCount}) ShowDifference(stat, 0);
  } else {
    const Stats to = StatsOf(zibo, grade + 1);
    statLines[SpiritGrade].to->SetText(FormatNumber(grade + 1));
    ShowDifference(Health, to.health - from.health);
    ShowDifference(Speed, to.speed - from.speed);
    ShowDifference(Skill, to.skill - from.skill);
    ShowDifference(Morale, to.morale - from.morale);
    ShowDifference(MorphCount, ZiboDatabaseHelper::GetMorphPartCount(grade + 1, zibo.tier) - morphs);
  }
  statPanel->SetActive(true);
}

void SpiritTempleController::ShowDifference(Stat stat, int difference) {
  Label& label = *statLines[stat].to;
  // A gain gets a plus sign and the positive colour. Zero, which a maxed creature has on all these
  // lines, and a loss are formatted as they are in the normal colour.
  label.SetText(difference > 0 ? "+" + FormatCount(difference) : FormatCount(difference));
  label.SetColor(difference > 0 ? positiveColor : normalColor);
}

void SpiritTempleController::SetRebornLook(std::string_view label, bool interactable) {
  LobbyBusyButtonUtility::SetButtonLook(rebornBusy_, interactable, OFF_ALPHA, std::string(label));
}

void SpiritTempleController::RefineSpirit() {
  // A Ref of its own keeps this creature for the steps below, even if PrevZibo or NextZibo moves
  // selectedZibo_ on while the request is out.
  const Ref<Zibo> zibo = selectedZibo_;
  if (!zibo) return;
  // What the request is for, as it stood when it was sent: the reply patches the cache with these.
  const int grade = std::max(zibo->spiritGrade, 0);
  const int stones = ZiboDatabaseHelper::GetSpiritStoneRequired(grade, zibo->tier);
  const int shards = ZiboDatabaseHelper::GetSpiritShardRequired(grade);
  const int mastery = zibo->mastery;
  const std::string ziboId = zibo->id;
  const GenericZiboRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .ziboId = ziboId}};
  Node* effect = stand.effect;

  ServerAction(*lobby, this, SpiritTempleRequestKey, &APIHelper::refineSpiritResponse)
      .Touches(Scope::Header | Scope::Items | Scope::Forge | Scope::Team)
      .WithoutClick()
      .Busy(rebornBusy_)
      .Call([this, effect, zibo, request](const Callback& done) {
        effect->SetActive(true);
        // Set as the request goes out, so that the next InitiateSpiritTemple comes back to this
        // creature, whatever was selected meanwhile.
        refiningZibo_ = zibo;
        APIHelper::RefineSpirit(request, done);
      })
      .Show([effect] { effect->SetActive(false); })
      .Then([stones, shards, ziboId, mastery, grade] {
        ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritStone, stones);
        // The amount here is a signed change, so spending is negative, while the stone call above
        // takes the positive number to remove.
        ZiboSessionHelper::UpdateShardAmount(-shards);
        ZiboSessionHelper::UpdateZiboInList(MakeRef<ZiboExtDataObj>(
            ZiboExtDataObj{.ziboId = ziboId, .level = 1, .exp = 0, .mastery = mastery, .spiritGrade = grade + 1}));
      })
      // The grade that the cache holds now, which a reload after a lost reply brings too.
      .Success([this, ziboId] {
        // Looked up again by id, because the popup is to show the cached record rather than the
        // one captured before the request. If the cache no longer has the creature, no popup
        // opens.
        const Ref<Zibo> refined = ZiboSessionHelper::GetZiboById(ziboId);
        if (!refined) return;
        ObtainedController& popup = *lobby->obtainedController;
        popup.ResetObtainedList();
        popup.SetTitle("SPIRIT UPGRADED");
        popup.SetZiboLevelObtained(refined, "Spirit Grade " + FormatNumber(refined->spiritGrade));
        popup.DisplayObtainedPanel();
      })
      .CloseKey()
      .Show([this] {
        // The header and items are redrawn at once. The forge screens are marked dirty instead,
        // the mark that DisplaySpiritTemple acts on through RefreshIfDirty.
        lobby->RefreshZiboData();
        lobby->RefreshUi(Scope::Header | Scope::Items);
        lobby->MarkDirty(Scope::Forge);
      })
      .OnFailure([effect] { effect->SetActive(false); })
      .Run();
}

}  // namespace wendle
