// Finds a record's counter by the name it has on the wire.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace wendle {

namespace field_lookup {

// The position of `name` in a field list as RECORD_FIELDS spells it.
std::optional<std::size_t> IndexOf(std::string_view names, std::string_view name);

struct Visitor {
  std::string_view wanted;
  int* found = nullptr;

  static int* AsInt(int* field) { return field; }
  static int* AsInt(const void*) { return nullptr; }

  template <class... Values>
  void operator()(std::string_view names, Values&... values) {
    int* const fields[] = {AsInt(&values)...};
    if (const auto index = IndexOf(names, wanted)) found = fields[*index];
  }
};

}  // namespace field_lookup

// Null when the record has no `int` field of exactly that name.
template <class Record>
std::conditional_t<std::is_const_v<Record>, const int*, int*> FindIntField(Record& record, std::string_view name) {
  field_lookup::Visitor visitor{.wanted = name};
  const_cast<std::remove_const_t<Record>&>(record).VisitFields(visitor);
  return visitor.found;
}

}  // namespace wendle
