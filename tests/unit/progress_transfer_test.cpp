// Exported progress as a player moves it: Export from the menu writes every save into one file, byte for
// byte; Import of that file brings the saves back and restarts the game on them, keeping the progress it
// replaced; and an import that is wrong in any way changes no file, says why, and leaves the game playing.
#include "app/progress_transfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "killed_file_ops.h"
#include "play/progress_file.h"
#include "test_session.h"

namespace {

namespace fs = std::filesystem;
using app::PauseMenu;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every file of a folder with its text.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = file_text(entry.path());
  return files;
}

std::vector<fs::path> files_starting(const fs::path& folder, std::string_view start) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
  return found;
}

class ProgressTransferTest : public testing_support::GameTest {
 protected:
  runtime::HeadlessPlatform& headless() {
    return dynamic_cast<runtime::HeadlessPlatform&>(session->platform());
  }
  // Opens the menu with Esc and chooses the row by tap.
  void choose(PauseMenu::Item item) {
    if (!session->menu().open()) {
      headless().press_keys_at(session->frames_run() + 1, {.escape = true});
      run(1);
    }
    const app::MenuBox r = PauseMenu::row(static_cast<int>(item), 1920, 1080);
    tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    run(2);
  }
  fs::path exported() {
    choose(PauseMenu::Item::export_progress);
    const auto found = files_starting(folder, "tarrowmark-progress-");
    EXPECT_EQ(found.size(), 1u) << session->transfer_note();
    return found.empty() ? fs::path() : found.front();
  }
};

// The error stream's line of a note: the path split over the menu's lines is one path again.
TEST(ProgressNote, OnOneLineThePathIsWhole) {
  const std::pair<std::string, std::string> cases[] = {
      {"Progress exported to#~/.local/share/tarrowmark/#tarrowmark-progress-2027-01-02-120000.txt",
       "Progress exported to ~/.local/share/tarrowmark/tarrowmark-progress-2027-01-02-120000.txt"},
      {"Choose Import progress again to play#a.txt#or drop another export on this window.",
       "Choose Import progress again to play a.txt or drop another export on this window."},
      {"", ""},
  };
  for (const auto& [note, line] : cases) EXPECT_EQ(app::one_line(note), line);
}

