#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes ForgeRoutes() { return {}; }

}  // namespace wendle::devserver
