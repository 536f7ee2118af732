#include "base/record_json.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/json_limits.h"

namespace wendle {
namespace {

NAMED_ENUM(Mood, Calm, Wild, None = 9);

struct Pet {
  std::string id;
  int level = 1;
  RECORD_FIELDS(id, level)
};

struct Keeper : Pet {
  std::int64_t since = 0;
  float luck = 0;
  bool awake = false;
  Mood mood = Mood::None;
  std::string operator_;
  std::optional<std::string> title;
  Ref<const Pet> favourite;
  std::vector<Ref<Pet>> pets;
  RECORD_FIELDS_AFTER(Pet, since, luck, awake, mood, operator_, title, favourite, pets)
};

struct Numbers {
  std::vector<int> counts;
  std::vector<std::string> names;
  RECORD_FIELDS(counts, names)
};

TEST(RecordJson, ReadsLiteralJson) {
  const auto keeper = ReadRecord<Keeper>(R"({"unknown":[{}],"id":"a","id":77,"level":3.0,"since":9007199254740993,
    "luck":0.1,"awake":true,"mood":1,"operator":">=","title":"","pets":[null,{"id":"p"}]})");
  EXPECT_EQ(keeper->id, "77");
  EXPECT_EQ(keeper->level, 3);
  EXPECT_EQ(keeper->since, 9007199254740993);
  EXPECT_EQ(keeper->luck, 0.1f);
  EXPECT_TRUE(keeper->awake);
  EXPECT_EQ(keeper->mood, Mood::Wild);
  EXPECT_EQ(keeper->operator_, ">=");
  EXPECT_EQ(keeper->title, "");
  EXPECT_FALSE(keeper->favourite);
  ASSERT_EQ(keeper->pets.size(), 1u);
  EXPECT_EQ(keeper->pets[0]->level, 1);
}

TEST(RecordJson, AbsentOrNullValuesLeaveTheDefaults) {
  EXPECT_EQ(WriteRecord(ReadRecord<Keeper>(R"({"ID":"x","level":null,"title":null,"favourite":null,"pets":null})"),
                        {.omitAbsent = true}),
            WriteRecord(Keeper{}, {.omitAbsent = true}));
  const auto numbers = ReadRecord<Numbers>(R"({"counts":[1,null,-2147483648],"names":[null,"b",3]})");
  EXPECT_EQ(numbers->counts, (std::vector{1, 0, std::numeric_limits<int>::min()}));
  EXPECT_EQ(numbers->names, (std::vector<std::string>{"", "b", "3"}));
}

// Rather than another value than the one sent, which a default or a truncation would show, the record is not read.
TEST(RecordJson, AValueThatItsFieldCannotHoldIsAnError) {
  struct Case {
    const char* text;
    const char* path;
  };
  const Case cases[] = {
      {R"({"level":2147483648})", "level"},
      {R"({"level":-2147483649})", "level"},
      {R"({"level":4294967296})", "level"},
      {R"({"level":1.5})", "level"},
      {R"({"level":2147483648.0})", "level"},
      {R"({"level":"2"})", "level"},
      {R"({"level":true})", "level"},
      {R"({"since":18446744073709551615})", "since"},
      {R"({"since":9.3e18})", "since"},
      {R"({"since":"9"})", "since"},
      {R"({"luck":1e300})", "luck"},
      {R"({"luck":"0.5"})", "luck"},
      {R"({"awake":1})", "awake"},
      {R"({"awake":"true"})", "awake"},
      {R"({"mood":"?"})", "mood"},
      {R"({"mood":1.5})", "mood"},
      {R"({"id":{}})", "id"},
      {R"({"title":[]})", "title"},
      {R"({"id":false})", "id"},
      {R"({"favourite":""})", "favourite"},
      {R"({"favourite":{"level":0.5}})", "favourite.level"},
      {R"({"pets":{}})", "pets"},
      {R"({"pets":[{},5]})", "pets[1]"},
      {R"({"pets":[null,{"id":"a","level":"7"}]})", "pets[1].level"},
  };
  for (const auto& [text, path] : cases) {
    try {
      ReadRecord<Keeper>(text);
      ADD_FAILURE() << text << " was read";
    } catch (const UnfitValue& unfit) {
      EXPECT_EQ(unfit.Path(), path) << text;
    }
  }
  try {
    ReadRecord<Numbers>(R"({"counts":[1,2.5]})");
    ADD_FAILURE() << "a fraction among counts was read";
  } catch (const UnfitValue& unfit) {
    EXPECT_EQ(unfit.Path(), "counts[1]");
  }
}

TEST(RecordJson, BlankIsNoRecordAndMalformedIsAnError) {
  EXPECT_FALSE(ReadRecord<Pet>(" \n"));
  const std::string texts[] = {R"({"id":"a)",
                               "[]",
                               "<html>",
                               "{\"id\":\"\xff\"}",
                               R"({"level":1e999})",
                               "{} x",
                               R"({"id":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const std::string& text : texts) EXPECT_THROW(ReadRecord<Pet>(text), JsonError) << text.substr(0, 20);
}

TEST(RecordJson, WritesEveryFieldInOrderAndNeverNull) {
  Keeper keeper;
  keeper.id = "\"é\"\n\x01\xff";
  keeper.luck = 0.1f;
  EXPECT_EQ(WriteRecord(keeper), R"({"id":"\"é\"\n\u0001�","level":1,"since":0,"luck":0.1,"awake":false,"mood":9,)"
                                 R"("operator":"","title":"","favourite":{"id":"","level":1},"pets":[]})");
  const Json served = ToJson(keeper, {.omitAbsent = true, .enumNames = true});
  EXPECT_EQ(served["mood"].AsText(), "None");
  EXPECT_FALSE(served.Has("title") || served.Has("favourite"));
}

