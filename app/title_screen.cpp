// The title entity: set-up, bird flocks from the bottom right, the drawing, and the press that starts play.
#include "app/title_screen.h"

#include <vector>

#include "app/game_session.h"
#include "grounds/bird_flock.h"
#include "play/game_controller.h"
#include "presentation/palette.h"
#include "presentation/sprite_ids.h"

namespace app {

namespace {

using presentation::Sprite;

constexpr double kMargin = 80;
constexpr runtime::Colour kInk = presentation::palette::kInk;
constexpr const char* kSoundCredit = "Sound effects synthesised by the game itself";

}  // namespace

void TitleScreen::on_create() {
  runtime::World& w = world();
  runtime::Platform& platform = w.platform();
  platform.canvas().set_background(play::kSky);
  game_.rng().randomize();
  // The window shows one 1920 by 1080 picture whatever the display, so the title lays out on the window.
  const runtime::Size size = platform.window_size();
  game_.g.WW = size.width;
  game_.g.HH = size.height;
  const runtime::SpriteInfo* ground = w.sprites().find(static_cast<int>(Sprite::ground));
  const int frames = ground ? ground->frames : 1;
  // A page still downloading the art has the art of some grounds only: the title shows one of those.
  std::vector<int> here;
  runtime::Canvas& canvas = platform.canvas();
  for (int f = 0; f < frames; ++f)
    if (canvas.art_here(static_cast<int>(Sprite::ground), f) &&
        canvas.art_here(static_cast<int>(Sprite::map), f) &&
        canvas.art_here(static_cast<int>(Sprite::road_all), f))
      here.push_back(f);
  if (static_cast<int>(here.size()) == frames || here.empty()) {
    sub = game_.rng().whole(0, frames - 1);
  } else {
    sub = here[static_cast<std::size_t>(game_.rng().whole(0, static_cast<double>(here.size()) - 1))];
  }
  timer[0] = game_.rng().whole(200, 600);
}

void TitleScreen::on_timer(int t) {
  if (t != 0) return;
  timer[0] = game_.rng().whole(200, 600);
  send_flock();
}

void TitleScreen::send_flock() {
  runtime::Random& rng = game_.rng();
  for (int i = 0; i < rng.whole(3, 5); ++i) {
    const double bx = game_.g.WW + 32 * rng.whole(0, 10);
    const double by = game_.g.HH + 32 * rng.whole(0, 10);
    auto& bird = world().create<grounds::Bird>(bx, by, nullptr);
    bird.speed = 15;
    bird.direction = 135;
    bird.scale_x = -1;
  }
}

void TitleScreen::update() {
  // Play waits for the rest of the art.
  if (!game_.pointer().pressed || !world().platform().canvas().all_art_here()) return;
  core::Game& game = game_;
  world().restart([&game](runtime::World& w) { start_game_room(game, w); });
}

void TitleScreen::draw_world(runtime::Canvas& canvas) {
  const double ww = runtime::World::kRoomWidth, hh = runtime::World::kRoomHeight;
  canvas.sprite(static_cast<int>(Sprite::light_gradient), 0, 0, 0, 1, 1, 0, runtime::kWhite, 0.7);

  // The ground's floating island, plate first and land on top as in play, sized to sit whole in the right
  // half of the picture.
  constexpr double kScale = 1.4;
  const double cx = ww - 590, land_y = hh / 2 - 10;
  canvas.sprite(static_cast<int>(Sprite::ground), sub, cx, land_y + 240 * kScale, kScale, kScale);
  canvas.sprite(static_cast<int>(Sprite::map), sub, cx, land_y, kScale, kScale);
  canvas.sprite(static_cast<int>(Sprite::road_all), sub, cx, land_y - 25 * kScale, kScale / 2, kScale / 2);
}

void TitleScreen::draw_screen(runtime::Canvas& canvas) {
  // The texts are the screen's: they grow with it on a small window.
  const double hh = world().platform().window_size().height / game_.ui.scale;
  using runtime::Font;
  using runtime::HAlign;
  using runtime::VAlign;
  // The name is the sky's white; a drop in the words' ink under it keeps it readable on the bright noon sky.
  constexpr double kDrop = 5;
  canvas.text("Tarrowmark", kMargin + kDrop, kMargin + kDrop,
              {Font::x_t, HAlign::left, VAlign::top, kInk, 0.9, -1});
  canvas.text("Tarrowmark", kMargin, kMargin, {Font::x_t, HAlign::left, VAlign::top, runtime::kWhite, 1, -1});
  const double maker_top = kMargin + canvas.text_height("Tarrowmark", Font::x_t, -1) + 8;
  canvas.text("A Quorvel's game", kMargin, maker_top, {Font::m_t, HAlign::left, VAlign::top, kInk, 1, -1});

  const double bottom = hh - kMargin;
  const char* call = canvas.all_art_here() ? "Tap to start" : "Loading the grounds...";
  canvas.text(call, kMargin, bottom, {Font::l_t, HAlign::left, VAlign::bottom, kInk, 1, -1});
  const double credit_x = kMargin + canvas.text_width(call, Font::l_t) + 40;
  canvas.text(kSoundCredit, credit_x, bottom, {Font::m_t, HAlign::left, VAlign::bottom, kInk, 1, -1});
  // A tap anywhere starts the game.
  canvas.touch_area("title", 0, 0, world().platform().window_size().width / game_.ui.scale, hh);
}

void start_title_room(core::Game& game, runtime::World& world) {
  game.begin_room();
  world.create<TitleScreen>(0, 0, game);
}

}  // namespace app
