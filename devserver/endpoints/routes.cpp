/*
 * Joins the route lists of all the endpoint families named below into one, in the order written; a
 * new family is missing from the result until it is added there.
 */
#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes AllRoutes() {
  Routes all;
  for (const Routes& family :
       {ContentRoutes(),  SignInRoutes(),     AccountRoutes(),  MailRoutes(),   GiftRoutes(),    TeamRoutes(),
        CreatureRoutes(), TrainingRoutes(),   StoryRoutes(),    ArenaRoutes(),  DojoRoutes(),    RaidRoutes(),
        BoardRoutes(),    LabRoutes(),        ForgeRoutes(),    SpiritRoutes(), ExploreRoutes(), ProgressRoutes(),
        MarketRoutes(),   SignInPageRoutes(), StorePageRoutes()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

}  // namespace wendle::devserver
