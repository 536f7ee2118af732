#include "devserver/core/understood.h"

#include <string_view>
#include <unordered_map>

namespace wendle::devserver {

bool WasUnderstood(const Json& sent, const Json& read, SentNull nulls) {
  // A record writes nothing as null, so a null read back is a value that was free to be null.
  if (sent.IsNull()) return nulls == SentNull::MeansAbsent || read.IsNull();
  if (sent.IsObject() != read.IsObject() || sent.IsArray() != read.IsArray()) return false;
  if (sent.IsArray() ? sent.Items().size() != read.Items().size() : !sent.IsObject() && sent != read) return false;
  // Looking each name up in turn would take time in the square of the keys that a body may send.
  std::unordered_map<std::string_view, const Json*> sentMembers;
  if (!read.Members().empty()) {
    for (const auto& [name, value] : sent.Members()) sentMembers[name] = &value;
  }
  for (const auto& [name, value] : read.Members()) {
    const auto found = sentMembers.find(name);
    if (found != sentMembers.end() && !WasUnderstood(*found->second, value, nulls)) return false;
  }
  for (size_t i = 0; i < read.Items().size(); ++i) {
    if (!WasUnderstood(sent.Items()[i], read.Items()[i], nulls)) return false;
  }
  return true;
}

}  // namespace wendle::devserver
