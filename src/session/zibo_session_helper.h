// The session cache: the signed-in account and whatever one screen hands to another during a run.
#pragma once

#include "base/ref.h"
#include "base/service.h"
#include "data/records/account/account_wallet.h"
#include "platform/preferences.h"
#include "platform/protected_storage.h"
#include "session/account/account_cache.h"
#include "session/account/account_patches.h"
#include "session/account/client_settings.h"
#include "session/account/sign_in_state.h"
#include "session/items/equipment_cache.h"
#include "session/items/item_cache.h"
#include "session/local/local_preferences.h"
#include "session/local/session_stores.h"
#include "session/modes/battle_context.h"
#include "session/modes/owned_dojos.h"
#include "session/teams/creature_cache.h"
#include "session/teams/team_cache.h"
#include "session/teams/team_draft.h"
#include "session/teams/team_equipment.h"

namespace wendle {

// Each base keeps one topic and documents its own operations; callers reach all of them through this one name.
// Lists are handed out as copies that share their records, so a rebuild never pulls a list from under a screen.
class ZiboSessionHelper : public Service<ZiboSessionHelper>,
                          public SessionStores,
                          public SignInState,
                          public ClientSettings,
                          public LocalPreferences,
                          public AccountCache,
                          public AccountPatches,
                          public ItemCache,
                          public EquipmentCache,
                          public TeamEquipment,
                          public CreatureCache,
                          public TeamCache,
                          public TeamDraft,
                          public BattleContext,
                          public OwnedDojos {
 public:
  using Service<ZiboSessionHelper>::Instance;

  ZiboSessionHelper(Preferences& preferences, ProtectedStorage& secrets) : SessionStores(preferences, secrets) {}

  // Takes over a fully loaded account, in the order that the checks of its teams need.
  static void SetFullAccount(const Ref<AccountWalletObj>& accountWallet);
};

}  // namespace wendle
