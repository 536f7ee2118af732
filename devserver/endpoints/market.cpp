#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes MarketRoutes() { return {}; }

}  // namespace wendle::devserver
