// What the lobby leaves for the battle scene and gets back from it, and the selections that its screens pass on.
// Each value stays until the next one overwrites it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_wallet.h"
#include "data/records/battle/battle_session.h"
#include "data/records/battle/mode_base.h"
#include "data/records/creature/part.h"
#include "data/records/creature/zibo.h"
#include "data/records/dojo/gym.h"
#include "data/records/enums/battle_enums.h"
#include "data/records/raid/boss_raid.h"
#include "data/records/team/competition.h"
#include "data/records/team/team_setup.h"

namespace wendle {

// Static accessors over one shared instance. A plain setter changes its own field and nothing
// else, so switching the battle type leaves the session, profiles and modes of an earlier battle
// in place; a reader must know which battle type a value belongs to. Queueing and consuming a raid
// return check Exists() first, while the other methods go straight to Instance().
class BattleContext : public Service<BattleContext> {
 public:
  static BattleType GetBattleType() { return Instance().battleType; }
  // The six setters write the same field, so one choice replaces another, and at most one of the
  // tests below is true.
  static void SetWildHunt() { Instance().battleType = BattleType::WildHunt; }
  static void SetBossRaid() { Instance().battleType = BattleType::BossRaid; }
  static void SetArena() { Instance().battleType = BattleType::Arena; }
  static void SetDojo() { Instance().battleType = BattleType::ChallengeDojo; }
  static void SetSparDojo() { Instance().battleType = BattleType::SparDojo; }
  static void SetSparArena() { Instance().battleType = BattleType::SparArena; }
  static bool IsWildHunt() { return GetBattleType() == BattleType::WildHunt; }
  static bool IsBossRaid() { return GetBattleType() == BattleType::BossRaid; }
  static bool IsArena() { return GetBattleType() == BattleType::Arena; }
  // False for a spar: after SetSparDojo only IsSparDojo holds, so code that serves both kinds of
  // dojo battle has to ask both.
  static bool IsDojo() { return GetBattleType() == BattleType::ChallengeDojo; }
  static bool IsSparDojo() { return GetBattleType() == BattleType::SparDojo; }
  static bool IsSparArena() { return GetBattleType() == BattleType::SparArena; }

  // Hands out a reference to the held record, so edits made through it are seen by later readers.
  static Ref<BattleSessionObj> GetBattleSession() { return Instance().battleSession_; }
  static void SetBattleSession(Ref<BattleSessionObj> session) { Instance().battleSession_ = std::move(session); }
  static Ref<const ZiboStage> GetZiboStage() { return Instance().ziboStage_; }
  static void SetZiboStage(Ref<const ZiboStage> stage) { Instance().ziboStage_ = std::move(stage); }
  static Ref<BossRaidData> GetBossRaidContext() { return Instance().bossRaidContext_; }
  static void SetBossRaidContext(Ref<BossRaidData> context) { Instance().bossRaidContext_ = std::move(context); }
  // Returns a copy of the list: changing it has no effect here until it is passed to SetModes.
  static std::vector<ModeBaseObj> GetModes() { return Instance().modes_; }
  static void SetModes(std::vector<ModeBaseObj> modes) { Instance().modes_ = std::move(modes); }
  static Ref<ArenaProfileObj> GetOffArenaProfile() { return Instance().offArenaProfile_; }
  static void SetOffArenaProfile(Ref<ArenaProfileObj> profile) { Instance().offArenaProfile_ = std::move(profile); }
  static Ref<ArenaProfileObj> GetDefArenaProfile() { return Instance().defArenaProfile_; }
  static void SetDefArenaProfile(Ref<ArenaProfileObj> profile) { Instance().defArenaProfile_ = std::move(profile); }
  static std::string GetSoloZiboId() { return Instance().soloZiboId_; }
  static void SetSoloZiboId(std::string soloZiboId) { Instance().soloZiboId_ = std::move(soloZiboId); }
  static Ref<TeamSetupObj> GetDojoOffTeam() { return Instance().dojoOffTeam_; }
  static void SetDojoOffTeam(Ref<TeamSetupObj> team) { Instance().dojoOffTeam_ = std::move(team); }
  // Looked up from the current team at each call and not stored, so SetDojoOffTeam has to come
  // first.
  static std::vector<Ref<Zibo>> GetDojoOffTeamZibos();

  // The raid that the lobby reopens after a battle: once, and only for the account that fought it. Empty for none.
  static void QueueBossRaidLobbyReturn(std::string raidId);
  static std::string ConsumeBossRaidLobbyReturn();
  // A start from a battle's result that the server made without the battle reaching the client: the lobby that the
  // player is taken to says so, once.
  static void QueueUnopenedStartNotice() { Instance().unopenedStartNotice_ = true; }
  // Reads and clears in one step: after a queued notice the first call returns true and the next
  // false. Queueing twice before a read still gives one notice.
  static bool ConsumeUnopenedStartNotice() { return std::exchange(Instance().unopenedStartNotice_, false); }

  static Ref<Zibo> GetTrainingZibo() { return Instance().trainingZiboRef_; }
  static void SetTrainingZibo(Ref<Zibo> zibo) { Instance().trainingZiboRef_ = std::move(zibo); }
  static Ref<Part> GetTrainingPart() { return Instance().trainingPartRef_; }
  static void SetTrainingPart(Ref<Part> part) { Instance().trainingPartRef_ = std::move(part); }
  static Ref<GymObj> GetTrainingGym() { return Instance().trainingGymRef_; }
  static void SetTrainingGym(Ref<GymObj> gym) { Instance().trainingGymRef_ = std::move(gym); }
  // The offer is const, so a screen can read the record but not change it through this reference.
  static Ref<const OfferBaseObj> GetPurchaseOffer() { return Instance().purchaseOfferRef_; }
  static void SetPurchaseOffer(Ref<const OfferBaseObj> offer) { Instance().purchaseOfferRef_ = std::move(offer); }

  // Wild hunt is the type before a setter has run, so IsWildHunt is also true when no battle has
  // been chosen yet.
  BattleType battleType = BattleType::WildHunt;
  // Belongs to the harness in which computer players fight each other.
  Ref<CompetitionObj> competition;

 private:
  Ref<BattleSessionObj> battleSession_;
  Ref<const ZiboStage> ziboStage_;
  Ref<BossRaidData> bossRaidContext_;
  std::vector<ModeBaseObj> modes_;
  Ref<ArenaProfileObj> offArenaProfile_;
  Ref<ArenaProfileObj> defArenaProfile_;
  std::string soloZiboId_;
  Ref<TeamSetupObj> dojoOffTeam_;
  // Set and cleared together with the account id below; without that id, the lobby could not tell
  // whose raid this was.
  std::string pendingBossRaidReturnId_;
  // The wallet id at the time of queueing, compared with the current wallet's id when the return
  // is consumed.
  std::string pendingBossRaidReturnAccountId_;
  bool unopenedStartNotice_ = false;
  Ref<Zibo> trainingZiboRef_;
  Ref<Part> trainingPartRef_;
  Ref<GymObj> trainingGymRef_;
  Ref<const OfferBaseObj> purchaseOfferRef_;
};

}  // namespace wendle
