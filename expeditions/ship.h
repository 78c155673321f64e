// The Island's ship: loaded with rum and gold and sent out on one of three routes, it sails on its own,
// burns rum, meets sea events, turns home when its rum runs low or its captain decides so, and brings its
// cargo back into the inventory. It also carries the expedition panel and draws itself sailing off.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/overlay_state.h"
#include "core/voyage_format.h"
#include "runtime/entity.h"

namespace grounds {
class Ground;
}

namespace expeditions {

struct Route {
  const char* name;
  double frames;  // shown as days, frames / core::kDayFrames
  double rum, gold;
};
constexpr std::array<Route, 3> kRoutes = {{{"Neighbor trading", 3000, 500, 50},
                                           {"Multiple trading", 6000, 800, 100},
                                           {"International trading", 9000, 2000, 400}}};

// An offer of a port: an item for a price in rum or in gold.
struct PortOffer {
  double item = 0;
  double price = 0;
  bool in_gold = false;
};

constexpr double kMaintenanceFrames = 1500;

class Ship final : public runtime::Entity {
 public:
  explicit Ship(core::Game& game);

  void on_create() override;
  void on_timer(int timer) override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void draw_screen(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  core::Game& game() const { return game_; }
  // Sends the docked ship out on route `row` (0..2) with what it can load of the shared rum and gold.
  void depart(int row);
  // One frame at sea: time, the event under way or else sailing.
  void step_voyage();
  // Appends text to the voyage log.
  void log(const std::string& text) { event_log += text; }
  // Lowers the Island's objective by `amount` when its code is `code` and the Island is being played.
  void advance_objective(double code, double amount);

  // The voyage file: read (or written fresh) at the Island's load, written with the game-wide files once
  // read, so a voyage under way sails on at the next launch.
  void load_voyage();
  // The voyage file's text, or nothing until the file has been read (writing before would replace the
  // voyage under way with a docked ship).
  std::optional<std::string> voyage_text() const;
  core::VoyageRecord saved_voyage() const;
  void restore_voyage(const core::VoyageRecord& voyage);

  grounds::Ground* par = nullptr;

  // Voyage.
  double stat = 0;         // 0 docked, 1 at sea, 2 home again
  double ship_route = -1;  // 1 outbound, 0 homebound
  double ship_dist = 0;
  double ship_speed = 0.05;
  double ship_true_speed = 0.05;
  double ship_rum = 0;
  double ship_gold = 100;
  double ship_time = 0;
  double ship_cool = 0;
  double backing = 0;           // 0 normal, 1 turned home for low rum, 2 out of rum
  std::vector<double> ship{0};  // the cargo: a placeholder, then the items gained in order
  std::string event_log;

  // Sea events.
  double event = 0;  // 0 sailing, 1 port call, 2 find
  double event_order = -1, event_runner = 0, event_end = 0;
  double next_event = 0;  // 1 while a port call is pending
  double target = 0;
  double port = 0;
  std::string port_name;
  std::array<PortOffer, 4> port_product{};
  double port_rum_ava = 0, port_rum_cost = 0;
  double item_found = 0, found_amount = 0;

  // The expedition panel.
  double show_ship = core::kOverlayClosed;  // the ship's panel
  double runner = 0;
  double scroll = 0, scroll_y = 0;
  double ind = 0;
  int log_surface = -1;
  double log_height = 0;                       // of the whole wrapped log, as last drawn
  std::string log_checked;                     // the log at the last check, to follow new lines
  runtime::Font log_font = runtime::Font::ms;  // the font it was last measured in
  bool log_drawn = false;                      // the picture shows log_checked at log_drawn_scroll
  double log_drawn_scroll = 0;

 private:
  void sail();

  core::Game& game_;
  bool voyage_read_ = false;
};

}  // namespace expeditions

namespace expeditions {

// Whether the Island's ship panel is anything but closed: the Island's estates ignore taps then.
inline bool ship_panel_open(const core::Game& game) {
  return game.ship && game.ship->show_ship != core::kOverlayClosed;
}

}  // namespace expeditions
