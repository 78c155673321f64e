// The layout report as JSON.
#include "runtime/layout_report.h"

#include <cstdio>

namespace runtime {

namespace {

// Bytes from 0x80 up pass through unchanged; without the unsigned cast a signed char would make
// them negative and blank UTF-8 letters.
void escaped(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // JSON allows no raw control characters in a string, so a line break in a drawn text becomes
      // a space.
      out += ' ';
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

struct Place {
  double per_unit, left, top;
};

void box(std::string& out, const Box& b, const Place& at) {
  const double css = at.per_unit;
  out += "\"x\":" + number(at.left + b.left * css) + ",\"y\":" + number(at.top + b.top * css) +
         ",\"w\":" + number((b.right - b.left) * css) + ",\"h\":" + number((b.bottom - b.top) * css);
}

}  // namespace

std::string LayoutReport::json(double css, double left, double top, double ui_scale) const {
  const Place at{css, left, top};
  // `ui_scale` is only passed on; no box or size is multiplied by it.
  std::string out = "{\"per_unit\":" + number(css) + ",\"ui_scale\":" + number(ui_scale) + ",\"texts\":[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const LaidText& t = texts[i];
    if (i) out += ',';
    out += "{\"text\":";
    escaped(out, t.text);
    out += ',';
    box(out, t.box, at);
    out += ",\"size\":" + number(t.size * css) + "}";
  }
  out += "],\"touch\":[";
  for (std::size_t i = 0; i < touches.size(); ++i) {
    if (i) out += ',';
    out += "{\"name\":";
    escaped(out, touches[i].name);
    out += ',';
    box(out, touches[i].box, at);
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace runtime
