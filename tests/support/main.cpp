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

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentPerTest);
  return RUN_ALL_TESTS();
}
