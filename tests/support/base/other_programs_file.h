// A file of another program's, which every user may read, and a link to it in the place of one of the game's own: the
// game must neither read it nor change it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace wendle {

class OtherProgramsFile {
 public:
  // A JSON object with a key that the game's configuration, preferences and secrets would each take for their own.
  static constexpr const char* KEY = "resultKey";
  static constexpr const char* CONTENT = R"({"resultKey":"MDEyMzQ1Njc4OWFiY2RlZg=="})";

  // Lies beside `link`, which is made to lead to it; the link's folders are made too.
  explicit OtherProgramsFile(const std::string& link);

  const std::string& Path() const { return path_; }
  // Still with its content and its mode.
  testing::AssertionResult IsUntouched() const;
  // The link leads to it still, renamed to `link` ".unreadable".
  testing::AssertionResult WasSetAside() const;

 private:
  std::string path_;
  std::string link_;
};

}  // namespace wendle
