#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes ProgressRoutes() { return {}; }

}  // namespace wendle::devserver
