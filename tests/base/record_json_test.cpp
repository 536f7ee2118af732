#include "base/record_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "base/format.h"
#include "base/json_limits.h"
#include "base/json_rows.h"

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

// What is held cannot be below zero; what is owed can.
struct Purse {
  int coins = 0;
  std::int64_t saved = 0;
  int owed = 0;
  RECORD_FIELDS(coins, saved, owed)
  NON_NEGATIVE_FIELDS(coins, saved)
};

struct Purses {
  std::vector<Purse> purses;
  Ref<Purse> spare;
  RECORD_FIELDS(purses, spare)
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

// A count that cannot be below zero is read from zero to its type's end, and a negative one is refused as a number
// beyond that end is, wherever the record lies.
TEST(RecordJson, ACountThatCannotBeBelowZeroIsRefusedBelowIt) {
  const auto purse = ReadRecord<Purse>(R"({"coins":0,"saved":9007199254740993,"owed":-2147483648})");
  EXPECT_EQ(std::tuple(purse->coins, purse->saved, purse->owed),
            std::tuple(0, 9007199254740993, std::numeric_limits<int>::min()));
  EXPECT_EQ(ReadRecord<Purse>(R"({"coins":2147483647.0})")->coins, std::numeric_limits<int>::max());

  struct Case {
    const char* text;
    const char* path;
  };
  const Case cases[] = {
      {R"({"purses":[{"coins":-1}]})", "purses[0].coins"},
      {R"({"purses":[{"coins":-2147483648}]})", "purses[0].coins"},
      {R"({"purses":[{},null,{"owed":-1,"saved":-9007199254740993}]})", "purses[2].saved"},
      {R"({"purses":[{"coins":-1.0}]})", "purses[0].coins"},
      {R"({"spare":{"owed":3,"coins":-5}})", "spare.coins"},
  };
  for (const auto& [text, path] : cases) {
    try {
      ReadRecord<Purses>(text);
      ADD_FAILURE() << text << " was read";
    } catch (const UnfitValue& unfit) {
      EXPECT_EQ(unfit.Path(), path) << text;
    }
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

std::string Repeated(std::size_t count, std::string_view entry) {
  std::string text;
  text.reserve(count * (entry.size() + 1));
  for (std::size_t index = 0; index < count; ++index) (text += index ? "," : "") += entry;
  return text;
}

std::string List(std::size_t count, std::string_view entry) { return "[" + Repeated(count, entry) + "]"; }

// The limits of a reply, scaled down so that their edges are reached by short texts.
constexpr json_limits::Limits SMALL{.values = 400,
                                    .entries = 100,
                                    .textBytes = 10,
                                    .freeValues = 50,
                                    .bytesPerValue = 4,
                                    .freeRows = 20,
                                    .bytesPerRow = 16};

// A parsed value costs some hundred bytes and a row a record, so a small text could otherwise swell many times over:
// the values and rows of a text are bounded, past a first allowance, by its bytes; one list or object, one text and
// the whole are bounded too. The limits at their edges, scaled down.
TEST(Json, ATextThatWouldCostTooMuchOnceParsedIsAnError) {
  const std::string row = R"({"id":"item-01"})";  // 16 bytes and a comma
  const std::string tenValues = "[1000,1000,1000,1000,1000,1000,1000,1000,1000]";
  struct Case {
    std::string text;
    bool read;
  };
  const Case cases[] = {
      {List(100, "1000"), true},
      {List(101, "1000"), false},
      {"{" + Repeated(100, R"("a":0)") + "}", true},
      {"{" + Repeated(101, R"("a":0)") + "}", false},
      {R"({"0123456789":"0123456789"})", true},
      {R"({"0123456789":"0123456789n"})", false},
      {R"({"0123456789n":0})", false},
      {List(23, "{}"), true},  // 24 rows, the list among them, and 70 bytes
      {List(24, "{}"), false},
      {List(98, "0"), true},  // 99 values and 197 bytes
      {List(99, "0"), false},
      {List(80, row), true},
      {List(80, "{ }"), false},
      {List(35, tenValues), true},  // 351 values, some 1,600 bytes
      {List(45, tenValues), false},
      {List(60, "[]"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Json::TryParse(c.text, SMALL).has_value(), c.read) << c.text.substr(0, 40);
    EXPECT_TRUE(Json::TryParse(c.text, json_limits::OWN_TEXT)) << c.text.substr(0, 40);
  }
}

// A long list taken entry by entry as the text is read is bounded as if it stood whole: the same texts are refused,
// and what is read is the whole parse, with the list's entries handed over in order and the list itself left empty.
TEST(Json, AListTakenRowByRowIsReadAndBoundedAsAWholeParse) {
  const std::string row = R"({"id":"item-01"})";
  const std::string lists[] = {List(100, "1000"), List(101, "1000"), List(22, "{}"),
                               List(23, "{}"),    List(80, row),     List(80, "{ }"),
                               List(97, "0"),     List(98, "0"),     "[" + Repeated(3, R"({"a":"0123456789n"})") + "]"};
  for (const std::string& list : lists) {
    const std::string text = R"({"resultCode":"0","data":)" + list + "}";
    const std::optional<Json> whole = Json::TryParse(text, SMALL);
    std::vector<Json> taken;
    const RowTaker taker{.begin = [&] { taken.clear(); }, .take = [&](Json entry) { taken.push_back(entry); }};
    std::optional<Json> rest;
    try {
      rest = ParseTakingRows(text, "data", taker, SMALL);
    } catch (const JsonError&) {
    }
    ASSERT_EQ(rest.has_value(), whole.has_value()) << list.substr(0, 40);
    if (!whole) continue;
    EXPECT_EQ(taken, whole->Find("data")->Items()) << list.substr(0, 40);
    Json expected = *whole;
    expected.Set("data", Json::Array());
    EXPECT_EQ(*rest, expected);
  }

  // Only the outermost object's list is taken, and of duplicate keys the last one counts.
  std::vector<std::string> taken;
  const RowTaker taker{.begin = [&] { taken.clear(); }, .take = [&](Json entry) { taken.push_back(entry.Dump()); }};
  const Json rest =
      ParseTakingRows(R"({"data":[1,2],"inner":{"data":[3]},"data":[{"id":4},null],"more":"data"})", "data", taker);
  EXPECT_EQ(taken, (std::vector<std::string>{R"({"id":4})", "null"}));
  EXPECT_EQ(rest.Dump(), R"({"data":[],"inner":{"data":[3]},"data":[],"more":"data"})");

  // A later key that holds no list leaves none of the earlier one's rows, as the whole parse reads the last one.
  for (const char* text : {R"({"data":[{"id":1}],"data":null})", R"({"data":[{"id":1}],"data":{}})"}) {
    ParseTakingRows(text, "data", taker);
    EXPECT_TRUE(taken.empty()) << text;
  }
}

// What no honest reply holds is refused as soon as it is seen to be so.
TEST(Json, TheRepliesOfAHostileServerAreRefused) {
  std::string emptyRowLists = "{";
  for (int index = 0; index < 15; ++index) {
    emptyRowLists += Format(R"({0}"list{1}":{2})", index ? "," : "", index, List(65'000, "{}"));
  }
  const std::string refused[] = {
      List(1'200'000, "{}"),
      List(1'200'000, "0"),
      emptyRowLists + "}",
      List(100'000, "[0,0,0,0,0,0,0,0,0,0]"),
      std::string(Json::MAX_DEPTH + 1, '[') + std::string(Json::MAX_DEPTH + 1, ']'),
      R"({"nickname":")" + std::string(1 << 20, 'n') + R"("})",
      R"({")" + std::string(json_limits::MAX_TEXT_BYTES + 1, 'n') + R"(":0})",
  };
  for (const std::string& text : refused) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
  const std::string longestText(json_limits::MAX_TEXT_BYTES, 'n');
  EXPECT_EQ(Json::Parse(R"({"nickname":")" + longestText + R"("})")["nickname"].AsText(), longestText);
  EXPECT_NO_THROW(Json::Parse(std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']')));
}

TEST(NamedEnum, ConvertsByName) {
  EXPECT_EQ(EnumValues<Mood>(), (std::vector{Mood::Calm, Mood::Wild, Mood::None}));
  EXPECT_EQ(ParseEnum<Mood>("none", LetterCase::Ignore), Mood::None);
  EXPECT_THROW(ParseEnum<Mood>("none"), std::invalid_argument);
  EXPECT_EQ(EnumName(static_cast<Mood>(5)), "5");
}

}  // namespace
}  // namespace wendle
