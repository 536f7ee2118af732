// The families of endpoints and pages. A new family is a file in this folder and a line here and in AllRoutes.
#pragma once

#include "devserver/core/call.h"

namespace wendle::devserver {

Routes ContentRoutes();
Routes SignInRoutes();
Routes AccountRoutes();
Routes MailRoutes();
Routes GiftRoutes();
Routes TeamRoutes();
Routes CreatureRoutes();
Routes TrainingRoutes();
Routes StoryRoutes();
Routes ArenaRoutes();
Routes DojoRoutes();
Routes RaidRoutes();
Routes BoardRoutes();
Routes LabRoutes();
Routes ForgeRoutes();
Routes SpiritRoutes();
Routes ExploreRoutes();
Routes ProgressRoutes();
Routes MarketRoutes();
Routes SignInPageRoutes();
Routes StorePageRoutes();

Routes AllRoutes();

}  // namespace wendle::devserver
