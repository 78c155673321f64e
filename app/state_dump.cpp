// Walks the globals, the game controller, the panel, every ground and every estate through describe().
#include "app/state_dump.h"

#include <cmath>

#include "estates/estate.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "panel/map_panel.h"
#include "play/game_controller.h"
#include "runtime/number_text.h"

namespace app {

namespace {

// Receives the sections of the state in order.
class StateWalker {
 public:
  virtual ~StateWalker() = default;
  virtual void open(const std::string& section) = 0;
  virtual void close() = 0;
  virtual runtime::FieldSink& fields() = 0;
};

void describe_globals(const core::Game& game, runtime::FieldSink& out) {
  const core::Globals& g = game.g;
  out.number("THEME", g.THEME);
  // A null THEME_ID is written as -1, so the field is present in each dump.
  out.number("THEME_ID", g.THEME_ID ? g.THEME_ID->index : -1);
  out.number("TIME", g.TIME);
  out.number("PERMIT", g.PERMIT);
  out.number("CASH", g.CASH);
  out.number("WW", g.WW);
  out.number("HH", g.HH);
  out.number("CAMERAX", g.CAMERAX);
  out.number("CAMERAY", g.CAMERAY);
}

// Each open() is paired with a close(), and a ground stays open while its estates are walked, so
// they nest inside it. Grounds come last because JsonWalker ends their array only in finish(); a
// named section opened after them would land inside that array.
void walk(const core::Game& game, StateWalker& w) {
  w.open("globals");
  describe_globals(game, w.fields());
  w.close();
  if (game.controller) {
    w.open("game");
    play::controller_of(game).describe(w.fields());
    w.close();
  }
  if (game.panel) {
    w.open("panel");
    panel::map_panel_of(game).describe(w.fields());
    w.close();
  }
  if (game.ship) {
    w.open("ship");
    game.ship->describe(w.fields());
    w.close();
  }
  for (const grounds::Ground* ground : game.map) {
    if (!ground) continue;
    // The number is the ground's own index, not its place in the map, so a skipped null entry does
    // not rename the others.
    w.open("ground." + runtime::plain_number(ground->index));
    ground->describe(w.fields());
    for (std::size_t i = 0; i < ground->asseti.size(); ++i) {
      w.open("estate." + std::to_string(i));
      ground->asseti[i]->describe(w.fields());
      w.close();
    }
    w.close();
  }
}

std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string json_number(double v) {
  // JSON has no NaN or infinity, so these become null.
  return std::isfinite(v) ? runtime::exact_number(v) : "null";
}

// Sections nest: grounds hold an array of estates, the rest are objects by name.
class JsonWalker final : public StateWalker, public runtime::FieldSink {
 public:
  // Grounds and estates go into arrays without their section names, so a reader finds them by
  // position. The first of a run also writes the array's key and bracket.
  void open(const std::string& section) override {
    bool estate = section.rfind("estate.", 0) == 0;
    bool ground = section.rfind("ground.", 0) == 0;
    if (estate) {
      if (!in_estates_) {
        comma();
        out_ += "\"estates\":[";
        in_estates_ = true;
        // No comma may follow the bracket just written, though the comma() above cleared the flag.
        first_ = true;
      }
      comma();
      out_ += "{";
    } else if (ground) {
      if (!in_grounds_) {
        comma();
        out_ += "\"grounds\":[";
        in_grounds_ = true;
        first_ = true;
      }
      comma();
      out_ += "{";
    } else {
      comma();
      out_ += json_string(section) + ":{";
    }
    first_ = true;
    // Remembers the kind for close(): 2 for an estate, 1 for a ground, 0 for a named object.
    depth_.push_back(estate ? 2 : ground ? 1 : 0);
  }
  void close() override {
    int kind = depth_.back();
    depth_.pop_back();
    // The estates array ends with its ground, before the ground's own brace. A ground without
    // estates never opened one.
    if (kind == 1 && in_estates_) {
      out_ += "]";
      in_estates_ = false;
    }
    out_ += "}";
    first_ = false;
  }
  runtime::FieldSink& fields() override { return *this; }
  void number(std::string_view name, double value) override {
    comma();
    out_ += json_string(name) + ":" + json_number(value);
  }
  void text(std::string_view name, std::string_view value) override {
    comma();
    out_ += json_string(name) + ":" + json_string(value);
  }
  std::string finish() {
    if (in_grounds_) out_ += "]";
    return "{" + out_ + "}";
  }

 private:
  void comma() {
    if (!first_) out_ += ",";
    first_ = false;
  }
  std::string out_;
  // One flag serves all depths: open() sets it for the new object, and close() clears it because
  // the parent now holds at least one member.
  bool first_ = true;
  bool in_grounds_ = false;
  bool in_estates_ = false;
  std::vector<int> depth_;
};

class FlatWalker final : public StateWalker, public runtime::FieldSink {
 public:
  void open(const std::string& section) override { path_.push_back(section); }
  void close() override { path_.pop_back(); }
  runtime::FieldSink& fields() override { return *this; }
  void number(std::string_view name, double value) override {
    out.emplace_back(prefix() + std::string(name), value);
  }
  void text(std::string_view name, std::string_view value) override {
    out.emplace_back(prefix() + std::string(name), std::string(value));
  }
  std::vector<std::pair<std::string, FieldValue>> out;

 private:
  // With "ground.0" and "estate.3" open this gives "ground.0.estate.3.", ready for the field's
  // name.
  std::string prefix() const {
    std::string p;
    for (const auto& s : path_) p += s + ".";
    return p;
  }
  std::vector<std::string> path_;
};

}  // namespace

std::string state_json(const core::Game& game) {
  JsonWalker w;
  walk(game, w);
  return w.finish();
}

std::vector<std::pair<std::string, FieldValue>> flat_state(const core::Game& game) {
  FlatWalker w;
  walk(game, w);
  // The list is a member of w, not a local, so without the move it would be copied.
  return std::move(w.out);
}

}  // namespace app
