// The result codes with which a sign-in is refused.
#pragma once

namespace wendle::SignInCode {

inline constexpr const char* NOT_RECOGNIZED = "2";
inline constexpr const char* NO_WALLET = "3";

}  // namespace wendle::SignInCode
