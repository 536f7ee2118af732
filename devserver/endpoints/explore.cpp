#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes ExploreRoutes() { return {}; }

}  // namespace wendle::devserver
