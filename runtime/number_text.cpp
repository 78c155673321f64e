// Number formatting shared by drawn texts, objective texts and save files.
#include "runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace runtime {

std::string plain_number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  // The largest double has 309 digits before the point.
  char buf[400];
  const bool whole = v == std::floor(v);
  if (whole && std::fabs(v) < 1e15) {
    // Whole values are most of what the screen shows every frame: integer formatting is far cheaper.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
  }
  // Every double from 2^53 up is whole, so the two-decimal form only ever meets smaller values.
  std::snprintf(buf, sizeof buf, whole ? "%.0f" : "%.2f", v);
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

#if !defined(__cpp_lib_to_chars)
// Without floating-point to_chars and from_chars (the browser build's C++ library lacks them): the fewest
// digits that read back as the same value, which is what they give.
namespace {

std::string shortest(const char* format, int from, int to, double v) {
  char buf[400];
  for (int digits = from; digits <= to; ++digits) {
    std::snprintf(buf, sizeof buf, format, digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

}  // namespace
#endif

std::string exact_number(double v) {
#if !defined(__cpp_lib_to_chars)
  const double magnitude = std::fabs(v);
  if (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e17)) return shortest("%.*f", 0, 30, v);
  return shortest("%.*g", 1, 17, v);
#else
  char buf[400];
  const double a = std::fabs(v);
  // Plain decimals while they stay short ("100000", "0.1"); the shortest form otherwise ("1e-300").
  if (a == 0 || (a >= 1e-4 && a < 1e17)) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec == std::errc()) return std::string(buf, end);
  }
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
#endif
}

std::optional<double> read_finite_number(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0;
#if !defined(__cpp_lib_to_chars)
  // strtod takes more than from_chars does: leading blanks and hexadecimal are refused here as there.
  if (text.empty() || text.front() == '+' || text.size() > 400 ||
      text.find_first_of(" \t\n\r\f\vxXpP") != std::string_view::npos)
    return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
#endif
  return v;
}

}  // namespace runtime
