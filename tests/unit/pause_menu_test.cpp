// The pause menu as a player uses it: it holds the game still, switches sound and fullscreen, pages the help
// without touching saved progress, quits with a save, and the settings it keeps bring the window back as it
// was at the next launch. Also the settings file's reading and the sound switches on their own.
#include "app/pause_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/pause_menu_view.h"
#include "app/settings.h"
#include "grounds/level_guide.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "recording_canvas.h"
#include "runtime/sound_mix.h"
#include "test_session.h"

namespace {

using app::PauseMenu;
using runtime::Keys;
using runtime::PointerAction;

// Audio that remembers the last gain of every emitter and counts the plain sounds played.
class RecordingAudio final : public runtime::Audio {
 public:
  void listener_position(double, double, double) override {}
  int create_emitter() override { return next_emitter_++; }
  void emitter_position(int, double, double, double) override {}
  void emitter_velocity(int, double, double, double) override {}
  void emitter_gain(int emitter, double gain) override { gains[emitter] = gain; }
  void emitter_pitch(int, double) override {}
  runtime::SoundHandle play_on(int, int, bool) override { return ++next_sound_; }
  runtime::SoundHandle play(int) override {
    ++plain_sounds;
    return ++next_sound_;
  }
  void stop(runtime::SoundHandle) override {}

  std::map<int, double> gains;
  int plain_sounds = 0;

 private:
  int next_emitter_ = 0;
  double next_sound_ = 0;
};

// The headless backend with that audio.
class DeskPlatform final : public runtime::Platform {
 public:
  runtime::HeadlessPlatform inner;
  RecordingAudio sound;

  runtime::Canvas& canvas() override { return inner.canvas(); }
  runtime::Audio& audio() override { return sound; }
  runtime::Size display_size() override { return inner.display_size(); }
  runtime::Size window_size() override { return inner.window_size(); }
  void resize_window(runtime::Size size) override { inner.resize_window(size); }
  bool begin_frame(long frame) override { return inner.begin_frame(frame); }
  runtime::Pointer pointer() override { return inner.pointer(); }
  runtime::Keys keys() override { return inner.keys(); }
  bool fullscreen() override { return inner.fullscreen(); }
  void set_fullscreen(bool on) override { inner.set_fullscreen(on); }
  std::optional<runtime::WindowPlace> window_place() override { return inner.window_place(); }
  void place_window(const runtime::WindowPlace& place) override { inner.place_window(place); }
  bool can_quit() override { return quits; }
  void end_frame() override {}

