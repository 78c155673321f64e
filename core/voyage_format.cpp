// Writer and strict reader of the ship's voyage file.
#include "core/voyage_format.h"

#include <algorithm>
#include <limits>

#include "core/save_format.h"
#include "runtime/number_text.h"

namespace core {

namespace {

constexpr ValueRange kCargoId{0, 15, true};

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The numbers of one line, each checked by `bound_of(i)`; nothing on a token that is no number or out of
// range. Stops once `wanted(count)` says enough, or at the line's end once it holds `least`.
template <class BoundOf, class Wanted>
std::optional<std::vector<double>> numbers_of(std::string_view line, BoundOf bound_of, Wanted wanted,
                                              std::size_t least = std::numeric_limits<std::size_t>::max()) {
  std::vector<double> out;
  std::size_t i = 0;
  while (out.size() < wanted(out)) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size() && out.size() >= least) break;
    if (i == line.size()) return std::nullopt;
    std::size_t end = i;
    while (end < line.size() && !is_blank(line[end])) ++end;
    auto v = runtime::read_finite_number(line.substr(i, end - i));
    if (!v || !bound_of(out).holds(*v)) return std::nullopt;
    out.push_back(*v);
    i = end;
  }
  return out;
}

void append_number(std::string& out, double v) {
  if (!out.empty() && out.back() != '\n') out += ' ';
  out += runtime::exact_number(v);
}

// The last part of an over-long log, from a line break on.
std::string_view kept_log(std::string_view log) {
  if (log.size() <= kMaxVoyageLog) return log;
  std::string_view tail = log.substr(log.size() - kMaxVoyageLog);
  const std::size_t hash = tail.find('#');
  return hash == std::string_view::npos ? std::string_view{} : tail.substr(hash + 1);
}

}  // namespace

std::string format_voyage(const VoyageRecord& voyage) {
  std::string out;
  for (std::size_t i = 0; i < kVoyageValues; ++i)
    append_number(out, kVoyageRanges[i].nearest(voyage.values[i]));
  out += '\n';
  const std::size_t cargo = std::min(voyage.cargo.size(), kMaxVoyageCargo);
  append_number(out, static_cast<double>(cargo));
  for (std::size_t i = 0; i < cargo; ++i) append_number(out, kCargoId.nearest(voyage.cargo[i]));
  out += '\n';
  // Only printable text reads back; the game's own log never holds anything else.
  for (char c : kept_log(voyage.log)) out += c >= 0x20 && c <= 0x7E ? c : '?';
  out += '\n';
  return out;
}

std::optional<VoyageRecord> parse_voyage(std::string_view text) {
  VoyageRecord voyage;
  auto fixed_line = take_line(text);
  if (!fixed_line) return std::nullopt;
  auto fixed = numbers_of(
      *fixed_line, [](const std::vector<double>& got) { return kVoyageRanges[got.size()]; },
      [](const std::vector<double>&) { return kVoyageValues; }, kVoyageValuesOldest);
  if (!fixed) return std::nullopt;
  voyage.values.fill(kAbsent);
  std::copy(fixed->begin(), fixed->end(), voyage.values.begin());

  auto cargo_line = take_line(text);
  if (!cargo_line) return std::nullopt;
  constexpr ValueRange kCount{0, static_cast<double>(kMaxVoyageCargo), true};
  auto cargo = numbers_of(
      *cargo_line, [&](const std::vector<double>& got) { return got.empty() ? kCount : kCargoId; },
      [](const std::vector<double>& got) { return got.empty() ? 1 : static_cast<std::size_t>(got[0]) + 1; });
  if (!cargo) return std::nullopt;
  voyage.cargo.assign(cargo->begin() + 1, cargo->end());

  auto log = take_line(text);
  if (!log) return std::nullopt;
  if (!log->empty() && log->back() == '\r') log->remove_suffix(1);
  if (log->size() > kMaxVoyageLog) return std::nullopt;
  for (char c : *log)
    if (c < 0x20 || c > 0x7E) return std::nullopt;
  voyage.log = std::string(*log);
  return voyage;
}

}  // namespace core
