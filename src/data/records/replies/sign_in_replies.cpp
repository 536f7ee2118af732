#include "data/records/replies/sign_in_replies.h"

#include "base/text.h"

namespace wendle {

bool SessionCheckResponseObj::IsActive() const { return EqualsIgnoreCase(authState, "ACTIVE") || IsSuccess(); }

bool SessionCheckResponseObj::RequiresReauth() const { return EqualsIgnoreCase(authState, "REAUTH_REQUIRED"); }

bool SessionCheckResponseObj::RequiresLogin() const {
  return EqualsIgnoreCase(authState, "LOGIN_REQUIRED") || EqualsIgnoreCase(authState, "EXPIRED");
}

}  // namespace wendle