  bool quits = true;  // false as in a browser's page
};

class PauseMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing_support::fresh_folder(); }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(folder);
  }
  app::GameSession& launch(bool title_first = false) {
    session.reset();
    platform = std::make_unique<DeskPlatform>();
    app::GameSession::Config config;
    config.save_dir = folder;
    config.seed = 3;
    config.durable = false;
    config.title_first = title_first;
    session = std::make_unique<app::GameSession>(config, platform.get());
    return *session;
  }
  core::Game& game() { return session->game(); }
  long next() const { return session->frames_run() + 1; }
  // A tap in the next frame, released in the one after; runs both.
  bool tap(double x, double y) {
    platform->inner.set_script(
        {{next(), PointerAction::press, x, y}, {next() + 1, PointerAction::release, x, y}});
    const bool a = session->step();
    return session->step() && a;
  }
  bool tap_row(PauseMenu::Item item) {
    const app::MenuBox r = PauseMenu::row(static_cast<int>(item), 1920, 1080);
    return tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void open_by_gear() {
    const app::MenuBox g = PauseMenu::gear(1920, 1080);
    tap((g.left + g.right) / 2, (g.top + g.bottom) / 2);
  }
  bool press(Keys keys) {
    platform->inner.press_keys_at(next(), keys);
    return session->step();
  }
  // Whether the saved game-wide file holds this TIME (the autosave's would be older).
  bool saved_at(double time) {
    const std::optional<std::string> core_file = session->saves().read("CoreFile.txt");
    if (!core_file) return false;
    std::istringstream words(*core_file);
    for (double v; words >> v;)
      if (v == time) return true;
    return false;
  }
  std::string settings_file() {
    std::ifstream in(folder / "Settings.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path folder;
  std::unique_ptr<DeskPlatform> platform;
  std::unique_ptr<app::GameSession> session;
};

TEST_F(PauseMenuTest, HoldsTheGameStillAndKeepsItsTapsFromIt) {
  launch();
  session->run(20);
  const double time = game().g.TIME;
  const double page = game().controller->tutorial;

  open_by_gear();
  ASSERT_TRUE(session->menu().open());
  EXPECT_EQ(game().g.TIME, time) << "the frame of the gear's press is the menu's";
  const int fx = 0;  // the controller's first emitter: the effects, where a flock's loop plays
  EXPECT_EQ(platform->sound.gains[fx], 0) << "the effects are silent over the paused game";
  session->run(100);
  // A tap on the card away from every row, and one where the world's estates lie beyond the card.
  tap(1500, 540);
  tap(576, PauseMenu::card(1920, 1080).top + 60);
  EXPECT_EQ(game().g.TIME, time);
  EXPECT_EQ(game().controller->tutorial, page) << "no tap reached the tutorial";
  EXPECT_EQ(platform->sound.plain_sounds, 0) << "nor the game's tap sound";

  // Resume by the row: the game goes on, and the press that chose it never reaches the game.
  tap_row(PauseMenu::Item::resume);
  EXPECT_FALSE(session->menu().open());
  EXPECT_EQ(game().controller->tutorial, page);
  EXPECT_EQ(game().g.TIME, time + 1) << "the release's frame runs the game, the press's did not";
  EXPECT_GT(platform->sound.gains[fx], 0) << "and sound again once it goes on";

  // Esc opens and closes it as well.
  press({.escape = true});
  EXPECT_TRUE(session->menu().open());
  session->run(10);
  press({.escape = true});
  EXPECT_FALSE(session->menu().open());
  session->run(5);
  EXPECT_EQ(game().g.TIME, time + 6);
}

// Esc opens the menu over a pointer that rests where the Quit row appears, or that moves onto it after;
// then Esc, Enter or a click. Only a pointer that moves marks a row; a click always chooses the row under it.
TEST_F(PauseMenuTest, PointerRestingOrMovingThenEscEnterOrClick) {
  enum class Input { esc, enter, click };
  struct Case {
    bool moving;
    Input input;
    PauseMenu::Item marked;  // before the input
    bool quits;
  };
  using Item = PauseMenu::Item;
  const Case cases[] = {
      {false, Input::esc, Item::resume, false},  {false, Input::enter, Item::resume, false},
      {false, Input::click, Item::resume, true}, {true, Input::esc, Item::quit, false},
      {true, Input::enter, Item::quit, true},    {true, Input::click, Item::quit, true},
  };
  const app::MenuBox quit = PauseMenu::row(static_cast<int>(Item::quit), 1920, 1080);
  const double x = (quit.left + quit.right) / 2, y = (quit.top + quit.bottom) / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.moving ? "moving, " : "resting, ") << static_cast<int>(c.input));
    launch();
    session->run(10);
    platform->inner.set_script({{next(), PointerAction::move, x, y}});
    session->run(5);
    press({.escape = true});
    ASSERT_TRUE(session->menu().open());
    if (c.moving) platform->inner.set_script({{next() + 2, PointerAction::move, x + 30, y}});
    session->run(5);
    EXPECT_EQ(session->menu().selected(), static_cast<int>(c.marked));
    const double time = game().g.TIME;
    bool running = true;
    if (c.input == Input::esc) running = press({.escape = true});
    if (c.input == Input::enter) running = press({.confirm = true});
    if (c.input == Input::click) running = tap(c.moving ? x + 30 : x, y);
    EXPECT_EQ(!running, c.quits);
    if (c.quits) continue;
    EXPECT_FALSE(session->menu().open());
    session->run(3);
    EXPECT_GT(game().g.TIME, time) << "the game runs on";
  }
}

// The menu growing under a resting mouse as Larger text turns on moves no mark: the pointer stayed put.
TEST_F(PauseMenuTest, LargerTextUnderARestingMouseKeepsTheMarkOnItsRow) {
  launch();
  session->run(10);
  press({.escape = true});
  // Off the card's one column; the two columns of the larger menu reach here.
  platform->inner.set_script({{next(), PointerAction::move, 1300, 560}});
  session->run(3);
  while (session->menu().selected() != static_cast<int>(PauseMenu::Item::larger_text)) press({.down = true});
  std::fprintf(stderr, "before %d\n", session->menu().selected());
  press({.confirm = true});
  for (int i = 0; i < 3; ++i) {
    std::fprintf(stderr, "sel %d\n", session->menu().selected());
    session->run(1);
  }
  EXPECT_EQ(session->menu().selected(), static_cast<int>(PauseMenu::Item::larger_text));
}

