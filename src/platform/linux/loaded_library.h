// A system library that only some scenes need, opened the first time one of them asks for it so that the title
// does not wait for it and its dependencies to be mapped.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace wendle {

class LoadedLibrary {
 public:
  // `file` is the library's versioned name, `purpose` what the game uses it for, as the log says it.
  LoadedLibrary(std::string file, std::string purpose);
  ~LoadedLibrary();

  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // Maps the library and what it needs on a thread of its own, so that the first call finds it ready rather than
  // stall the frame. It says nothing: the first call still logs what was opened.
  void Prepare();

  // Whether `Available` would answer without waiting for the mapping.
  bool IsPrepared() const { return !preparing_.joinable() || prepared_; }

  // Opens the library on the first call, and says so in the log, or that it is missing. It is tried only once.
  bool Available();

  // The function of that name, or null where the library or the function is missing.
  template <typename Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(FindAddress(name));
  }

 private:
  void* FindAddress(const char* name);

  std::string file_;
  std::string purpose_;
  void* handle_ = nullptr;
  bool tried_ = false;
  std::atomic<bool> prepared_ = false;
  std::thread preparing_;
};

}  // namespace wendle
