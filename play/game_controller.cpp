// The game controller's handlers: room set-up, the per-frame counters and easing, ambience, autosave.
#include "play/game_controller.h"

#include <cmath>
#include <numbers>

#include "core/easing.h"
#include "core/inventory_voyage.h"
#include "core/save_format.h"
#include "core/save_reading.h"
#include "estates/estate_labels.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "objectives/objective_banner.h"
#include "panel/map_panel.h"
#include "play/core_file_fields.h"
#include "play/hud_view.h"
#include "play/import_commit.h"
#include "presentation/daylight.h"
#include "presentation/hud.h"
#include "presentation/sound_ids.h"

namespace play {

namespace {

struct MapSlot {
  double x, y, perm, unlock;
};
// One ground per map index, which is also its ground type.
constexpr std::array<MapSlot, core::kMapGrounds> kWorldMap{{
    {960, 1150, 0, 1},
    {360, 1450, 4, 0},
    {-240, 1750, 16, 0},
    {1560, 1450, 64, 0},
    {960, 1750, 256, 0},
    {1560, 2050, 1024, 0},
    {360, 850, 4192, 0},
    {2160, 1150, 16768, 0},
    {1560, 850, 67072, 0},
    {2160, 2350, 268288, 0},
}};

constexpr double kRatio = 16.0 / 9.0;

}  // namespace

void GameController::on_create() {
  core::Globals& g = game_.g;
  game_.controller = this;
  game_.links = &links_;
  game_.rng().randomize();

  // Fit the largest 16:9 rectangle into the display.
  runtime::Size display = game_.world().platform().display_size();
  if (display.width / display.height < kRatio) {
    g.WW = display.width;
    g.HH = g.WW / kRatio;
  } else {
    g.HH = display.height;
    g.WW = g.HH * kRatio;
  }
  game_.world().platform().resize_window({g.WW, g.HH});
  g.CAMERAX = 0;
  g.CAMERAY = 0;
  game_.world().platform().canvas().set_background(kSky);

  g.TIME = 0;
  time = 0;
  timer[0] = 1;  // start gate: the HUD waits for it

  g.CASH = 200;
  g.PERMIT = 100000;
  PERMIT_SHOW = g.PERMIT;
  g.THEME = grounds::kWoodyPlain;
  cash_color = core::kCashGreen;
  color_timeout = 0;
  object_complete = 0;

  // The HUD must exist before any ground: grounds make their unlock emitters in its particle system.
  game_.panel = &game_.world().create<panel::MapPanel>(150, 1000, game_);
  game_.banner = &game_.world().create<objectives::ObjectiveBanner>(1900, 100, game_);
  game_.hud = &game_.world().create<presentation::Hud>(0, 0, game_);
  game_.world().create<estates::EstateLabels>(0, 0, game_);

  tutorial = 0;
  ani_runner = 0;
  create_world_map();
  inven.clear();

  runtime::Audio& audio = game_.audio();
  audio.listener_position(0, 0, 0);
  FX = audio.create_emitter();
  ambient = audio.create_emitter();
  audio.emitter_position(FX, 100, -100, -100);
  aud_move = 0;
  FX_playing = -1;
  vx = vy = vz = 0;
  amb_play = 0;
  amb_gain = 0;
  amb_sound = 0;

  // A run killed during an import left it to be finished before any save is read.
  settle_import(game_.world().saves());
  load_or_write_core();
  // A run killed while saving the inventory and the voyage left them to be finished now.
  core::settle_inventory_and_voyage(game_.world().saves());
  load_or_write_inventory();
}

void GameController::create_world_map() {
  for (int i = 0; i < core::kMapGrounds; ++i) {
    const MapSlot& slot = kWorldMap[static_cast<std::size_t>(i)];
    auto& ground = game_.world().create<grounds::Ground>(slot.x, slot.y, game_);
    game_.map[static_cast<std::size_t>(i)] = &ground;
    if (i == 0) game_.g.THEME_ID = &ground;
    ground.index = i;
    ground.unlock = slot.unlock;
    ground.perm = slot.perm;
    ground.tutorial = 0;
  }
}

void GameController::load_or_write_core() {
  runtime::SaveArea& saves = game_.world().saves();
  if (auto v = core::read_save(saves, "CoreFile.txt", core::parse_core)) {
    kCoreFileFields.restore(*this, *v);
  } else {
    game_.write_save("CoreFile.txt", core::format_core(kCoreFileFields.save(*this)));
  }
}

void GameController::load_or_write_inventory() {
  runtime::SaveArea& saves = game_.world().saves();
  if (auto items = core::read_save(saves, "Inventory.txt", core::parse_inventory)) {
    inven.insert(inven.end(), items->begin(), items->end());
  } else {
    game_.write_save("Inventory.txt", core::format_inventory(inven));
  }
}

void GameController::save_core() {
  game_.write_save("CoreFile.txt", core::format_core(kCoreFileFields.save(*this)));
  const std::string inventory = core::format_inventory(inven);
  const std::optional<std::string> voyage = game_.ship ? game_.ship->voyage_text() : std::nullopt;
  if (!voyage) {
    game_.write_save("Inventory.txt", inventory);
  } else if (!game_.resetting()) {
    // Items a voyage hands over leave the ship as they enter the inventory: one moment for both files.
    core::write_inventory_and_voyage(game_.world().saves(), inventory, *voyage);
  }
}

void GameController::update() {
  core::Globals& g = game_.g;
  g.TIME += 1;
  runtime::Size window = game_.world().platform().window_size();
  // The screen's own units: the picture's, over the scale its elements are drawn at.
  g.WW = window.width / game_.ui.scale;
  g.HH = window.height / game_.ui.scale;
  core::ease_towards(PERMIT_SHOW, g.PERMIT, 10);

  cash_color = core::kCashGreen;
  if (color_timeout != 0) {
    color_timeout -= 1;
    cash_color = std::fmod(color_timeout, 10) < 5 ? core::kCashRed : core::kCashWhite;
  }

  runtime::Audio& audio = game_.audio();
  if (aud_move == 1) audio.emitter_velocity(FX, vx, vy, vz);
  if (game_.pointer().pressed) audio.play(presentation::sound_id(presentation::Sound::tap));
  step_ambience();
  if (object_complete != 0) object_complete -= 1;

  core::ease_towards(water_show, water, 30);
  core::ease_towards(gold_show, gold, 30);
  core::ease_towards(rum_show, rum, 30);
  core::ease_towards(copper_show, copper, 30);
  core::ease_towards(iron_show, iron, 30);
  core::ease_towards(energy_show, energy, 30);
  core::ease_towards(food_show, food, 30);
  core::ease_towards(popula_show, popula, 30);
  core::ease_towards(nuclear_show, nuclear, 30);

  if (tutorial >= 0 && tutorial <= 4 && game_.pointer().pressed) tutorial += 1;
  ani_runner += 1;

  if (std::fmod(g.TIME, 1000) == 500) save_core();
}

void GameController::step_ambience() {
  runtime::Audio& audio = game_.audio();
  if (amb_play == 0.8) {
    audio.emitter_gain(ambient, 0);
    amb_sound = audio.play_on(ambient, presentation::sound_id(presentation::Sound::ambience), true);
    amb_play = 0.9;
  } else if (amb_play == 0.9) {
    if (amb_gain < 1) amb_gain += 0.05;
    audio.emitter_gain(ambient, amb_gain);
    audio.emitter_gain(FX, 1 - amb_gain);
  } else if (amb_play == 0.2) {
    amb_gain -= 0.05;
    audio.emitter_gain(ambient, amb_gain);
    audio.emitter_gain(FX, 1 - amb_gain);
    if (amb_gain <= 0) {
      amb_play = 0;
      audio.stop(amb_sound);
    }
  }
}

void GameController::draw_world(runtime::Canvas& canvas) {
  // The light overlay lies over the whole scene, so the controller keeps the front-most layer (which also
  // puts the HUD of its screen draw over every other screen draw).
  depth = -1e9;
  time = presentation::daylight_factor(game_.g.TIME);
  // The calmer sky only shows the day less strongly: `time` and the rules that read it stay as they are.
  const double shown = game_.calmer_days ? presentation::calmer_daylight(time) : time;
  canvas.set_background(presentation::sky_colour(shown));
  presentation::draw_daylight_overlay(canvas, shown);
}

void GameController::draw_screen(runtime::Canvas& canvas) {
  draw_hud(game_, canvas);
}

void GameController::describe(runtime::FieldSink& out) const {
  kCoreFileFields.describe(*this, out);
}

}  // namespace play
