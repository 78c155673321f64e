// The ground's handlers: set-up, the economy common to every ground, map taps, bankruptcy and autosave.
#include "grounds/ground.h"

#include <cmath>
#include <numbers>

#include "core/easing.h"
#include "core/panel_state.h"
#include "core/room_links.h"
#include "core/save_format.h"
#include "core/save_reading.h"
#include "core/shared_state.h"
#include "grounds/bird_flock.h"
#include "grounds/ground_catalogue.h"
#include "grounds/ground_fields.h"
#include "grounds/ground_rules.h"
#include "grounds/ground_view.h"
#include "grounds/level_guide.h"
#include "grounds/prestige.h"
#include "presentation/hud.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "presentation/tutorial_pages.h"

namespace grounds {

namespace {

constexpr const char* kBankruptText =
    "When your money reach the point that you can't buy any estate, and you aren't owning any estate. That's "
    "mean you're bankrupt. When you're bankrupted, the level you play will locked. Bankruptcy in the "
    "tutorial "
    "(the first) level will reset the whole game.";

std::string ground_file(double index) {
  return std::to_string(static_cast<int>(index)) + "Ground.txt";
}
std::string asset_file(double index) {
  return std::to_string(static_cast<int>(index)) + "Asset.txt";
}

}  // namespace

void ground_location(Ground& ground) {
  core::PanelState& p = *ground.game().panel;
  p.cam_x_to = 960 - ground.locationx;
  p.cam_y_to = 1150 - ground.locationy;
}

void Ground::on_create() {
  sprite = static_cast<int>(presentation::Sprite::ground);
  locationx = x;
  locationy = y;
  animation = kFresh;
  runner = 0;
  scale = 1;
  alpha = 1;
  cash = 200 * prestige_start;
  cash_show = cash;
  bankrupt = 0;
  money = game_.g.CASH;
  brunner = 0;
  birdd = game_.rng().whole(100, 200);
  unlock_emitter = game_.hud->particles().create_emitter();
  timer[0] = 2;
  timer[1] = 5;
}

void Ground::on_timer(int t) {
  if (t == 0) build_self();
  if (t == 1) load();
}

void Ground::build_self() {
  frame = index;
  dialog = guide_steps(index);
  game_.links->lay_out_estates(*this);
  built_ = true;
  set_up_type(*this);
}

core::GroundValues Ground::saved_values() const {
  return kGroundFields.save(*this);
}

void Ground::restore(const core::GroundValues& values) {
  kGroundFields.restore(*this, values);
}

void Ground::save_scene() {
  if (!loaded_) return;  // nothing replaces the player's files before they have been read
  game_.write_save(ground_file(index), core::format_ground(saved_values()));
  game_.write_save(asset_file(index), core::format_assets(game_.links->estate_values(*this)));
}

void Ground::load() {
  runtime::SaveArea& saves = game_.world().saves();
  const std::string gname = ground_file(index);
  const std::string aname = asset_file(index);
  auto values = core::read_save(saves, gname, core::parse_ground);
  auto lines = core::read_save(saves, aname, [this](std::string_view text) {
    return core::parse_assets(text, asseti.size(), presentation::is_saved_estate_sprite);
  });
  if (values && past_bankruptcy_line(*values, lines)) {
    // The first ground's bankruptcy would reset the whole game at once: this is damage, kept aside. The
    // estates go too when even the fresh cash cannot make up for what they say is owned.
    const std::string why = "holds a ground already past its bankruptcy line";
    saves.set_aside(gname, why);
    values.reset();
    if (past_bankruptcy_line(saved_values(), lines)) {
      saves.set_aside(aname, why);
      lines.reset();
    }
  }
  if (values) {
    restore(*values);
  } else {
    game_.write_save(gname, core::format_ground(saved_values()));
  }
  if (lines) {
    game_.links->restore_estates(*this, *lines);
  } else {
    game_.write_save(aname, core::format_assets(game_.links->estate_values(*this)));
  }
  loaded_ = true;
  game_.links->load_voyage(*this);
  // A launch that resumes on the map resumes in map mode, so the panel's buttons and the estates' taps
  // agree with what is shown.
  if (is_current() && animation == kOnMap) game_.panel->stat = core::kMapMode;
  // The levels first: the launch's objective carries the prestige bonus like every later one.
  for (double level = 1; level <= prestige; ++level) prestige_up(*this, level);
  request_objective();
}

bool past_bankruptcy_line(double index, double bankrupt, const core::GroundValues& values,
                          const std::optional<std::vector<core::AssetValues>>& lines) {
  // Only the first ground's bankruptcy resets the game; any other ground may be saved bankrupt, locked.
  if (index != kWoodyPlain) return false;
  constexpr std::size_t kCash = *kGroundFields.slot_of("cash"),
                        kPrestige = *kGroundFields.slot_of("prestige");
  double worth = values[kCash];
  if (lines)
    for (const core::AssetValues& e : *lines)
      if (e[core::kAssetOwner] != 0) worth += e[core::kAssetRealPrice];
  // A ground that took a prestige played under its restart line, which may be lower than the built one.
  const double line = values[kPrestige] > 0 ? std::min(bankrupt, restart_bankrupt(index)) : bankrupt;
  return worth < line;
}

void Ground::request_objective() {
  // Each ground draws from its own type's tables at its own level, whichever ground is being played.
  auto level = level_for_cash(index, cash);
  if (!level) return;
  game_.links->generate_objective(*this, *level, rate_reach(*this));
}

void Ground::count_down_bonuses() {
  auto count = [](double& value, double& durat) {
    if (durat != 0) {
      durat -= 1;
    } else {
      value = 0;
    }
  };
  count(sell_bonus_value, sell_bonus_durat);
  count(rise_bonus_value, rise_bonus_durat);
  count(drop_bonus_value, drop_bonus_durat);
  count(rent_bonus_value, rent_bonus_durat);
}

void Ground::begin_update() {
  count_down_bonuses();
  begin_type_update(*this);
}

void Ground::update() {
  core::Globals& g = game_.g;
  // Whether this ground is the one played is asked afresh at each step: a bankruptcy hands play away and a
  // map tap takes it over within this update.
  if (is_current()) {
    g.THEME_ID = this;
    step_bird_flock(*this);
    core::ease_towards(cash_show, cash, 10);
  }
  x = locationx + g.CAMERAX;
  y = locationy + g.CAMERAY;

  // A cooldown at or below 0 has run out.
  if (objective_cool > 0) {
    objective_cool -= 1;
    count_money = 0;
  } else {
    reset = 0;
    if (objective.empty()) request_objective();
  }
  if (objective.code > 0 && objective.amount <= 0) game_.links->objective_complete();

  if (built_ && unlock == 1 && animation == kInPlay) apply_type_rules(*this);

  cirr_cash = cash;
  if (Ground* played = game_.map[static_cast<std::size_t>(g.THEME)])
    cirr_cash = game_.links->owned_worth(*played, cirr_cash);

  if (is_current()) {
    test_bankruptcy();
    if (game_.resetting()) return;
  }
  if (is_current() && loaded_ && std::fmod(g.TIME, 60) == 30) save_scene();
  // Until its load has read its files, a tap's save would put the built values over the player's.
  const bool entered = loaded_ && g.THEME_ID && g.THEME_ID->animation == kOnMap && map_tap();
  // Follows the map tap, so the tap that enters a ground also turns the first page of its guide. While the
  // first-run tutorial shows a page the guide waits (its box would lie on the tutorial's); the press that
  // closes the tutorial opens the guide.
  const bool tutorial_shown = presentation::tutorial_page(game_.controller->tutorial) != nullptr;
  if (is_current()) {
    if ((game_.pointer().pressed || entered) && tutorial < dialog && !tutorial_shown) tutorial += 1;
    ani_runner += 1;
  }
  if (showing_dialog == 1) {
    if (game_.pointer().pressed) showing_dialog = 0;
    ani_runner += 1;
  }
}

void Ground::test_bankruptcy() {
  if (cirr_cash < bankrupt) {
    if (index != kWoodyPlain) {
      unlock = 0;
      game_.g.THEME = kWoodyPlain;
      animation = kOnMap;
      ani_runner = 0;
      showing_dialog = 1;
      dialog_title = "Bankrupt";
      dialog_text = kBankruptText;
      // The first ground takes over on the map: wake it (and every other ground) wherever the camera is,
      // as opening the map would, so that its map taps work.
      game_.world().wake_all();
      game_.panel->stat = core::kMapMode;
    } else {
      game_.reset_whole_game();
      return;
    }
  }
  if (cirr_cash * 0.9 < bankrupt) game_.controller->cash_color = core::kCashRed;
}

bool Ground::map_tap() {
  // A tap, not a press: a press that becomes a drag pans the map and neither unlocks nor enters.
  const runtime::Pointer& p = game_.pointer();
  if (!game_.panel->map_tap.tapped()) return false;
  if (!presentation::in_range(p.x, x - 150, x + 150) || !presentation::in_range(p.y, y - 400, y - 100))
    return false;
  core::Globals& g = game_.g;
  const bool enter = unlock != 0;
  if (unlock == 0) {
    if (g.PERMIT >= perm) {
      g.PERMIT -= perm;
      unlock = 1;
      game_.hud->particles().burst_at(p, unlock_emitter, presentation::ParticleKind::unlock, 200);
    }
  } else {
    g.THEME = index;
    g.THEME_ID = this;
    game_.panel->move_camera = 1;
    ground_location(*this);
    animation = kZoomingIn;
    runner = 20;
    game_.panel->stat = core::kPanelPlay;
    game_.controller->amb_play = 0.2;
  }
  save_scene();
  game_.links->save_game_wide();
  return enter;
}

void Ground::step_zoom() {
  core::PanelState& p = *game_.panel;
  if (animation == kOnMap) {
    if (runner < 20) runner += 1;
    if (runner >= 20) p.map_view = 1;
    scale = 1 - 0.5 * std::sin(runner / 40 * std::numbers::pi);
  } else if (animation == kZoomingIn) {
    p.map_view = 0;
    if (runner <= 0) {
      animation = kInPlay;
    } else {
      runner -= 1;
    }
    scale = 1 - 0.5 * std::sin(runner / 40 * std::numbers::pi);
  }
}

void Ground::draw_world(runtime::Canvas& canvas) {
  const Ground* played = game_.g.THEME_ID;
  if (is_current()) {
    // The played ground is drawn whole, whatever opacity it had faded to on the map before it became the
    // played one (entered mid-fade, or handed play by a bankruptcy while it was hidden).
    alpha = 1;
    step_zoom();
  } else {
    scale = 0.5;
    double state = played ? played->animation : kInPlay;
    if (state == kOnMap) {
      alpha = std::min(1.0, alpha + 0.05);
    } else if (state == kZoomingIn) {
      alpha = std::max(0.0, alpha - 0.05);
    } else {
      alpha = 0;
    }
  }
  draw_ground_picture(*this, canvas);
  depth = 1080 - y;
}

void Ground::draw_screen(runtime::Canvas& canvas) {
  draw_ground_messages(*this, canvas);
}

void Ground::describe(runtime::FieldSink& out) const {
  kGroundFields.describe(*this, out);
}

}  // namespace grounds
