#include "app/configuration.h"

#include <gmock/gmock.h>

#include <map>

namespace wendle {
namespace {

ApiSettings Parse(std::string_view file, const std::map<std::string, std::string>& variables = {}) {
  return ParseConfiguration(file, [&](const std::string& name) {
    return variables.contains(name) ? std::optional(variables.at(name)) : std::nullopt;
  });
}

TEST(Configuration, TheEnvironmentOverridesTheFile) {
  EXPECT_EQ(Parse("").host, "");
  const ApiSettings settings = Parse(R"({"host": "play.example:8443", "siteUrl": "https://a.example"})",
                                     {{"WENDLE_SITE_URL", "https://b.example"}});
  EXPECT_EQ(settings.host, "play.example:8443");
  EXPECT_EQ(settings.siteUrl, "https://b.example");
}

TEST(Configuration, ARefusalNamesTheKeyAndNotItsValue) {
  const auto refusal = [](const char* piece) {
    return testing::ThrowsMessage<ConfigurationError>(
        testing::AllOf(testing::HasSubstr(piece), testing::Not(testing::HasSubstr("c2VjcmV0"))));
  };
  const std::pair<const char*, const char*> cases[] = {{R"({"host": "https://play.example"})", "\"host\""},
                                                       {R"({"host": 5})", "\"host\""},
                                                       {R"({"hots": ""})", "\"hots\""},
                                                       {R"({"resultKey": "c2VjcmV0"})", "\"resultKey\""},
                                                       {R"({"storeUrl": "file:///etc"})", "\"storeUrl\""},
                                                       {R"({"walletScheme": "2wallet"})", "\"walletScheme\""},
                                                       {R"({"resultKey": "c2VjcmV0)", "not a JSON object"}};
  for (const auto& c : cases) EXPECT_THAT([&] { Parse(c.first); }, refusal(c.second));
  EXPECT_THAT([] { Parse("", {{"WENDLE_RESULT_KEY", "c2VjcmV0"}}); }, refusal("WENDLE_RESULT_KEY"));
}

}  // namespace
}  // namespace wendle
