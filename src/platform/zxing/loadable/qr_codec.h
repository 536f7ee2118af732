// What the QR module offers the game. The module is built on its own and opened when the game first reads or writes
// a code, so that the title does not wait for the QR library to be mapped.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle::QrModule {

// Where the module lies, beside the programs' own folder.
constexpr const char* FILE = "../lib/wendle/libwendle-qr.so";

// Called with the text of each code found.
using Found = void(void* context, const char* text, std::size_t length);
// Called once with the code's modules, a byte for each, not zero where it is dark.
using Modules = void(void* context, int width, int height, const std::uint8_t* dark);

// Finds up to `maxCodes` QR codes in grey pixels, one byte each.
using Scan = void(const std::uint8_t* grey, int width, int height, std::uint8_t maxCodes, Found* found, void* context);
// Encodes a text at least `side` pixels square; false when it is too long for a code.
using Encode = bool(const char* text, std::size_t length, int side, int margin, Modules* modules, void* context);

constexpr const char* SCAN = "wendle_qr_scan";
constexpr const char* ENCODE = "wendle_qr_encode";

}  // namespace wendle::QrModule