// The note of an export stands below the lowest row whether the rows stand in one column or two.
TEST(PauseMenuLook, TheNoteStandsBelowEveryRow) {
  app::PauseMenu menu;
  menu.show();
  for (const auto& [ww, hh] : {std::pair{1920.0, 1080.0}, {1477.0, 831.0}, {634.0, 293.0}}) {
    SCOPED_TRACE(::testing::Message() << ww << "x" << hh);
    testing_support::RecordingCanvas canvas;
    app::MenuLook look;
    look.note =
        "Progress exported to /home/player/.local/share/tarrowmark/tarrowmark-progress-2027-01-02.txt";
    app::draw_pause_menu(canvas, menu, look, {}, ww, hh);
    const testing_support::DrawCall* note = canvas.find_text(look.note);
    ASSERT_NE(note, nullptr);
    const double top =
        note->v[1] - canvas.text_height(look.note, note->style.font, note->style.wrap_width) / 2;
    for (int i = 0; i < PauseMenu::kItems; ++i) EXPECT_GE(top, PauseMenu::row(i, ww, hh).bottom) << i;
  }
}

// Larger text, high contrast and the calmer sky: each row turns its switch on, the file keeps it, and the
// next launch starts with it; the daylight factor the rules read is the same either way.
TEST_F(PauseMenuTest, SeeingSwitchesTakeEffectAndAreKept) {
  struct Case {
    PauseMenu::Item row;
    bool app::Settings::*on;
    const char* line;
  };
  for (const Case c : {Case{PauseMenu::Item::larger_text, &app::Settings::larger_text, "larger_text 1"},
                       Case{PauseMenu::Item::high_contrast, &app::Settings::high_contrast, "high_contrast 1"},
                       Case{PauseMenu::Item::calmer_days, &app::Settings::calmer_days, "calmer_days 1"}}) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove_all(folder);
    launch();
    session->run(10);
    EXPECT_EQ(game().ui.scale, 1);
    EXPECT_EQ(presentation::text_contrast(), presentation::kReadableContrast);
    open_by_gear();
    tap_row(c.row);
    EXPECT_TRUE(session->settings().*c.on);
    EXPECT_NE(settings_file().find(c.line), std::string::npos) << settings_file();
    launch();
    session->run(10);
    EXPECT_TRUE(session->settings().*c.on);
    EXPECT_EQ(game().ui.scale, c.on == &app::Settings::larger_text ? core::kLargerText : 1);
    EXPECT_EQ(presentation::text_contrast(), c.on == &app::Settings::high_contrast
                                                 ? presentation::kHighContrast
                                                 : presentation::kReadableContrast);
    EXPECT_EQ(game().calmer_days, c.on == &app::Settings::calmer_days);
    EXPECT_DOUBLE_EQ(game().controller->time, presentation::daylight_factor(game().g.TIME));
  }
  presentation::set_high_contrast(false);
}

TEST_F(PauseMenuTest, SoundSwitchesMuteAndUnmuteAndAreKept) {
  launch();
  session->run(10);
  open_by_gear();
  tap_row(PauseMenu::Item::effects);
  EXPECT_FALSE(session->settings().effects);
  EXPECT_NE(settings_file().find("effects 0"), std::string::npos);
  tap_row(PauseMenu::Item::ambience);
  EXPECT_FALSE(session->settings().ambience);
  press({.escape = true});

  // With both off every emitter is silent and a tap plays nothing.
  tap(1700, 600);
  session->run(5);
  EXPECT_EQ(platform->sound.plain_sounds, 0);
  for (const auto& [emitter, gain] : platform->sound.gains) EXPECT_EQ(gain, 0) << "emitter " << emitter;

  // A second launch starts muted, and turning the effects on gives the taps their sound back.
  launch();
  session->run(10);
  EXPECT_FALSE(session->settings().effects);
  tap(1700, 600);
  EXPECT_EQ(platform->sound.plain_sounds, 0);
  open_by_gear();
  tap_row(PauseMenu::Item::effects);
  press({.escape = true});
  tap(1700, 600);
  EXPECT_EQ(platform->sound.plain_sounds, 1);
  EXPECT_NE(settings_file().find("effects 1"), std::string::npos);
  EXPECT_NE(settings_file().find("ambience 0"), std::string::npos);
}

