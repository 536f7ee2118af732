// Declares which fields of a struct travel as JSON. Reading and writing them is in record_json.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

// Lists the fields in wire order; a field's name is its key, less a trailing underscore (`operator_`). A field is a
// bool, int, int64, float, double, string, enum, Json or record, or a Ref, optional or vector of one.
#define RECORD_FIELDS(...)            \
  template <class Visitor>            \
  void VisitFields(Visitor& visit) {  \
    visit(#__VA_ARGS__, __VA_ARGS__); \
  }

// The same for a record that extends another, whose fields come first.
#define RECORD_FIELDS_AFTER(Base, ...) \
  template <class Visitor>             \
  void VisitFields(Visitor& visit) {   \
    Base::VisitFields(visit);          \
    visit(#__VA_ARGS__, __VA_ARGS__);  \
  }

// Names the whole-number fields that hold what cannot be below zero, such as a balance or a quantity held: a negative
// value sent for one makes the record unreadable, as one beyond the field's range does, rather than show a balance
// that no account can have. A record that extends another keeps the other's list unless it names one of its own.
#define NON_NEGATIVE_FIELDS(...)                      \
  template <class Visitor>                            \
  void VisitNonNegativeFields(Visitor& visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);                 \
  }
