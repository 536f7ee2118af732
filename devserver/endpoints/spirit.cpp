#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes SpiritRoutes() { return {}; }

}  // namespace wendle::devserver