TEST_F(PauseMenuTest, FullscreenByTapAndByKeys) {
  launch();
  session->run(5);
  open_by_gear();
  tap_row(PauseMenu::Item::fullscreen);
  EXPECT_TRUE(platform->fullscreen());
  EXPECT_TRUE(session->settings().fullscreen);
  // Keys: the tapped row stays marked, and Enter chooses the marked row.
  press({.down = true});
  press({.up = true});
  ASSERT_EQ(session->menu().selected(), static_cast<int>(PauseMenu::Item::fullscreen));
  press({.confirm = true});
  EXPECT_FALSE(platform->fullscreen());
  EXPECT_NE(settings_file().find("fullscreen 0"), std::string::npos);
}

TEST_F(PauseMenuTest, QuitSavesAsClosingTheWindowDoes) {
  launch();
  session->run(700);  // past the first autosave at TIME 500
  open_by_gear();
  const double time = game().g.TIME;
  EXPECT_FALSE(tap_row(PauseMenu::Item::quit)) << "the session reports the player has left";
  session->close();
  EXPECT_TRUE(saved_at(time)) << "the saved game holds this frame's TIME " << time << ", not the autosave's";
}

// A page cannot close its tab: Quit there saves and goes back to the title, from which play goes on.
TEST_F(PauseMenuTest, QuitWhereTheGameCannotEndGoesBackToTheTitleWithASave) {
  launch(true);
  platform->quits = false;
  tap(960, 540);
  session->run(700);
  ASSERT_NE(game().controller, nullptr);
  open_by_gear();
  const double time = game().g.TIME;
  EXPECT_TRUE(tap_row(PauseMenu::Item::quit)) << "the session goes on";
  EXPECT_FALSE(session->menu().open());
  EXPECT_EQ(game().controller, nullptr) << "on the title screen";
  EXPECT_TRUE(saved_at(time));
  tap(960, 540);
  session->run(10);
  ASSERT_NE(game().controller, nullptr);
  EXPECT_GT(game().g.TIME, time) << "the game goes on from its save";
}

TEST_F(PauseMenuTest, SecondLaunchOpensTheWindowAsItWasLeft) {
  launch();
  session->run(3);
  platform->place_window({40, 60, 1280, 720, false});
  session->close();

  launch();
  EXPECT_EQ(platform->window_place(), (runtime::WindowPlace{40, 60, 1280, 720, false}));
  EXPECT_EQ(platform->window_size().width, 1280);

  // Left fullscreen: it comes back fullscreen, with the window's own place to return to.
  platform->set_fullscreen(true);
  session->close();
  launch();
  EXPECT_TRUE(platform->fullscreen());
  EXPECT_EQ(platform->window_place()->width, 1280);
}

TEST_F(PauseMenuTest, DamagedSettingsMeanDefaults) {
  for (const char* text :
       {"effects 2\n", "window 1 2 0 5\n", "fullscreen\n", "\x01\x02garbage", "window 1 2 3\n"}) {
    SCOPED_TRACE(text);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Settings.txt", std::ios::binary) << text;
    launch();
    session->run(10);
    EXPECT_EQ(session->settings(), app::Settings{});
    EXPECT_EQ(game().g.TIME, 10);
  }
}

TEST(Settings, ReadBackAsWrittenAndUnknownLinesSkipped) {
  app::Settings s;
  s.effects = false;
  s.fullscreen = true;
  s.window = runtime::WindowPlace{-30, 12, 1600, 900, true};
  s.larger_text = s.calmer_days = true;
  EXPECT_EQ(app::parse_settings(app::settings_text(s)), s);
  // A file from before the switches for seeing and reading loads, with them off.
  const auto old = app::parse_settings("effects 0\nambience 1\nfullscreen 0\nwindow 5 6 800 450\n");
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->effects);
  EXPECT_FALSE(old->larger_text || old->high_contrast || old->calmer_days);
  EXPECT_EQ(old->window->width, 800);
  EXPECT_FALSE(app::parse_settings("high_contrast 2\n")) << "a bad value is damage";
  EXPECT_EQ(app::parse_settings("volume 7\nambience 0\n")->ambience, false);
  EXPECT_EQ(app::parse_settings(""), app::Settings{});
}

