// The in-app browser. The game starts it and talks to it over its standard input and output.
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/log.h"
#include "browser/browser_window.h"

// The toolkit frees nothing at exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// The web engine starts processes of its own, which must neither write into the channel nor hold it open.
wendle::Descriptor TakeOver(int stream) {
  wendle::Descriptor taken(fcntl(stream, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  dup2(wendle::Descriptor(open("/dev/null", O_RDWR)).Number(), stream);
  return taken;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(
        "usage: wendle-browser\nThe game's in-app browser, which the game starts and talks to over its standard "
        "input and output.\n",
        stdout);
    return EXIT_SUCCESS;
  }
  wendle::BrowserChannel game(TakeOver(STDIN_FILENO), TakeOver(STDOUT_FILENO));
  if (wendle::RunBrowserWindow(game)) return EXIT_SUCCESS;
  wendle::Log::Warning("The in-app browser found no display.");
  return EXIT_FAILURE;
}
