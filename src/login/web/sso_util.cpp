#include "login/web/sso_util.h"

#include "base/encoding.h"
#include "base/json.h"

namespace wendle::SSOUtil {

std::string GenerateState(std::string_view uuid, std::string_view redirectUri) {
  return Base64Encode(Json::Object({{"uuid", uuid}, {"redirect", redirectUri}}).Dump());
}

}  // namespace wendle::SSOUtil
