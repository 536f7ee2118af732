/*
 * Runs an Xvfb server for the lifetime of the object and reads its screen straight from the file
 * in which the server keeps the pixels. The server's first line of output gives the display
 * number, which goes into `DISPLAY` for programs started later.
 */
#include "support/platform/virtual_display.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <stdexcept>

#include "base/format.h"
#include "platform/linux/descriptor.h"

namespace wendle {

VirtualDisplay::VirtualDisplay(PixelSize size) : size_(size) {
  const std::string screen = Format("{0}x{1}x24", size.width, size.height);
  // With `-displayfd 1` the server prints its number once it accepts clients, so reading that line
  // also waits until it is ready.
  const auto [server, number] = StartAndReadLine(children_, {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp",
                                                             "-fbdir", folder_.Path(), "-screen", "0", screen});
  server_ = server;
  display_.emplace("DISPLAY", (":" + number).c_str());

  const Descriptor file(open((folder_ / "Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC));
  // If the file can't be opened, the length is useless too and `mmap` fails, so the one check
  // below covers all three calls. The mapping outlasts the descriptor.
  const auto length = static_cast<std::size_t>(lseek(file.Number(), 0, SEEK_END));
  const void* memory = mmap(nullptr, length, PROT_READ, MAP_SHARED, file.Number(), 0);
  if (memory == MAP_FAILED) throw std::runtime_error("The virtual display did not start.");
  memory_ = {static_cast<const char*>(memory), length};
}

VirtualDisplay::~VirtualDisplay() {
  munmap(const_cast<char*>(memory_.data()), memory_.size());
  children_.Stop(server_);
  // Reaps the server before the members, its folder among them, are destroyed.
  waitpid(server_, nullptr, 0);
}

// The pixels are the last thing in the display's file.
std::span<const std::uint32_t> VirtualDisplay::Row(int y) const {
  const auto* end = reinterpret_cast<const std::uint32_t*>(memory_.data() + memory_.size());
  // Counting back from the end skips whatever precedes the pixels. At 1280 by 800, row 799 starts
  // 1280 pixels before the end and row 0 starts 1024000 before it. `y` must lie within the height.
  return {end - (size_.height - y) * size_.width, static_cast<std::size_t>(size_.width)};
}

std::pair<pid_t, std::string> StartAndReadLine(ChildProcesses& children, std::vector<std::string> command) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe.");
  const Descriptor answer(ends[0]);
  Descriptor output(ends[1]);
  const pid_t child = children.Start(std::move(command), &output).value();
  // The parent's writing end must be closed, or the read below would never see the end of a
  // program that exits without printing a line.
  output = {};

  std::string line;
  for (char letter = 0; read(answer.Number(), &letter, 1) == 1 && letter != '\n';) line += letter;
  return {child, line};
}

}  // namespace wendle