TEST_F(ProgressTransferTest, ExportHoldsEverySaveAndImportBringsThemBack) {
  launch();
  run(20);
  game().g.PERMIT = 4321;
  const fs::path file = exported();
  EXPECT_NE(session->transfer_note().find(file.filename().string()), std::string::npos)
      << "the menu names it";

  // The export holds the 23 saves as they are on disk, byte for byte (the export saved them first).
  const play::ProgressRead read = play::read_progress(file_text(file));
  ASSERT_EQ(read.problem, "");
  ASSERT_EQ(read.files.size(), core::kSaveFiles);
  for (const play::SaveText& f : read.files) EXPECT_EQ(f.text, file_text(folder / f.name)) << f.name;
  EXPECT_NE(file_text(folder / "CoreFile.txt").find(" 4321 "), std::string::npos);
  // A copy whose line breaks became "\r\n" on the way reads the same.
  std::string crlf;
  for (char c : file_text(file)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(play::read_progress(crlf).files, read.files);

  // Play on and change the progress; Import names the newest export in the folder, and a second Import
  // brings it back.
  game().g.PERMIT = 7;
  session->save_everything();
  const std::string replaced = file_text(folder / "CoreFile.txt");
  choose(PauseMenu::Item::import_progress);
  EXPECT_NE(session->transfer_note().find(file.filename().string()), std::string::npos);
  EXPECT_EQ(file_text(folder / "CoreFile.txt"), replaced) << "nothing is read before the second choice";
  choose(PauseMenu::Item::import_progress);
  EXPECT_NE(session->transfer_note().find("imported"), std::string::npos) << session->transfer_note();
  for (const play::SaveText& f : read.files) EXPECT_EQ(file_text(folder / f.name), f.text) << f.name;
  run(10);
  EXPECT_EQ(game().g.PERMIT, 4321) << "the game restarted on the imported progress";
  EXPECT_FALSE(session->menu().open());
  // The progress it replaced is kept beside it, ready to import in turn.
  const auto kept = files_starting(folder, "tarrowmark-before-import-");
  ASSERT_EQ(kept.size(), 1u);
  const play::ProgressRead previous = play::read_progress(file_text(kept.front()));
  ASSERT_EQ(previous.problem, "");
  EXPECT_EQ(previous.files[0].text, replaced);
}

// Each kind of damage, made to a good export; the menu's words must say it.
struct Damage {
  const char* what;
  std::function<std::string(const std::string&)> make;
  const char* said;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The export without the record of one save.
std::string without(const std::string& text, const std::string& name) {
  const std::size_t at = text.find("== " + name + " ");
  const std::size_t eol = text.find('\n', at);
  const std::size_t bytes = std::stoul(text.substr(text.rfind(' ', eol) + 1, eol));
  return std::string(text).erase(at, eol + 1 + bytes + 1 - at);
}

// The export with one value of one save replaced (the values of a line counted from 0).
std::string with_value(const std::string& text, const std::string& name, std::size_t value,
                       const std::string& to) {
  std::vector<play::SaveText> files = play::read_progress(text).files;
  for (play::SaveText& f : files) {
    if (f.name != name) continue;
    std::size_t at = 0;
    for (std::size_t i = 0; i < value; ++i) at = f.text.find(' ', at) + 1;
    f.text.replace(at, f.text.find_first_of(" \n", at) - at, to);
  }
  return play::write_progress(files);
}

TEST_F(ProgressTransferTest, DamagedImportChangesNothingAndSaysWhy) {
  launch();
  run(20);
  const std::string good = file_text(exported());
  const std::string core_record = "== CoreFile.txt ";
  const std::vector<Damage> damages = {
      {"not an export", [](const std::string&) { return std::string("0 0 100000 0 100\n"); }, "not progress"},
      {"another format", [](const std::string& t) { return replaced(t, "format 1", "format 2"); },
       "another version"},
      {"cut off", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "cut off"},
      {"a save missing", [](const std::string& t) { return without(t, "5Asset.txt"); }, "missing"},
      {"an unknown name", [&](const std::string& t) { return replaced(t, core_record, "== Notes.txt "); },
       "no save file"},
      {"a path in a name",
       [&](const std::string& t) { return replaced(t, core_record, "== ../../CoreFile.txt "); }, "folder"},
      {"a save twice", [](const std::string& t) { return replaced(t, "== 3Ground.txt ", "== 2Ground.txt "); },
       "twice"},
      {"a wrong length",
       [](const std::string& t) { return replaced(t, "== Inventory.txt 2", "== Inventory.txt 3"); },
       "not as long"},
      {"a value out of range",
       [](const std::string& t) {
         // The tutorial page of the game-wide file, which runs 0 to 5.
         const std::size_t at = t.find("== CoreFile.txt ");
         const std::size_t eol = t.find('\n', at);
         std::string out = t;
         out[eol + 1] = '9';
         return out;
       },
       "damaged"},
      {"the first ground past its bankruptcy line",
       [](const std::string& t) { return with_value(t, "0Ground.txt", 5, "-1000000"); }, "bankruptcy line"},
      {"huge", [](const std::string& t) { return t + std::string(play::kMaxProgressBytes, ' '); }, "larger"},
  };
  const auto before = folder_files(folder);
  play::GameController* playing = &play::controller_of(game());
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    const std::string text = d.make(good);
    ASSERT_NE(text, good);
    const fs::path dropped = fs::temp_directory_path() / ("tarrowmark-damaged-" + std::to_string(::getpid()));
    write_file(dropped, text);
    headless().drop_file(dropped);
    run(1);
    EXPECT_TRUE(session->menu().open()) << "a drop opens the menu";
    choose(PauseMenu::Item::import_progress);
    fs::remove(dropped);
    EXPECT_NE(session->transfer_note().find("Nothing was changed"), std::string::npos)
        << session->transfer_note();
    EXPECT_NE(session->transfer_note().find(d.said), std::string::npos) << session->transfer_note();
    EXPECT_EQ(folder_files(folder), before) << "no file changed";
    EXPECT_EQ(game().controller, playing) << "the game was not restarted";
  }
}

// An import is one commit: a run killed at any of its file calls leaves, at the next launch, every save of
// the old progress or every save of the imported one, never a mixture.
TEST_F(ProgressTransferTest, AKilledImportLeavesTheOldProgressOrTheNewWhole) {
  const auto saves_in = [](const fs::path& dir) {
    std::map<std::string, std::string> saves;
    for (const std::string& name : core::all_save_names()) saves[name] = file_text(dir / name);
    return saves;
  };
  launch();
  run(20);
  game().g.PERMIT = 4321;
  const fs::path file = exported();
  const std::map<std::string, std::string> imported = saves_in(folder);
  session.reset();
  const fs::path carried = folder.string() + "-export.txt", old = folder.string() + "-old";
  fs::rename(file, carried);
  fs::remove_all(folder);
  launch(11);
  run(20);
  session.reset();
  const std::map<std::string, std::string> before = saves_in(folder);
  ASSERT_NE(before, imported);
  fs::remove_all(old);
  fs::copy(folder, old, fs::copy_options::recursive);

  // The commit's file (written, moved in), each save (written, moved in), the commit done; and past it.
  for (int steps = 0; steps <= 2 + 2 * static_cast<int>(core::kSaveFiles) + 2; ++steps) {
    SCOPED_TRACE(testing::Message() << "killed after " << steps << " file calls");
    fs::remove_all(folder);
    fs::copy(old, folder, fs::copy_options::recursive);
    {
      runtime::SaveArea killed(folder, false, std::make_unique<testing_support::KilledOps>(steps),
                               [](const std::string&) {});
      app::import_progress(killed, carried, false, 0);
    }
    {
      // What the next launch does before it reads any save.
      runtime::SaveArea next(folder, false, runtime::make_posix_file_ops(), [](const std::string&) {});
      play::settle_import(next);
    }
    const std::map<std::string, std::string> now = saves_in(folder);
    EXPECT_TRUE(now == before || now == imported) << "a mixture of the old progress and the new";
    EXPECT_FALSE(fs::exists(folder / play::kImportCommitFile)) << "the import was not finished";
  }
  fs::remove_all(old);
  fs::remove(carried);
}

}  // namespace
