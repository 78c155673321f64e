// Writers and strict readers of the save file texts.
#include "core/save_format.h"

#include <algorithm>
#include <cmath>

#include "runtime/number_text.h"

namespace core {

namespace {

// Turns the game's records into lines of numbers and back. Core, ground and asset writers first
// pull each value to the nearest one its range allows. Readers split the text at whitespace and
// give back a complete result or nothing, so a caller never sees a half-read record. Slots that an
// accepted but shorter line did not reach hold kAbsent.
constexpr std::size_t kMaxInventory = 6;
constexpr double kLastItemId = 15;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Walks the whitespace-separated tokens of a text.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : rest_(text) {}

  // Cuts the blanks and the token off the front of rest_, so each call resumes where the last one
  // stopped. The views point into the caller's text, which must outlive them.
  std::optional<std::string_view> next() {
    std::size_t i = 0;
    while (i < rest_.size() && is_space(rest_[i])) ++i;
    if (i == rest_.size()) return std::nullopt;
    std::size_t end = i;
    while (end < rest_.size() && !is_space(rest_[end])) ++end;
    std::string_view token = rest_.substr(i, end - i);
    rest_.remove_prefix(end);
    return token;
  }

 private:
  std::string_view rest_;
};

template <std::size_t N>
void append_values(std::string& out, const std::array<double, N>& values,
                   const std::array<ValueRange, N>& ranges) {
  // The space goes before each value but the first, so a line has no trailing blank.
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ' ';
    out += runtime::exact_number(ranges[i].nearest(values[i]));
  }
  out += '\n';
}

bool whole_in(double v, double lo, double hi) {
  return v >= lo && v <= hi && v == std::floor(v);
}

}  // namespace

template <std::size_t N>
std::optional<std::array<double, N>> parse_line(std::string_view text,
                                                const std::array<ValueRange, N>& ranges, std::size_t least) {
  std::array<double, N> values{};
  values.fill(kAbsent);
  std::size_t count = 0;
  Tokens tokens(text);
  while (auto token = tokens.next()) {
    auto v = runtime::read_finite_number(*token);
    if (!v) return std::nullopt;
    // Tokens past the N-th must still be finite numbers, but no range applies and their values are
    // dropped.
    if (count < N) {
      if (!ranges[count].holds(*v)) return std::nullopt;
      values[count] = *v;
    }
    ++count;
  }
  if (count < least) return std::nullopt;
  return values;
}

// The template's body lives in this file, so callers elsewhere can link only to the sizes
// instantiated here.
template std::optional<CoreValues> parse_line(std::string_view, const std::array<ValueRange, kCoreValues>&,
                                              std::size_t);
template std::optional<GroundValues> parse_line(std::string_view,
                                                const std::array<ValueRange, kGroundValues>&, std::size_t);

// Consumes the line break without returning it. From "a\nb" the first call gives "a" and leaves
// "b"; the second gives nothing and leaves "b" in place.
std::optional<std::string_view> take_line(std::string_view& text) {
  const std::size_t eol = text.find('\n');
  if (eol == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(0, eol);
  text.remove_prefix(eol + 1);
  return line;
}

bool ValueRange::holds(double v) const {
  // A NaN fails both comparisons and is refused.
  return v >= lo && v <= hi && (!whole || v == std::floor(v));
}

double ValueRange::nearest(double v) const {
  // Must come before the clamp, which would pass a NaN through unchanged.
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, lo, hi);
  // Rounding can step outside a bound that is not whole, hence the second clamp: in a whole range
  // of 0.5 to 2.5, the value 2.5 rounds to 3 and comes back to 2.
  return whole ? std::clamp(std::round(v), std::ceil(lo), std::floor(hi)) : v;
}

std::string format_core(const CoreValues& values) {
  std::string out;
  append_values(out, values, kCoreRanges);
  return out;
}

std::optional<CoreValues> parse_core(std::string_view text) {
  return parse_line(text, kCoreRanges, kCoreValuesOldest);
}

std::string format_ground(const GroundValues& values) {
  std::string out;
  append_values(out, values, kGroundRanges);
  return out;
}

std::optional<GroundValues> parse_ground(std::string_view text) {
  return parse_line(text, kGroundRanges, kGroundValuesOldest);
}

std::string format_inventory(const std::vector<double>& items) {
  // Items 3 and 7 give "2 3 7"; an empty inventory gives "0".
  std::string out = runtime::exact_number(static_cast<double>(items.size()));
  for (double id : items) {
    out += ' ';
    out += runtime::exact_number(id);
  }
  out += '\n';
  return out;
}

std::optional<std::vector<double>> parse_inventory(std::string_view text) {
  Tokens tokens(text);
  std::optional<std::size_t> wanted;
  std::vector<double> items;
  while (auto token = tokens.next()) {
    auto v = runtime::read_finite_number(*token);
    if (!v) return std::nullopt;
    // The first token is the count, and its bound is checked before the cast and the reserve rely
    // on it. After "2 3 7" a further number is read but ignored, while "2 3" fails the final size
    // check.
    if (!wanted) {
      if (!whole_in(*v, 0, static_cast<double>(kMaxInventory))) return std::nullopt;
      wanted = static_cast<std::size_t>(*v);
      items.reserve(*wanted);
    } else if (items.size() < *wanted) {
      if (!whole_in(*v, 0, kLastItemId)) return std::nullopt;
      items.push_back(*v);
    }
  }
  if (!wanted || items.size() < *wanted) return std::nullopt;
  return items;
}

std::string format_assets(const std::vector<AssetValues>& estates) {
  std::string out;
  for (const auto& e : estates) append_values(out, e, kAssetRanges);
  return out;
}

std::optional<std::vector<AssetValues>> parse_assets(std::string_view text, std::size_t estates,
                                                     const std::function<bool(double)>& sprite_ok) {
  std::vector<AssetValues> out;
  out.reserve(estates);
  while (out.size() < estates) {
    // Running out of text before every estate has its line refuses the whole file.
    if (text.empty()) return std::nullopt;
    // A "\r" before the "\n" is whitespace to the tokens, so "\r\n" files read the same.
    std::size_t eol = text.find('\n');
    // Without a line break eol is npos, so the last line takes all that remains and the text is
    // then emptied.
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);

    AssetValues values{};
    values.fill(kAbsent);
    Tokens tokens(line);
    for (std::size_t i = 0; i < kAssetValues; ++i) {
      auto token = tokens.next();
      // Only slots from kAssetValuesOldest on may be missing. While that equals kAssetValues, a
      // short or blank line is refused by the next check.
      if (!token && i >= kAssetValuesOldest) break;
      if (!token) return std::nullopt;
      auto number = runtime::read_finite_number(*token);
      if (!number || !kAssetRanges[i].holds(*number)) return std::nullopt;
      values[i] = *number;
    }
    // Runs once the line is complete; an empty function skips the check.
    if (sprite_ok && !sprite_ok(values[kAssetSprite])) return std::nullopt;
    out.push_back(values);
  }
  return out;
}

}  // namespace core
