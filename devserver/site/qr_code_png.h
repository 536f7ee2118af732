// Draws a text as a QR code.
#pragma once

#include <string>

namespace wendle::devserver {

// The bytes of a PNG file, black on white.
std::string QrCodePng(const std::string& text);

}  // namespace wendle::devserver
