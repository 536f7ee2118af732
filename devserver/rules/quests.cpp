/*
 * Decides which quests an account may claim and pays them into the caller's Grant. Ordinary quests
 * and season tracks keep a single number for each kind, the last sequence claimed, so they are
 * claimed strictly one after another; Gem Quests keep a list of claimed ids instead. DueQuests and
 * DueSeasonSteps only look, while ClaimQuest and ClaimGemQuest check again before they pay.
 * GemQuestStatus must have run once for an account before its Gem Quests can be claimed, because
 * it sets the day of enrolment.
 */
#include "devserver/rules/quests.h"

#include <algorithm>

#include "base/lists.h"
#include "data/records/enums/quest_enums.h"
#include "data/rules/quest_calendar.h"
#include "data/rules/quest_helper.h"
#include "devserver/core/refusal.h"

namespace wendle::devserver {
namespace {

constexpr auto LOGIN_STREAK = "DailyLoginStreak";
constexpr auto FREE_TRACK = "SeasonLevel";
constexpr auto PREMIUM_TRACK = "PremiumSeasonLevel";

std::vector<Ref<const QuestBaseObj>> QuestsOfKind(const Realm& realm, std::string_view kind) {
  auto quests = Filtered(realm.world.quests, [&](const auto& quest) { return quest->type == kind; });
  // Callers rely on ascending sequence. The sort works on the filtered list, and the world's own
  // order stays as it is.
  std::ranges::stable_sort(quests, {}, &QuestBaseObj::sequence);
  return quests;
}

int Claimed(const Account& account, std::string_view kind) {
  return account.AccountQuestClaim->GetSequenceClaimByType(kind);
}

int Progress(const Account& account, std::string_view kind) {
  return QuestHelper::GetCurrentProgress(kind, account.AccountStat.Get());
}

QuestCalendar Today(const Realm& realm) { return QuestCalendar::At(realm.Now()); }

// In the order of each kind's first quest.
std::vector<std::string> Kinds(const Realm& realm) {
  std::vector<std::string> kinds;
  for (const auto& quest : realm.world.quests) {
    if (std::ranges::find(kinds, quest->type) == kinds.end()) kinds.push_back(quest->type);
  }
  return kinds;
}

// Hands over every reward field, filled or not, and leaves empty ones to the Grant.
void Pay(const QuestBaseObj& quest, Grant& grant) {
  grant.Shards(quest.rewardShard);
  grant.Gems(quest.rewardGem);
  grant.SeasonPoints(quest.rewardSeasonPoint);
  grant.Valor(quest.rewardValor);
  grant.ProfileIcon(quest.rewardProfileIconId);
  grant.ItemNamed(quest.rewardItemName, quest.rewardItemQuantity);
}

int UnlockedDay(const Realm& realm, const Account& account) {
  // The day of enrolment is day 1: enrolled on day 100, an account has day 3 unlocked on day 102.
  // Without an enrolment the result means nothing, so callers enrol or check first.
  return static_cast<int>(realm.Today() - account.gemQuestsEnrolled) + 1;
}

bool IsOpen(const Realm& realm, const ProgressionCampaignQuestObj& quest) {
  // The start moment is open and the end moment is already closed. A date of zero or less sets no
  // bound.
  return (quest.startDate <= 0 || realm.Now() >= quest.startDate) &&
         (quest.endDate <= 0 || realm.Now() < quest.endDate);
}

bool IsClaimed(const Account& account, const std::string& questId) {
  return std::ranges::find(account.gemQuestsClaimed, questId) != account.gemQuestsClaimed.end();
}

}  // namespace

void ClaimQuest(const Realm& realm, Account& account, const QuestBaseObj& quest, Grant& grant) {
  // Comes first, so that a kind outside the enum is refused before its claims and progress are
  // looked up by name.
  Require(TryParseEnum<QuestBaseType>(quest.type).has_value(), "That quest cannot be claimed.");
  // With 4 claimed only sequence 5 passes. This refuses both a second claim and a skipped step.
  Require(quest.sequence == Claimed(account, quest.type) + 1, "That quest has been claimed, or its turn has not come.");
  Require(Today(realm).Fits(quest), "That quest is not today's.");
  Require(Progress(account, quest.type) >= quest.required, "That quest is not finished yet.");
  Pay(quest, grant);
  // Moves the kind on by one, which is what makes the same quest fail the sequence check next
  // time.
  account.AccountQuestClaim->IncreaseSequenceClaimByType(quest.type);
}

std::vector<Ref<const QuestBaseObj>> DueQuests(const Realm& realm, const Account& account) {
  std::vector<Ref<const QuestBaseObj>> due;
  const QuestCalendar today = Today(realm);
  for (const std::string& kind : Kinds(realm)) {
    if (kind == LOGIN_STREAK || kind == FREE_TRACK || kind == PREMIUM_TRACK) continue;
    if (!TryParseEnum<QuestBaseType>(kind)) continue;
    // The calendar picks at most one quest of the kind from the sorted list and the number
    // claimed, so a kind adds one entry or none.
    const auto quest = today.Current(QuestsOfKind(realm, kind), Claimed(account, kind));
    if (quest && Progress(account, kind) >= quest->required) due.push_back(quest);
  }
  return due;
}

std::vector<Ref<const QuestBaseObj>> DueSeasonSteps(const Realm& realm, const Account& account) {
  std::vector<Ref<const QuestBaseObj>> due;
  for (const char* track : {FREE_TRACK, PREMIUM_TRACK}) {
    const int claimed = Claimed(account, track);
    const int progress = Progress(account, track);
    // Unlike DueQuests, this can return several steps of one track. With 2 claimed, a progress of
    // 50 and steps that need 10, 20, 30, 40 and 60, it gives the third and fourth. They come in
    // ascending order, the only one in which ClaimQuest accepts them.
    for (const auto& step : QuestsOfKind(realm, track)) {
      if (step->sequence > claimed && step->required <= progress) due.push_back(step);
    }
  }
  return due;
}

ProgressionQuestStatusData GemQuestStatus(const Realm& realm, Account& account) {
  // Zero stands for not enrolled. The first call changes the account and has to do so before the
  // unlocked day is worked out from it.
  if (account.gemQuestsEnrolled == 0) account.gemQuestsEnrolled = realm.Today();
  const int unlocked = UnlockedDay(realm, account);
  // The enrolment is stored as a day number, so the date sent is the start of that day and not the
  // moment of the first look.
  return {.serverTime = realm.Now(),
          .campaignId = GEM_QUESTS_CAMPAIGN,
          .campaignState = "active",
          .currentDay = unlocked,
          .unlockedDay = unlocked,
          .enrollDate = account.gemQuestsEnrolled * MS_PER_DAY,
          .quests = GemQuestClaims(account),
          .enabled = true,
          .isEnabled = true};
}

void ClaimGemQuest(const Realm& realm, Account& account, const ProgressionCampaignQuestObj& quest, Grant& grant) {
  Require(quest.isEnabled == 1 && IsOpen(realm, quest), "That Gem Quest is closed.");
  Require(!IsClaimed(account, quest.id), "That Gem Quest has been claimed.");
  // The enrolment is checked before UnlockedDay, which would count from day zero without it.
  Require(account.gemQuestsEnrolled > 0 && quest.day <= UnlockedDay(realm, account), "That day has not come yet.");
  Require(QuestHelper::IsEventQuestFulfilled(&quest, account.AccountStat.Get()), "That Gem Quest is not finished yet.");
  for (const auto& earlier : realm.world.gemQuests) {
    // Disabled quests are passed over: they can never be claimed, and would otherwise block the
    // rest of their day. Quests of other days do not matter, so index 3 of day 2 waits only for
    // the lower indexes of day 2.
    if (earlier->day == quest.day && earlier->index < quest.index && earlier->isEnabled == 1) {
      Require(IsClaimed(account, earlier->id), "Claim the earlier Gem Quests of the day first.");
    }
  }
  grant.Bundle(quest.rewardBundle);
  account.gemQuestsClaimed.push_back(quest.id);
}

std::vector<ProgressionQuestClaimStateObj> GemQuestClaims(const Account& account) {
  std::vector<ProgressionQuestClaimStateObj> claims;
  // Lists claimed quests alone; an unclaimed one is absent rather than sent as false.
  for (const std::string& id : account.gemQuestsClaimed) claims.push_back({.campaignQuestId = id, .isClaimed = true});
  return claims;
}

}  // namespace wendle::devserver
