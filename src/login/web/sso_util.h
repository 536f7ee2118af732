// Makes the state value that ties the answer of a web sign-in to the attempt that asked for it.
#pragma once

#include <string>
#include <string_view>

namespace wendle::SSOUtil {

std::string GenerateState(std::string_view uuid, std::string_view redirectUri);

}  // namespace wendle::SSOUtil
