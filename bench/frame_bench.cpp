// Frame and start-up costs: one whole frame of a fully built world, and a fresh game up to its written saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/game.h"
#include "estates/estate.h"
#include "grounds/ground.h"

namespace {

namespace fs = std::filesystem;

fs::path fresh_folder() {
  static std::atomic<int> counter{0};
  auto dir = fs::temp_directory_path() /
             ("tarrowmark-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  return dir;
}

app::GameSession::Config config_in(const fs::path& folder, bool durable) {
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 11;
  config.durable = durable;
  return config;
}

// Every ground unlocked and every entity awake, buildings standing on all ten grounds, a third of them owned
// so that the owned paths (labels, rules on holdings) run too.
void BM_WholeFrame(benchmark::State& state) {
  const fs::path folder = fresh_folder();
  {
    app::GameSession session(config_in(folder, false));
    session.run(5);
    for (grounds::Ground* g : session.game().map) g->unlock = 1;
    session.run(1200);
    for (grounds::Ground* g : session.game().map) {
      for (std::size_t i = 0; i < g->asseti.size(); i += 3) {
        estates::Estate& e = *g->asseti[i];
        if (e.stat == 0) continue;
        e.owner = 1;
        e.cost = e.real_price;
      }
    }
    session.world().wake_all();

    // Each frame is timed on its own: the reported time is the mean frame, autosave frames included, and the
    // counters give the median frame (the usual one) and the slowest.
    std::vector<double> frame_us;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      session.step();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      state.SetIterationTime(took.count());
      frame_us.push_back(took.count() * 1e6);
    }
    auto middle = frame_us.begin() + static_cast<std::ptrdiff_t>(frame_us.size() / 2);
    std::nth_element(frame_us.begin(), middle, frame_us.end());
    state.counters["frame_median_us"] = *middle;
    state.counters["frame_max_us"] = *std::max_element(frame_us.begin(), frame_us.end());
    state.counters["entities"] = static_cast<double>(session.world().entity_count());
    // Only a camera glide puts entities to sleep, and nothing here asks for one; a frame that got cheaper
    // because part of the world slept would be no measure.
    long asleep = 0;
    session.world().for_each([&](const runtime::Entity& e) { asleep += e.active() ? 0 : 1; });
    if (asleep > 0) state.SkipWithError((std::to_string(asleep) + " entities fell asleep").c_str());
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_WholeFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A first launch: the controller, the ten grounds and their estates, and every save file written durably.
void BM_FreshGameSetup(benchmark::State& state) {
  for (auto _ : state) {
    const fs::path folder = fresh_folder();
    auto session = std::make_unique<app::GameSession>(config_in(folder, true));
    session->run(5);
    state.PauseTiming();
    const auto names = core::all_save_names();
    const auto files = std::count_if(names.begin(), names.end(),
                                     [&](const std::string& name) { return fs::exists(folder / name); });
    session.reset();
    fs::remove_all(folder);
    state.ResumeTiming();
    if (files != static_cast<std::ptrdiff_t>(names.size())) {
      state.SkipWithError(
          ("expected " + std::to_string(names.size()) + " save files, found " + std::to_string(files))
              .c_str());
      break;
    }
  }
}
BENCHMARK(BM_FreshGameSetup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
