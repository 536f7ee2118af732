#include "platform/linux/loaded_library.h"

#include <dlfcn.h>

#include "base/format.h"
#include "base/log.h"
#include "platform/driver_leaks.h"

namespace wendle {

LoadedLibrary::LoadedLibrary(std::string file, std::string purpose)
    : file_(std::move(file)), purpose_(std::move(purpose)) {}

// The library stays mapped: what it started (threads, handlers at exit) may outlive this object.
LoadedLibrary::~LoadedLibrary() {
  if (preparing_.joinable()) preparing_.join();
}

void LoadedLibrary::Prepare() {
  if (tried_ || preparing_.joinable()) return;
  // The loader counts the openings: this one keeps the library mapped, and the next one only finds it.
  preparing_ = std::thread([this, file = file_] {
    const IgnoreDriverLeaks ignoreDriverLeaks;  // It covers this thread only.
    dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    prepared_ = true;
  });
}

bool LoadedLibrary::Available() {
  if (tried_) return handle_ != nullptr;
  tried_ = true;
  if (preparing_.joinable()) preparing_.join();
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) {
    Log::Info(Format("Loaded {0} for {1}.", file_, purpose_));
  } else {
    const char* reason = dlerror();
    Log::Warning(Format("No {0} ({1}): {2} is not available.", file_, reason ? reason : "not found", purpose_));
  }
  return handle_ != nullptr;
}

void* LoadedLibrary::FindAddress(const char* name) {
  if (!Available()) return nullptr;
  void* address = dlsym(handle_, name);
  if (!address) Log::Warning(Format("{0} has no {1}: {2} is not available.", file_, name, purpose_));
  return address;
}

}  // namespace wendle
