#include "devserver/endpoints/routes.h"

namespace wendle::devserver {

Routes LabRoutes() { return {}; }

}  // namespace wendle::devserver
