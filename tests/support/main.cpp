// The entry point of every test program: each test runs inside a fresh TestEnvironment.
#include <gmock/gmock.h>

#include <optional>

#include "support/base/test_environment.h"

namespace {

class EnvironmentPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { environment_.emplace(); }

  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& complaint : environment_->Complaints()) ADD_FAILURE() << complaint;
    environment_.reset();
  }

  std::optional<wendle::TestEnvironment> environment_;
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The leak checker's record of each thread's dynamic thread-local blocks, which it keeps by watching every look-up of
// one, now and then holds a block of nonsense on this system, and its tracer crashes on it as the program exits, after
// the tests have passed. The blocks are left unwatched; the static thread-local storage is still searched.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentPerTest);
  return RUN_ALL_TESTS();
}