TEST_F(PauseMenuTest, HelpPagesTheTutorialThenTheGuideAndChangesNoProgress) {
  launch();
  session->run(10);
  grounds::Ground& island = *game().map[9];
  game().g.THEME_ID = &island;
  const std::vector<presentation::TextPage> pages = session->help_pages();
  ASSERT_EQ(pages.size(), 5u + 3u + 1u)
      << "five tutorial pages, the Island's three guide pages and the keys and buttons";
  EXPECT_EQ(pages[0].title, presentation::tutorial_page(0)->title);
  EXPECT_EQ(pages[5].title, grounds::guide_page(9, 1)->title);
  EXPECT_EQ(pages[7].title, grounds::guide_page(9, 3)->title);

  const double tutorial = game().controller->tutorial, guide = island.tutorial;
  open_by_gear();
  tap_row(PauseMenu::Item::help);
  EXPECT_EQ(session->menu().page(), 0);
  for (int i = 1; i < 9; ++i) {
    tap(960, 540);
    EXPECT_EQ(session->menu().page(), i);
  }
  tap(960, 540);
  EXPECT_EQ(session->menu().page(), -1) << "after the last page, back to the menu";
  // The keys turn them both ways; back stops at the first page.
  tap_row(PauseMenu::Item::help);
  const std::pair<Keys, int> turns[] = {
      {{.right = true}, 1}, {{.down = true}, 2},      {{.page_down = true}, 3}, {{.confirm = true}, 4},
      {{.left = true}, 3},  {{.up = true}, 2},        {{.page_up = true}, 1},   {{.backspace = true}, 0},
      {{.up = true}, 0},    {{.page_down = true}, 1},
  };
  for (const auto& [keys, page] : turns) {
    press(keys);
    EXPECT_EQ(session->menu().page(), page);
  }
  press({.escape = true});
  tap_row(PauseMenu::Item::help);
  press({.escape = true});
  EXPECT_EQ(session->menu().page(), -1);
  EXPECT_TRUE(session->menu().open());
  EXPECT_EQ(game().controller->tutorial, tutorial);
  EXPECT_EQ(island.tutorial, guide);
}

// The card's foot names the way back that the player's input has: Esc on a keyboard, the Resume row by touch.
TEST(PauseMenuLook, TheHintIsWordedForTheInputInUse) {
  app::PauseMenu menu;
  menu.show();
  for (bool touch : {false, true}) {
    testing_support::RecordingCanvas canvas;
    app::MenuLook look;
    look.touch = touch;
    app::draw_pause_menu(canvas, menu, look, {}, 1920, 1080);
    bool names_esc = false, names_resume = false;
    for (const std::string& t : canvas.texts()) {
      names_esc = names_esc || t.find("Esc") != std::string::npos;
      names_resume = names_resume || t.starts_with("Tap Resume");
    }
    EXPECT_EQ(names_esc, !touch) << touch;
    EXPECT_EQ(names_resume, touch) << touch;
  }
}

TEST(SoundMix, SwitchesSilenceTheirEmittersAndRestoreTheGamesGains) {
  RecordingAudio out;
  runtime::SoundMix mix(out, {3});
  const int fx = mix.create_emitter(), ambient = mix.create_emitter();
  mix.emitter_gain(fx, 0.7);
  mix.emitter_gain(ambient, 0.4);
  mix.play_on(ambient, 3, true);

  mix.set_ambience(false);
  EXPECT_EQ(out.gains[ambient], 0);
  EXPECT_EQ(out.gains[fx], 0.7);
  mix.emitter_gain(ambient, 0.9);  // the game's fade goes on unheard
  EXPECT_EQ(out.gains[ambient], 0);

  mix.set_effects(false);
  EXPECT_EQ(out.gains[fx], 0);
  EXPECT_EQ(mix.play(0), -1);
  EXPECT_EQ(out.plain_sounds, 0);

  mix.set_ambience(true);
  mix.set_effects(true);
  EXPECT_EQ(out.gains[ambient], 0.9);
  EXPECT_EQ(out.gains[fx], 0.7);
  mix.play(0);
  EXPECT_EQ(out.plain_sounds, 1);
}

}  // namespace
