// The result codes with which a sign-in is refused.
#pragma once

namespace wendle::SignInCode {

inline constexpr const char* NOT_RECOGNIZED = "2";
inline constexpr const char* NO_WALLET = "3";
// Never the server's: the game's own, when no program on this computer could show a page that the sign-in needs.
inline constexpr const char* PAGE_NOT_SHOWN = "page-not-shown";

}  // namespace wendle::SignInCode