TEST(Json, AValueCanBeReplacedByOneOfItsParts) {
  Json json = Json::Parse(R"({"data":{"items":[1,2.5]}})");
  json = json["data"];
  json = std::move(*json.Find("items"));
  EXPECT_EQ(json.Dump(), "[1,2.5]");
  EXPECT_TRUE(json[2]["missing"].IsNull());
}

// A parsed value costs some hundred bytes, so a small text could otherwise swell many times over: both the count of
// values, the length of one list or object and that of one text are bounded.
TEST(Json, ATextThatWouldCostTooMuchOnceParsedIsAnError) {
  const auto repeated = [](std::size_t count, std::string_view entry) {
    std::string text(entry);
    for (std::size_t index = 1; index < count; ++index) (text += ',') += entry;
    return text;
  };
  const std::string longest = "[" + repeated(json_limits::MAX_ENTRIES, "{}") + "]";
  EXPECT_EQ(Json::Parse(longest).Items().size(), json_limits::MAX_ENTRIES);
  EXPECT_NO_THROW(Json::Parse("{" + repeated(json_limits::MAX_ENTRIES, R"("a":0)") + "}"));
  const std::string longestText(json_limits::MAX_TEXT_BYTES, 'n');
  EXPECT_EQ(Json::Parse(R"({")" + longestText + R"(":")" + longestText + R"("})")[longestText].AsText(), longestText);

  const std::string texts[] = {
      "[" + repeated(json_limits::MAX_ENTRIES + 1, "{}") + "]",
      R"({"data":[)" + repeated(json_limits::MAX_ENTRIES + 1, "0") + "]}",
      "{" + repeated(json_limits::MAX_ENTRIES + 1, R"("a":0)") + "}",
      "[" + repeated(json_limits::MAX_VALUES / json_limits::MAX_ENTRIES + 1, longest) + "]",
      R"({"nickname":")" + longestText + R"(n"})",
      R"({")" + longestText + R"(n":0})",
  };
  for (const std::string& text : texts) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

TEST(NamedEnum, ConvertsByName) {
  EXPECT_EQ(EnumValues<Mood>(), (std::vector{Mood::Calm, Mood::Wild, Mood::None}));
  EXPECT_EQ(ParseEnum<Mood>("none", LetterCase::Ignore), Mood::None);
  EXPECT_THROW(ParseEnum<Mood>("none"), std::invalid_argument);
  EXPECT_EQ(EnumName(static_cast<Mood>(5)), "5");
}

}  // namespace
}  // namespace wendle
