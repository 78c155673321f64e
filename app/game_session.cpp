// Wiring of one game run.
#include "app/game_session.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "app/controls_help.h"
#include "app/pause_menu_view.h"
#include "app/title_screen.h"
#include "grounds/ground.h"
#include "grounds/level_guide.h"
#include "play/game_controller.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/sound_ids.h"
#include "presentation/sprite_catalogue.h"

namespace app {

void start_game_room(core::Game& game, runtime::World& world) {
  game.begin_room();
  world.create<play::GameController>(0, 0, game);
}

GameSession::GameSession(const Config& config, runtime::Platform* platform)
    : saves_(std::make_unique<runtime::SaveArea>(config.save_dir, config.durable, nullptr,
                                                 runtime::SaveArea::Reporter{}, config.folder_locked)) {
  if (config.seed) {
    random_.fix_seed(*config.seed);
  } else {
    random_.randomize();
  }
  presentation::define_sprites(sprites_);
  if (!platform) {
    headless_ = std::make_unique<runtime::HeadlessPlatform>(config.display);
    platform = headless_.get();
  }
  platform_ = platform;
  world_ = std::make_unique<runtime::World>(*platform_, random_, *saves_, sprites_);
  still_ = std::make_unique<runtime::StillPicture>(*platform_);
  world_->draw_through(still_.get());
  game_ = std::make_unique<core::Game>(*world_);
  sound_ = std::make_unique<runtime::SoundMix>(
      platform_->audio(), std::set<int>{presentation::sound_id(presentation::Sound::ambience)});
  game_->use_audio(*sound_);
  settings_ = stored_ = load_settings(*saves_);
  if (config.title_first) {
    game_->first_screen = [this](runtime::World& w) { start_title_room(*game_, w); };
  } else {
    game_->first_screen = [this](runtime::World& w) { start_game_room(*game_, w); };
  }
  world_->start(game_->first_screen);
  // After the room's start, whose window fit it overrides.
  apply_settings();
}

void GameSession::apply_seeing() {
  presentation::set_high_contrast(settings_.high_contrast);
  game_->calmer_days = settings_.calmer_days;
}

void GameSession::apply_settings() {
  apply_seeing();
  sound_->set_effects(settings_.effects);
  sound_->set_ambience(settings_.ambience);
  if (settings_.window) {
    runtime::WindowPlace place = *settings_.window;
    place.fullscreen = settings_.fullscreen;
    platform_->place_window(place);
  } else if (settings_.fullscreen) {
    platform_->set_fullscreen(true);
  }
}

GameSession::~GameSession() = default;

void GameSession::set_script(const std::vector<runtime::PointerEvent>& events) {
  if (headless_) headless_->set_script(events);
}

bool GameSession::step() {
  if (quit_) return false;
  ++frame_;
  if (!platform_->begin_frame(frame_)) return false;
  const runtime::Pointer real = platform_->pointer();
  runtime::Pointer pointer = real;
  const runtime::Keys keys = platform_->keys();
  const runtime::Size view = screen_view();
  pointer.window_x = pointer.x / game_->ui.scale;
  pointer.window_y = pointer.y / game_->ui.scale;
  // The gear shows in the game room only: on the title screen its corner holds the game's name.
  const bool gear = game_->controller != nullptr;
  const MenuBox g = PauseMenu::gear(view.width, view.height);
  const double u = game_->ui.scale;
  game_->gear =
      gear ? runtime::Box{g.left * u, g.top * u, g.right * u, g.bottom * u} : runtime::Box{0, 0, 0, 0};
  const runtime::Box gear_touch = core::touchable({g.left, g.top, g.right, g.bottom}, game_->ui.least_touch);
  if (auto chosen = platform_->take_chosen_file()) file_chosen(*chosen);
  bool pause = false;
  if (!menu_.open()) {
    if (keys.pause || (keys.escape && !(gear && focus_.back_out(*game_)))) {
      pause = true;
    } else if (gear) {
      pointer = focus_.step(*game_, pointer, keys);
    } else if (keys.any) {
      // On the title any key starts the game, as a press does.
      pointer.x = kNowhereX;
      pointer.y = kNowhereY;
      pointer.pressed = pointer.released = true;
      pointer.held = false;
    }
    pause = pause || (gear && pointer.pressed &&
                      MenuBox{gear_touch.left, gear_touch.top, gear_touch.right, gear_touch.bottom}.contains(
                          pointer.window_x, pointer.window_y));
  }
  if (pause) {
    open_menu();
    focus_.drop_tap();
    // The key or press that opened the menu chooses nothing on it, and the pointer as it rests marks nothing.
    runtime::Pointer still = real;
    still.pressed = still.released = false;
    step_menu(still, {});
  } else if (menu_.open()) {
    step_menu(pointer, keys);
  } else {
    if (swallow_pointer_) {
      swallow_pointer_ = pointer.held;
      pointer.pressed = pointer.held = pointer.released = false;
    }
    still_->start_frame();
    world_->step(pointer);
    if (game_->take_progress()) save_progress();
    if (game_->controller) {
      {
        core::ScreenScale on_screen(platform_->canvas(), game_->ui);
        draw_gear(platform_->canvas(), view.width, view.height);
        platform_->canvas().touch_area("gear", gear_touch.left, gear_touch.top, gear_touch.right,
                                       gear_touch.bottom);
      }
      // The ring frames screen and world alike in picture units.
      focus_.draw(*game_, platform_->canvas());
    }
  }
  sound_->hold_effects(menu_.open());
  platform_->end_frame();
  return !quit_;
}

void GameSession::open_menu() {
  menu_.show();
  note_.clear();
  ready_.reset();
}

runtime::Size GameSession::screen_view() {
  game_->ui = core::ui_scale_for(platform_->window_pixels(), larger_text());
  world_->set_ui_scale(game_->ui.scale, game_->ui.least_text);
  PauseMenu::least_touch = game_->ui.least_touch;
  const runtime::Size picture = platform_->window_size();
  return {picture.width / game_->ui.scale, picture.height / game_->ui.scale};
}

core::UiScale GameSession::menu_scale() {
  // Larger text on a low window would leave the rows no room: the menu grows only as far as they fit.
  core::UiScale ui = game_->ui;
  const double picture_height = platform_->window_size().height;
  const double touch = ui.least_touch * ui.scale;
  for (;;) {
    PauseMenu::least_touch = touch / ui.scale;
    if (ui.scale <= 1 || PauseMenu::fits(picture_height / ui.scale)) return ui;
    ui.scale = std::max(1.0, ui.scale - 0.01);
    ui.least_touch = touch / ui.scale;
  }
}

void GameSession::step_menu(const runtime::Pointer& pointer, const runtime::Keys& keys) {
  screen_view();
  const core::UiScale ui = menu_scale();
  const runtime::Size picture = platform_->window_size();
  const runtime::Size view{picture.width / ui.scale, picture.height / ui.scale};
  const std::vector<presentation::TextPage> pages = help_pages();
  // The menu lies on the screen: its rows are in the screen's own units.
  runtime::Pointer on_screen = pointer;
  on_screen.x = pointer.x / ui.scale;
  on_screen.y = pointer.y / ui.scale;
  // In the window's pixels, which the UI scale leaves where they are: the menu tells a moving mouse by them.
  const runtime::Size pixels = platform_->window_pixels();
  on_screen.window_x = pointer.x * pixels.width / 1920;
  on_screen.window_y = pointer.y * pixels.height / 1080;
  act(menu_.step(on_screen, keys, view.width, view.height, pages));
  swallow_pointer_ = pointer.held;
  MenuLook look;
  // The game as it stood when it paused, under the menu. A help page stands alone: the paused picture may
  // hold a tutorial or guide box of its own whose text would show through the page's.
  const bool help = menu_.page() >= 0;
  if (!help) still_->draw_again();
  look.still = !help && still_->kept();
  look.touch = pointer.touch;
  look.effects = settings_.effects;
  look.ambience = settings_.ambience;
  look.fullscreen = platform_->fullscreen();
  look.note = note_;
  look.note_ok = note_ok_;
  if (game_->controller) {
    const double t = game_->controller->time;
    look.daylight = game_->calmer_days ? presentation::calmer_daylight(t) : t;
    if (const grounds::Ground* g = game_->current()) look.ground = g->index;
  }
  look.larger_text = settings_.larger_text;
  look.high_contrast = settings_.high_contrast;
  look.calmer_days = settings_.calmer_days;
  core::ScreenScale scaled(platform_->canvas(), ui);
  draw_pause_menu(platform_->canvas(), menu_, look, pages, view.width, view.height);
  report_menu_touch(platform_->canvas(), menu_, pages, view.width, view.height);
}

void GameSession::act(PauseMenu::Action action) {
  switch (action) {
    case PauseMenu::Action::none:
    case PauseMenu::Action::closed:
      return;
    case PauseMenu::Action::effects:
      settings_.effects = !settings_.effects;
      sound_->set_effects(settings_.effects);
      break;
    case PauseMenu::Action::ambience:
      settings_.ambience = !settings_.ambience;
      sound_->set_ambience(settings_.ambience);
      break;
    case PauseMenu::Action::fullscreen:
      platform_->set_fullscreen(!platform_->fullscreen());
      break;
    case PauseMenu::Action::larger_text:
      settings_.larger_text = !settings_.larger_text;
      break;
    case PauseMenu::Action::high_contrast:
      settings_.high_contrast = !settings_.high_contrast;
      apply_seeing();
      break;
    case PauseMenu::Action::calmer_days:
      settings_.calmer_days = !settings_.calmer_days;
      apply_seeing();
      break;
    case PauseMenu::Action::export_progress: {
      // What the last seconds of play earned goes with it.
      save_everything();
      tell(export_progress(*saves_, *platform_, std::time(nullptr)));
      return;
    }
    case PauseMenu::Action::import_progress:
      import_asked();
      return;
    case PauseMenu::Action::quit:
      if (platform_->can_quit()) {
        quit_ = true;
        return;
      }
      // A page cannot close its tab: the player goes back to the title, with everything saved.
      save_everything();
      store();
      world_->restart(game_->first_screen);
      return;
  }
  store();
}

void GameSession::tell(const TransferNote& done) {
  note_ = done.text;
  note_ok_ = done.ok;
  // Also on the error stream, where a player at a terminal (or a page's console) reads it in one line.
  std::fprintf(stderr, "tarrowmark: %s\n", one_line(done.text).c_str());
}

void GameSession::import_asked() {
  note_ok_ = true;
  if (ready_) {
    import_from(*std::exchange(ready_, std::nullopt), true);
  } else if (platform_->pick_file()) {
    picking_ = true;
    note_ = "Choose the file of exported progress.";
  } else if (auto newest = newest_export(saves_->folder())) {
    // Named first, read at the second choice: the player sees which progress replaces the one in play.
    ready_ = newest;
    note_ = "Choose Import progress again to play#" + newest->filename().string() +
            "#or drop another export on this window.";
  } else {
    note_ok_ = false;
    note_ =
        "No exported progress found: drop one on this window,#or put it in " + shown_folder(saves_->folder());
  }
}

void GameSession::file_chosen(const std::filesystem::path& path) {
  if (!menu_.open()) open_menu();
  // A file picked in the page was asked for by Import: it is read at once.
  if (std::exchange(picking_, false)) {
    import_from(path, false);
    return;
  }
  // A file dropped on the window waits for the player to choose Import.
  ready_ = path;
  note_ok_ = true;
  note_ = "Choose Import progress to play#" + path.filename().string();
}

void GameSession::import_from(const std::filesystem::path& path, bool keep_previous) {
  const TransferNote done = import_progress(*saves_, path, keep_previous, std::time(nullptr));
  tell(done);
  if (!done.ok) return;
  // The game in play never saves again: it starts anew on the imported files, as a launch would.
  menu_.hide();
  world_->start(game_->first_screen);
}

void GameSession::store() {
  settings_.fullscreen = platform_->fullscreen();
  if (auto place = platform_->window_place()) settings_.window = place;
  if (settings_ == stored_) return;
  if (store_settings(*saves_, settings_)) stored_ = settings_;
}

std::vector<presentation::TextPage> GameSession::help_pages() const {
  std::vector<presentation::TextPage> pages;
  for (double t = 0; t < presentation::kTutorialPages; ++t)
    if (const presentation::TextPage* p = presentation::tutorial_page(t)) pages.push_back(*p);
  if (const grounds::Ground* g = game_->current(); g && game_->controller) {
    for (double t = 1; t < grounds::guide_steps(g->index); ++t)
      if (const presentation::TextPage* p = grounds::guide_page(g->index, t)) pages.push_back(*p);
  }
  pages.push_back(controls_page());
  return pages;
}

void GameSession::run(long frames) {
  for (long i = 0; i < frames; ++i)
    if (!step()) return;
}

void GameSession::save_everything() {
  core::Game& game = *game_;
  if (game.resetting() || !game.controller) return;
  for (grounds::Ground* ground : game.map)
    if (ground && ground->loaded()) ground->save_scene();
  play::controller_of(game).save_core();
  saves_->sync_pending();
}

void GameSession::save_progress() {
  core::Game& game = *game_;
  if (game.resetting() || !game.controller) return;
  if (grounds::Ground* ground = game.current(); ground && ground->loaded()) ground->save_scene();
  play::controller_of(game).save_core();
  saves_->sync_pending();
}

void GameSession::close() {
  save_everything();
  store();
  saves_->sync_pending();
}

}  // namespace app
