/*
 * Splits the member list that NAMED_ENUM keeps as text into names and values, then answers lookups
 * in both directions by searching in declared order. The table's names are views into that text,
 * which must outlive it, as the macro's string literals do.
 */
#include "base/named_enum.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace wendle {

EnumTable::EnumTable(EnumDeclaration declaration) : name_(declaration.name) {
  int next = 0;
  for (std::string_view rest = declaration.members; !IsWhiteSpace(rest);) {
    const std::string_view member = rest.substr(0, rest.find(','));
    // Takes the comma along, except after the last member, which has none.
    rest.remove_prefix(std::min(rest.size(), member.size() + 1));

    const std::size_t equals = member.find('=');
    if (equals != std::string_view::npos) next = ParseInt(member.substr(equals + 1)).value();
    // Counts on as the compiler does: "Main, Quiet, None = 9" gives 0, 1 and 9.
    members_.push_back({TrimView(member.substr(0, equals)), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  // Of members that share a value, the first declared gives the name.
  const auto member = std::ranges::find(members_, value, &Member::value);
  return member != members_.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, LetterCase letterCase) const {
  for (const Member& member : members_) {
    if (letterCase == LetterCase::Exact ? member.name == name : EqualsIgnoreCase(member.name, name))
      return member.value;
  }
  return std::nullopt;
}

int EnumTable::Require(std::string_view name, LetterCase letterCase) const {
  if (const auto value = Find(name, letterCase)) return *value;
  throw std::invalid_argument(Format("\"{0}\" is no {1}", name, name_));
}

}  // namespace wendle
