#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/format.h"
#include "base/json.h"
#include "base/json_limits.h"
#include "base/json_rows.h"

namespace wendle {
namespace {

// Receives the library's parse events, under the library's names. Members and items wait on two shared stacks until
// their container closes, so that each container is allocated once, at its final size. The entries of a list that
// `rows` takes go to it instead, each once it is whole, and are counted as if they stood there.
class TreeBuilder {
 public:
  TreeBuilder(const json_limits::Limits& limits, std::size_t textBytes, std::string_view rowsKey = {},
              const RowTaker* rows = nullptr)
      : rowsKey_(rowsKey),
        rowTaker_(rows),
        limits_(limits),
        values_(std::min(limits.values, Paid(limits.freeValues, textBytes, limits.bytesPerValue))),
        rows_(Paid(limits.freeRows, textBytes, limits.bytesPerRow)) {}

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(std::int64_t value) { return Put(value); }
  bool number_unsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(Bounded(value))); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool key(std::string& name) {
    CountEntry(members_);
    rowsNext_ = rowTaker_ && open_.size() == 1 && name == rowsKey_;
    // A later key of the same name voids the rows of an earlier one, whatever it holds: a null one leaves no rows.
    if (rowsNext_) rowTaker_->begin();
    members_.emplace_back().key = std::move(Bounded(name));
    return true;
  }

  bool start_object(std::size_t) { return Open({true, members_.size()}); }
  bool start_array(std::size_t) { return Open({false, items_.size()}); }
  bool end_object() { return Put(Json::Object(Close(members_))); }
  bool end_array() { return Put(Json::Array(Close(items_))); }

  // The library's own message quotes the text, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
    throw JsonError(Format("JSON parse error at byte {0}", position));
  }

  Json TakeRoot() { return std::move(items_.front()); }

 private:
  struct Container {
    bool isObject;
    std::size_t first;
    bool handsOver = false;  // its entries go to the row taker
    std::size_t handedOver = 0;
  };

  // What a text of so many bytes may hold, at so many bytes each past the first ones; all when they are free.
  static std::size_t Paid(std::size_t free, std::size_t textBytes, std::size_t bytesEach) {
    if (bytesEach == 0) return SIZE_MAX;
    const std::size_t paid = textBytes / bytesEach;
    return paid > SIZE_MAX - free ? SIZE_MAX : free + paid;
  }

  bool Open(Container container) {
    if (open_.size() == Json::MAX_DEPTH) throw JsonError("JSON is nested too deeply");
    if (rows_-- == 0) throw JsonError("JSON holds too many objects and lists");
    container.handsOver = std::exchange(rowsNext_, false) && !container.isObject;
    open_.push_back(container);
    return true;
  }

  template <class Entry>
  std::vector<Entry> Close(std::vector<Entry>& stack) {
    const auto first = stack.begin() + static_cast<std::ptrdiff_t>(open_.back().first);
    std::vector<Entry> entries(std::make_move_iterator(first), std::make_move_iterator(stack.end()));
    stack.erase(first, stack.end());
    open_.pop_back();
    return entries;
  }

  std::string& Bounded(std::string& text) const {
    if (text.size() > limits_.textBytes) throw JsonError("JSON holds a text that is too long");
    return text;
  }

  template <class Entry>
  void CountEntry(const std::vector<Entry>& stack) const {
    if (!open_.empty() && stack.size() - open_.back().first + open_.back().handedOver == limits_.entries) {
      throw JsonError("JSON holds a list that is too long");
    }
  }

  bool Put(Json value) {
    rowsNext_ = false;
    if (values_-- == 0) throw JsonError("JSON holds too many values");
    if (!open_.empty() && open_.back().isObject) {
      members_.back().value = std::move(value);
    } else {
      CountEntry(items_);
      if (!open_.empty() && open_.back().handsOver) {
        ++open_.back().handedOver;
        rowTaker_->take(std::move(value));
      } else {
        items_.push_back(std::move(value));
      }
    }
    return true;
  }

  std::string_view rowsKey_;
  const RowTaker* rowTaker_;
  bool rowsNext_ = false;  // the value that comes is the list under `rowsKey_`
  json_limits::Limits limits_;
  // What may still come.
  std::size_t values_;
  std::size_t rows_;
  std::vector<Container> open_;
  std::vector<Json::Member> members_;
  std::vector<Json> items_;
};

}  // namespace

Json Json::Parse(std::string_view text, const json_limits::Limits& limits) {
  TreeBuilder builder(limits, text.size());
  nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
  return builder.TakeRoot();
}

Json ParseTakingRows(std::string_view text, std::string_view key, const RowTaker& rows,
                     const json_limits::Limits& limits) {
  TreeBuilder builder(limits, text.size(), key, &rows);
  nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
  return builder.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text, const json_limits::Limits& limits) {
  try {
    return Parse(text, limits);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace wendle
