// A record's fields described once, in the manner of a save/load table: each row names a field as the
// state shows it, says how its value is read and set, and, for a field the record's file keeps, its place
// on the file's line and its range. Saving, restoring, the readers' range checks, the state dump and the
// scenario runner's `set` all walk the same rows, so a new saved field is one row (and its member).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/save_format.h"
#include "runtime/fields.h"

namespace core {

template <class T>
struct Field {
  enum class Kind { number, text, many, blank };

  std::string_view name{};  // as the state shows it; empty for a slot kept blank
  Kind kind = Kind::number;
  // The value: a plain member; or one inside a member (`look` and `reach`); or else one worked out
  // (`get`, and `put` where a load sets it).
  double T::*member = nullptr;
  const double& (*look)(const T&) = nullptr;
  double& (*reach)(T&) = nullptr;
  double (*get)(const T&) = nullptr;
  void (*put)(T&, double) = nullptr;
  std::string_view (*text)(const T&) = nullptr;           // a text the state shows
  void (*many)(const T&, runtime::FieldSink&) = nullptr;  // a list the state shows as several fields
  int slot = -1;                                          // the place on the file's line; -1 when not kept
  ValueRange range{0, 0, true};
  double (*written)(double) = nullptr;  // what the file keeps of the value, where that is not the value
  std::string_view section{};           // shown in another section of the state, not the record's own
  bool shown = true;

  // Shown only.
  static constexpr Field number(std::string_view name, double T::*member) {
    return {.name = name, .member = member};
  }
  static constexpr Field number(std::string_view name, double (*get)(const T&)) {
    return {.name = name, .get = get};
  }
  static constexpr Field words(std::string_view name, std::string_view (*text)(const T&)) {
    return {.name = name, .kind = Kind::text, .text = text};
  }
  static constexpr Field list(std::string_view name, void (*many)(const T&, runtime::FieldSink&)) {
    return {.name = name, .kind = Kind::many, .many = many};
  }
  // Kept in the file at `slot`, and shown.
  static constexpr Field kept(int slot, std::string_view name, double T::*member, ValueRange range) {
    return {.name = name, .member = member, .slot = slot, .range = range};
  }
  // `Reach` is one captureless lambda `[](auto& t) -> auto& { return t.part.value; }`, for a member of a
  // member or of an array.
  template <class Reach>
  requires std::is_class_v<Reach> && std::is_invocable_r_v<double&, Reach, T&>
  static constexpr Field kept(int slot, std::string_view name, Reach, ValueRange range) {
    return {.name = name,
            .look = [](const T& t) -> const double& { return Reach{}(t); },
            .reach = [](T& t) -> double& { return Reach{}(t); },
            .slot = slot,
            .range = range};
  }
  static constexpr Field kept(int slot, std::string_view name, double (*get)(const T&),
                              void (*put)(T&, double), ValueRange range) {
    return {.name = name, .get = get, .put = put, .slot = slot, .range = range};
  }
  // A slot the file keeps as 0 and whose value is dropped when read.
  static constexpr Field blank(int slot, ValueRange range) {
    return {.kind = Kind::blank, .slot = slot, .range = range, .shown = false};
  }

  // Kept but not shown in the state.
  constexpr Field unshown() const {
    Field f = *this;
    f.shown = false;
    return f;
  }
  // Shown, and set by name, under another section (the globals) than the record's.
  constexpr Field under(std::string_view other) const {
    Field f = *this;
    f.section = other;
    return f;
  }
  // Kept in the file as `w` of its value.
  constexpr Field written_as(double (*w)(double)) const {
    Field f = *this;
    f.written = w;
    return f;
  }

  constexpr bool keeps() const { return slot >= 0; }
  double value(const T& t) const { return member ? t.*member : look ? look(t) : get ? get(t) : 0; }
  void assign(T& t, double v) const {
    if (member) {
      t.*member = v;
    } else if (reach) {
      reach(t) = v;
    } else if (put) {
      put(t, v);
    }
  }
};

// The rows of one record, in the order the state shows them; `Slots` is the length of the file's line.
template <class T, std::size_t Slots, std::size_t Rows>
struct FieldTable {
  std::array<Field<T>, Rows> rows;

  // The place on the line of the kept field `name` (of `section`, or of the record's own).
  constexpr std::optional<std::size_t> slot_of(std::string_view name, std::string_view section = {}) const {
    for (const Field<T>& f : rows)
      if (f.keeps() && !f.name.empty() && f.name == name && f.section == section)
        return static_cast<std::size_t>(f.slot);
    return std::nullopt;
  }
  constexpr std::array<ValueRange, Slots> ranges() const {
    std::array<ValueRange, Slots> out{};
    for (const Field<T>& f : rows)
      if (f.keeps()) out[static_cast<std::size_t>(f.slot)] = f.range;
    return out;
  }
  // Every slot of the line kept by exactly one row, and no name twice in a section.
  constexpr bool well_formed() const {
    std::array<int, Slots> kept{};
    for (const Field<T>& f : rows) {
      if (f.keeps()) {
        if (static_cast<std::size_t>(f.slot) >= Slots) return false;
        ++kept[static_cast<std::size_t>(f.slot)];
      }
      if (f.kind == Field<T>::Kind::blank) continue;
      if (f.name.empty()) return false;
      for (const Field<T>& g : rows)
        if (&g != &f && g.name == f.name && g.section == f.section) return false;
    }
    for (int n : kept)
      if (n != 1) return false;
    return true;
  }

  std::array<double, Slots> save(const T& t) const {
    std::array<double, Slots> out{};
    for (const Field<T>& f : rows) {
      if (!f.keeps() || f.kind == Field<T>::Kind::blank) continue;
      const double v = f.value(t);
      out[static_cast<std::size_t>(f.slot)] = f.written ? f.written(v) : v;
    }
    return out;
  }
  // A value the file is too old to hold leaves its field as the record starts it.
  void restore(T& t, const std::array<double, Slots>& values) const {
    for (const Field<T>& f : rows) {
      if (!f.keeps()) continue;
      const double v = values[static_cast<std::size_t>(f.slot)];
      if (!absent(v)) f.assign(t, v);
    }
  }
  // The fields the record's own section of the state shows, in order.
  void describe(const T& t, runtime::FieldSink& out) const {
    for (const Field<T>& f : rows) {
      if (!f.shown || !f.section.empty()) continue;
      switch (f.kind) {
        case Field<T>::Kind::text:
          out.text(f.name, f.text(t));
          break;
        case Field<T>::Kind::many:
          f.many(t, out);
          break;
        default:
          out.number(f.name, f.value(t));
      }
    }
  }
};

// A record's table from its rows: field_table<Record, kValuesOnItsLine>(Field<Record>::kept(...), ...).
template <class T, std::size_t Slots, class... Rows>
constexpr FieldTable<T, Slots, sizeof...(Rows)> field_table(Rows... rows) {
  return {{{rows...}}};
}

}  // namespace core
