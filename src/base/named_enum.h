// Enumerations whose members can be turned into their names and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class at namespace scope: NAMED_ENUM(Tone, Main, Quiet, None = 9). Values are decimal literals.
#define NAMED_ENUM(Name, ...)                                                                                \
  enum class Name : int { __VA_ARGS__ };                                                                     \
  [[maybe_unused]] constexpr ::wendle::EnumDeclaration DeclarationOf(Name) { return {#Name, #__VA_ARGS__}; } \
  static_assert(true)

namespace wendle {

enum class LetterCase { Exact, Ignore };

struct EnumDeclaration {
  std::string_view name;
  std::string_view members;
};

template <class E>
concept NamedEnum = requires(E member) {
  DeclarationOf(member);
};

// The members of one enumeration, in declared order.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(EnumDeclaration declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(DeclarationOf(E{}));
    return table;
  }

  const std::vector<Member>& Members() const { return members_; }
  std::string NameOf(int value) const;
  std::optional<int> Find(std::string_view name, LetterCase letterCase) const;
  int Require(std::string_view name, LetterCase letterCase) const;

 private:
  std::string_view name_;
  std::vector<Member> members_;
};

// The member's name; the digits of a value that is no member.
template <NamedEnum E>
std::string EnumName(E member) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
  const auto value = EnumTable::Of<E>().Find(name, letterCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Throws std::invalid_argument for an unknown name.
template <NamedEnum E>
E ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
  return static_cast<E>(EnumTable::Of<E>().Require(name, letterCase));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace wendle
