// The tarrowmark program: parses its options, then runs the game in its window, headless, or off screen for
// a screenshot. Exit status: 0 when all went well; 1 when the game could not run (no window, the save
// folder in use by another copy, a screenshot not written); 2 for a bad command line or input script; 3
// when the game ran but some save could not be written (or a save file had to be left alone unread). A run
// ended by SIGTERM, SIGHUP or SIGINT saves first and exits with one of these as well.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/process_age.h"
#include "app/settings.h"
#include "app/state_dump.h"
#include "presentation/game_assets.h"
#include "runtime/save_folder_lock.h"
#include "runtime/stop_signals.h"
#include "runtime/window/frame_loop.h"
#include "runtime/window/window_backend.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "tarrowmark: %s\n", message.c_str());
  return 2;
}

constexpr int kCannotRun = 1;
constexpr int kSavesLost = 3;

}  // namespace

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

namespace {
std::function<std::string()> layout_of_last_frame;
std::string layout_text;
}  // namespace

// The page asks where the last frame drew its texts and touch areas: the browser test measures them by it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarrowmark_layout_report() {
  layout_text = layout_of_last_frame ? layout_of_last_frame() : std::string("{}");
  return layout_text.c_str();
}
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::parse_options(args);
  const std::string usage = app::usage();
  if (!parsed.error.empty()) return fail(parsed.error + " (" + usage + ")");
  const app::AppOptions& o = parsed.options;
  const std::filesystem::path save_folder = o.save_dir ? *o.save_dir : runtime::SaveArea::default_folder();
  if (o.help) {
    std::fputs(app::help_text(save_folder).c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::puts("tarrowmark " TARROWMARK_VERSION);
    return 0;
  }

  // Everything that can be wrong with the input is found before any save file is touched.
  std::vector<runtime::PointerEvent> script;
  if (o.input) {
    std::error_code ec;
    if (std::filesystem::is_directory(*o.input, ec))
      return fail("cannot read input file '" + o.input->string() + "': it is a folder");
    std::ifstream in(*o.input, std::ios::binary);
    if (!in) return fail("cannot read input file '" + o.input->string() + "'");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail("cannot read input file '" + o.input->string() + "'");
    std::string error;
    script = app::parse_pointer_script(text.str(), error);
    if (!error.empty()) return fail(o.input->string() + " " + error);
  }
  if (o.screenshot) {
    if (!o.frames) return fail("--screenshot needs --frames N");
    std::filesystem::path folder = o.screenshot->parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
      return fail("cannot write screenshot '" + o.screenshot->string() + "': no folder '" + folder.string() +
                  "'");
  }

  // One copy of the game to a save folder: a second one would write the same files from another state.
  const std::filesystem::path& save_dir = save_folder;
  const bool windowed = !o.headless && !o.screenshot;
  runtime::SaveFolderLock lock(save_dir);
  if (lock.state() == runtime::SaveFolderLock::State::in_use) {
    const std::string message =
        "the game is already running with the save folder '" + save_dir.string() + "'";
    std::fprintf(stderr, "tarrowmark: %s\n", message.c_str());
    if (windowed)
      runtime::show_error_box("Tarrowmark",
                              "The game is already running with this save folder:\n" + save_dir.string());
    return kCannotRun;
  }
  if (lock.state() == runtime::SaveFolderLock::State::blocked) {
    std::fprintf(stderr, "tarrowmark: cannot lock the save folder: %s\n", lock.why().c_str());
    if (windowed) runtime::show_error_box("Tarrowmark", "The save folder cannot be locked:\n" + lock.why());
    return kCannotRun;
  }
  if (!lock.note().empty()) std::fprintf(stderr, "tarrowmark: %s\n", lock.note().c_str());
  if (lock.state() == runtime::SaveFolderLock::State::unsupported)
    std::fprintf(stderr, "tarrowmark: cannot lock the save folder '%s' (%s): keep to one copy of the game\n",
                 save_dir.string().c_str(), lock.why().c_str());
  const bool folder_locked = lock.state() == runtime::SaveFolderLock::State::held;

  // A screenshot is drawn off screen and, like a headless run, starts in the game room unless --title asks
  // for the title screen. The window opens on the title screen.
  std::shared_ptr<runtime::Platform> platform;
  if (o.screenshot || windowed) {
    runtime::WindowOptions wo;
    wo.assets = presentation::game_assets();
    wo.offscreen = !windowed;
    wo.script = script;
    wo.first_drawn_frame = o.frames ? std::max(1L, *o.frames) : 1;
    if (o.window_pixels) wo.window_pixels = *o.window_pixels;
    // The window opens where the player left it; the session applies the rest of the settings.
    // A look at one file only: the session's own save area says whatever is wrong with the folder.
    const app::Settings settings = app::peek_settings(runtime::SaveArea(
        save_dir, true, nullptr, [](const std::string&) {}, false));
    wo.place = settings.window;
    if (wo.place) wo.place->fullscreen = settings.fullscreen;
    std::string why;
    platform = runtime::make_window_platform(wo, &why);
    if (!platform) {
      std::fprintf(stderr, "tarrowmark: cannot open a window (%s)\n", why.c_str());
      return kCannotRun;
    }
  }

  app::GameSession::Config config;
  config.save_dir = save_dir;
  config.seed = o.seed;
  config.title_first = windowed || o.title;
  config.folder_locked = folder_locked;
  if (platform) config.display = platform->display_size();
  auto session = std::make_shared<app::GameSession>(config, platform.get());
  session->set_script(script);
  // A display gone from under the window ends the game at once: what was earned is saved first.
  if (windowed)
    runtime::on_display_lost([weak = std::weak_ptr<app::GameSession>(session)] {
      const auto s = weak.lock();
      if (!s) return kCannotRun;
      s->save_everything();
      return s->saves().any_save_lost() ? kSavesLost : 0;
    });
  std::function<void()> write_layout = [] {};
  if (platform && o.layout_report) {
    platform->report_layout();
    write_layout = [session, platform, file = *o.layout_report] {
      const std::filesystem::path part = file.string() + ".part";
      std::ofstream(part) << platform->layout_json(session->game().ui.scale) << "\n";
      std::error_code ec;
      std::filesystem::rename(part, file, ec);
    };
  }
#if defined(__EMSCRIPTEN__)
  if (platform) {
    platform->report_layout();
    layout_of_last_frame = [session, platform] { return platform->layout_json(session->game().ui.scale); };
  }
#endif

  if (windowed) {
    // In the browser the frames go on after main has returned: the loop keeps the session and the window.
    const bool report_start = o.startup_time;
    runtime::run_frames(
        o.frames ? *o.frames : -1,
        [session, platform, report_start, write_layout, first = true]() mutable {
          if (!session->step()) return false;
          if (session->frames_run() % 30 == 0) write_layout();
          // The first step ends with the first frame on screen.
          if (first && report_start)
            std::fprintf(stderr, "tarrowmark: first frame after %.3f s\n",
                         app::seconds_since_process_start());
          first = false;
          return true;
        },
        [session, platform] { session->close(); });
  } else {
    // A signal ends the run between two frames, with the final save the window makes when it is closed.
    runtime::catch_stop_signals();
    for (long f = 0; f < *o.frames && runtime::stop_signal() == 0; ++f)
      if (!session->step()) break;
    if (runtime::stop_signal() != 0) {
      session->save_everything();
      return session->saves().any_save_lost() ? kSavesLost : 0;
    }
  }
  if (o.screenshot) write_layout();
  if (o.screenshot && !runtime::save_screenshot(*platform, *o.screenshot)) {
    std::fprintf(stderr, "tarrowmark: cannot write screenshot '%s'\n", o.screenshot->string().c_str());
    return kCannotRun;
  }
  if (o.dump_state) std::cout << app::state_json(session->game()) << "\n";
  return session->saves().any_save_lost() ? kSavesLost : 0;
}
