// Tests of the save folder: atomic replacement, failed writes, damaged-file handling and name checks.
#include "runtime/save_area.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using runtime::FileOps;
using runtime::SaveArea;

// Lists whatever stands in the folder, subfolders, FIFOs and dangling links included. Comparing
// the whole set lets a test catch a leftover temporary file as well as a missing save. The
// iterator throws if the folder does not exist.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Passes every call to the real file calls and counts them; can be told to fail part-way.
class ScriptedOps : public FileOps {
 public:
  // kHalfWrite fails while the new content is being written; kReplace lets that succeed and fails
  // the rename after it. Together they cover both steps of an atomic replacement.
  enum class Fail { kNothing, kHalfWrite, kReplace };
  explicit ScriptedOps(Fail how = Fail::kNothing) : fail(how) {}

  bool write_new(const fs::path& path, std::string_view content, bool flush) override {
    // Counted before a failure is chosen, so failed attempts count too and a count of 0 proves
    // that no write was even tried.
    ++writes;
    flushed += flush ? 1 : 0;
    // Half the bytes really reach the disk, so there is a partial file to clean up: of the 33
    // bytes of "new ground text that never lands\n", the first 16 are written.
    if (fail == Fail::kHalfWrite) {
      std::ofstream(path, std::ios::binary) << content.substr(0, content.size() / 2);
      return false;
    }
    return real_->write_new(path, content, flush);
  }
  bool replace(const fs::path& from, const fs::path& to) override {
    if (fail == Fail::kReplace) {
      // EXDEV is what a rename across file systems gives. A caller that reads errno after the
      // failure finds a real reason there.
      errno = EXDEV;
      return false;
    }
    return real_->replace(from, to);
  }
  void sync_folder(const fs::path& folder) override {
    // Kept in call order with repeats, so tests can check which folders were synced, in what order
    // and how often.
    synced.push_back(folder);
    real_->sync_folder(folder);
  }

  // Public and not const, so a test can break or mend the file calls of a living area through
  // `ops`.
  Fail fail;
  int writes = 0;
  int flushed = 0;
  std::vector<fs::path> synced;

 private:
  std::unique_ptr<FileOps> real_ = runtime::make_posix_file_ops();
};

// Gives each test its own `root`, with the save folder one level below it, so a test can plant
// files beside the save folder and check that they stay untouched.
class SaveAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("tarrowmark-save-test-" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    // Only the path is set; nothing is created. Tests that plant files first make the folder
    // themselves, the others leave that to the area's first write.
    folder = root / "saves";
  }
  void TearDown() override { fs::remove_all(root); }

  // A save area over `folder` with scripted calls; `ops` stays valid while the area lives. Its lines for the
  // error stream land in `said`.
  SaveArea scripted(ScriptedOps::Fail fail = ScriptedOps::Fail::kNothing, bool durable = true) {
    auto owned = std::make_unique<ScriptedOps>(fail);
    // Taken before the move, since the area owns the calls afterwards. Moving the unique_ptr does
    // not move the object, so the pointer still holds.
    ops = owned.get();
    return SaveArea(folder, durable, std::move(owned),
                    [this](const std::string& line) { said.push_back(line); });
  }
  // For tests that need the reported lines but no scripted failures: with null file calls the area
  // still works on real files.
  SaveArea plain() {
    return SaveArea(folder, false, nullptr, [this](const std::string& line) { said.push_back(line); });
  }

  fs::path root;
  fs::path folder;
  // Not owned, and null until scripted() is called; each further call points it at the newest
  // area's calls.
  ScriptedOps* ops = nullptr;
  std::vector<std::string> said;
};

TEST_F(SaveAreaTest, WritesReadsAndReplaces) {
  SaveArea area(folder, false);
  EXPECT_FALSE(area.exists("CoreFile.txt"));
  EXPECT_FALSE(area.read("CoreFile.txt"));
  ASSERT_TRUE(area.write("CoreFile.txt", "0 0 100000\n"));  // creates the nested folder
  EXPECT_TRUE(area.exists("CoreFile.txt"));
  EXPECT_EQ(area.read("CoreFile.txt"), "0 0 100000\n");
  ASSERT_TRUE(area.write("CoreFile.txt", "1"));
  EXPECT_EQ(area.read("CoreFile.txt"), "1");
  // An empty save is not a missing one: read must give a value holding "", not the false result
  // checked above for a file that is not there.
  ASSERT_TRUE(area.write("Inventory.txt", ""));
  EXPECT_EQ(area.read("Inventory.txt"), "");

  std::string big(100000, 'x');
  ASSERT_TRUE(area.write("0Asset.txt", big));
  EXPECT_EQ(area.read("0Asset.txt"), big);
  // Exactly the three saves, so no temporary file outlived the four writes.
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"CoreFile.txt", "Inventory.txt", "0Asset.txt"}));
}

TEST_F(SaveAreaTest, FailedWriteKeepsOldFileAndLeavesNoTemp) {
  for (auto fail : {ScriptedOps::Fail::kHalfWrite, ScriptedOps::Fail::kReplace}) {
    SCOPED_TRACE(static_cast<int>(fail));
    fs::remove_all(folder);
    // The old text is written by a separate, short-lived area with working file calls; the
    // scripted one would fail this step as well.
    ASSERT_TRUE(SaveArea(folder, false).write("3Ground.txt", "old ground text\n"));

    SaveArea area = scripted(fail);
    EXPECT_FALSE(area.write("3Ground.txt", "new ground text that never lands\n"));
    EXPECT_EQ(area.read("3Ground.txt"), "old ground text\n");
    EXPECT_EQ(names_in(folder), std::set<std::string>{"3Ground.txt"});

    // A failed first write of a file leaves nothing, not even an empty file.
    EXPECT_FALSE(area.write("4Ground.txt", "new"));
    EXPECT_FALSE(area.exists("4Ground.txt"));
    EXPECT_EQ(names_in(folder), std::set<std::string>{"3Ground.txt"});

    area.sync_pending();
    EXPECT_TRUE(ops->synced.empty()) << "nothing was renamed, so nothing to sync";
  }
}

TEST_F(SaveAreaTest, FolderThatCannotBeCreated) {
  fs::create_directories(root);
  std::ofstream(root / "saves") << "a file where the folder should be";
  SaveArea area(folder, false);
  EXPECT_FALSE(area.write("CoreFile.txt", "0"));
  EXPECT_FALSE(area.read("CoreFile.txt"));
}

TEST_F(SaveAreaTest, OneFolderSyncPerFrame) {
  // Made beforehand so that the area creates no folders. Otherwise their parents would be synced
  // too and the counts below would not be 1 and 2.
  fs::create_directories(folder);
  SaveArea area = scripted();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(area.write(std::to_string(i) + "Ground.txt", "1\n"));
  EXPECT_EQ(ops->flushed, 4);
  EXPECT_TRUE(ops->synced.empty()) << "the folder sync waits for the end of the frame";
  area.sync_pending();
  EXPECT_EQ(ops->synced, std::vector<fs::path>{folder});
  area.sync_pending();
  EXPECT_EQ(ops->synced.size(), 1u) << "a frame without writes costs no sync";

  // Moving a file aside and removing one change the folder's entries just as a write does, so they
  // too leave a sync pending; the two share one, taking the count from 1 to 2.
  ASSERT_TRUE(area.keep_aside_as_bad("0Ground.txt"));
  ASSERT_TRUE(area.remove("1Ground.txt"));
  area.sync_pending();
  EXPECT_EQ(ops->synced.size(), 2u);
}

TEST_F(SaveAreaTest, NewFolderEntriesAreSynced) {
  // Neither `root` nor `folder` exists yet, so the write creates two levels. A new folder's entry
  // lives in its parent, which is why the parents are synced as well.
  SaveArea area = scripted();
  ASSERT_TRUE(area.write("CoreFile.txt", "0\n"));
  area.sync_pending();
  // The new "saves" and "tarrowmark-save-test-*" entries, then the files in the save folder.
  EXPECT_EQ(ops->synced, (std::vector<fs::path>{root, root.parent_path(), folder}));
}

TEST_F(SaveAreaTest, NotDurableSkipsEveryFlush) {
  SaveArea area = scripted(ScriptedOps::Fail::kNothing, false);
  ASSERT_TRUE(area.write("CoreFile.txt", "0\n"));
  ASSERT_TRUE(area.write("Inventory.txt", "0\n"));
  area.sync_pending();
  // Both writes still go through the file calls; only the flushes and folder syncs are left out.
  EXPECT_EQ(ops->writes, 2);
  EXPECT_EQ(ops->flushed, 0);
  EXPECT_TRUE(ops->synced.empty());
}

// A file found damaged again meets the copy kept the last time: both are kept, and the line names the new
// one.
TEST_F(SaveAreaTest, ADamagedFileMeetingAnOlderBadCopyKeepsBoth) {
  SaveArea area = plain();
  // The length is given because the text holds a NUL: 5 characters, the NUL, 7 letters and "\r\n"
  // make 15. Without it the string would end after "0 0 1" and the byte-for-byte check of the kept
  // copy would prove little.
  std::string damaged("0 0 1\0garbage\r\n", 15);
  ASSERT_TRUE(area.write("0Ground.txt", damaged));
  area.set_aside("0Ground.txt", "is damaged");
  ASSERT_TRUE(area.write("0Ground.txt", "second"));
  area.set_aside("0Ground.txt", "is damaged");
  ASSERT_TRUE(area.write("0Ground.txt", "third"));
  area.set_aside("0Ground.txt", "is damaged");
  EXPECT_EQ(area.read("0Ground.txt.bad"), damaged);
  EXPECT_EQ(area.read("0Ground.txt.bad.2"), "second");
  EXPECT_EQ(area.read("0Ground.txt.bad.3"), "third");
  EXPECT_FALSE(area.exists("0Ground.txt"));
  ASSERT_EQ(said.size(), 3u);
  EXPECT_NE(said[1].find("kept as '0Ground.txt.bad.2'"), std::string::npos) << said[1];
  EXPECT_FALSE(area.keep_aside_as_bad("0Ground.txt")) << "nothing to keep aside";
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{"0Ground.txt.bad", "0Ground.txt.bad.2", "0Ground.txt.bad.3"}));
}

TEST_F(SaveAreaTest, RemoveIsTrueWhenTheFileIsGone) {
  SaveArea area(folder, false);
  ASSERT_TRUE(area.write("5Asset.txt", "x"));
  EXPECT_TRUE(area.remove("5Asset.txt"));
  EXPECT_FALSE(area.exists("5Asset.txt"));
  // The result tells whether the name is free afterwards, not whether this call deleted something,
  // so a second removal succeeds too.
  EXPECT_TRUE(area.remove("5Asset.txt"));
}

TEST_F(SaveAreaTest, RefusesNamesOutsideTheFolder) {
  // Real files stand at "../outside.txt" and "sub/inner.txt", so a false result below comes from
  // refusing the name and not from finding nothing there.
  fs::create_directories(folder / "sub");
  std::ofstream(root / "outside.txt") << "keep";
  std::ofstream(folder / "sub" / "inner.txt") << "keep";
  SaveArea area(folder, false);
  for (const char* name : {"", ".", "..", "../outside.txt", "sub/inner.txt", "/tmp/x", "a\\b", "sub/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(area.write(name, "overwritten"));
    EXPECT_FALSE(area.read(name));
    EXPECT_FALSE(area.exists(name));
    EXPECT_FALSE(area.remove(name));
    EXPECT_FALSE(area.keep_aside_as_bad(name));
  }
  // The explicit length carries the NUL into the name. Cut off at the NUL, it would become "a",
  // and a file of that name would show in the folder listing below.
  EXPECT_FALSE(area.write(std::string_view("a\0b", 3), "x"));
  EXPECT_EQ(names_in(root), (std::set<std::string>{"outside.txt", "saves"}));
  EXPECT_EQ(names_in(folder), std::set<std::string>{"sub"});
  EXPECT_EQ(names_in(folder / "sub"), std::set<std::string>{"inner.txt"});
}

// What sits at a save file's name, and what reading it gives: nothing here may block or be read whole.
TEST_F(SaveAreaTest, OnlyRegularFilesOfASaneSizeAreRead) {
  using State = runtime::SaveFile::State;
  // `plant` puts the entry at the path it is given, and `state` is what load must then report for
  // it.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    State state;
  };
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
  // open and read would hang on the first two cases. The two sizes around kMaxFileBytes pin the
  // limit as inclusive.
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, State::unusable},
      {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       State::unusable},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, State::unusable},
      {"a file of 3 GB",
       [](const fs::path& p) {
         std::ofstream(p) << "0 ";
         // Stretches the two bytes to 3221225472 without writing them out. The ULL matters: 3 <<
         // 30 does not fit in a 32-bit int.
         fs::resize_file(p, 3ULL << 30);
       },
       State::unusable},
      {"a file just above the limit",
       [](const fs::path& p) { std::ofstream(p) << std::string(SaveArea::kMaxFileBytes + 1, ' '); },
       State::unusable},
      {"a file at the limit",
       [](const fs::path& p) { std::ofstream(p) << std::string(SaveArea::kMaxFileBytes, ' '); },
       State::found},
      {"a link to a save file",
       [](const fs::path& p) {
         std::ofstream(p.parent_path() / "elsewhere.txt") << "0\n";
         // A relative target is resolved from the link's own folder, so this finds the file just
         // written beside it.
         fs::create_symlink("elsewhere.txt", p);
       },
       State::found},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("nowhere.txt", p); }, State::missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.plant(folder / "Inventory.txt");
    SaveArea area = plain();
    EXPECT_EQ(area.load("Inventory.txt").state, c.state);
    if (c.state != State::unusable) continue;
    // Set aside, the entry itself moves (a link as a link), and the fresh file takes its place.
    area.set_aside("Inventory.txt", area.load("Inventory.txt").why);
    // symlink_status looks at the entry itself, so the check holds for a link whatever its target
    // is.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "Inventory.txt.bad")));
    EXPECT_FALSE(area.exists("Inventory.txt"));
    ASSERT_TRUE(area.write("Inventory.txt", "0\n"));
    EXPECT_EQ(area.read("Inventory.txt"), "0\n");
    EXPECT_EQ(said.size(), 1u);
    // `said` belongs to the fixture and outlives each round's area; uncleared, the count of 1
    // would fail in the next round.
    said.clear();
  }
}

TEST_F(SaveAreaTest, AFileThatCannotBeMovedAsideIsHeldBackNotOverwritten) {
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / "CoreFile.txt").c_str(), 0644), 0);
  // The failing rename is what keeps the FIFO from being moved aside, which forces the held-back
  // state.
  SaveArea area = scripted(ScriptedOps::Fail::kReplace);
  area.set_aside("CoreFile.txt", area.load("CoreFile.txt").why);
  EXPECT_TRUE(area.held_back("CoreFile.txt"));
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("'CoreFile.txt'"), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("without saving it"), std::string::npos) << said[0];
  EXPECT_FALSE(area.write("CoreFile.txt", "fresh"));
  EXPECT_TRUE(fs::is_fifo(folder / "CoreFile.txt")) << "left where it was";
  // The write was refused before any file call, so not even a temporary file was tried.
  EXPECT_EQ(ops->writes, 0);
  EXPECT_TRUE(area.progress_unsaved());
  EXPECT_TRUE(area.any_save_lost());
  EXPECT_EQ(said.size(), 1u) << "said once, not at every refused write";
  EXPECT_FALSE(area.remove("CoreFile.txt"));
  EXPECT_TRUE(fs::is_fifo(folder / "CoreFile.txt")) << "not even a whole-game reset removes it";
}

// One line when saving starts failing and one when it works again, however many writes fail between.
TEST_F(SaveAreaTest, FailingSavesAreSaidOnceAndTheirEndToo) {
  SaveArea area = scripted(ScriptedOps::Fail::kHalfWrite, false);
  EXPECT_FALSE(area.progress_unsaved());
  // Five different files fail, yet only the first, 0Ground.txt, gets a line: the failing state
  // belongs to the area, not to each file.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(area.write(std::to_string(i) + "Ground.txt", "1\n"));
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("cannot save '0Ground.txt'"), std::string::npos) << said[0];
  EXPECT_TRUE(area.progress_unsaved());

  // Mends the same area in mid-run; the first good write says so and the second adds nothing,
  // hence 2 lines.
  ops->fail = ScriptedOps::Fail::kNothing;
  EXPECT_TRUE(area.write("0Ground.txt", "1\n"));
  EXPECT_TRUE(area.write("1Ground.txt", "1\n"));
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[1].find("works again"), std::string::npos) << said[1];
  // The two answers differ from here on: progress_unsaved follows the current state and falls back
  // to false, while any_save_lost stays true once a save has failed.
  EXPECT_FALSE(area.progress_unsaved());
  EXPECT_TRUE(area.any_save_lost()) << "the run still lost some saves";

  ops->fail = ScriptedOps::Fail::kReplace;
  EXPECT_FALSE(area.write("0Ground.txt", "2\n"));
  EXPECT_EQ(said.size(), 3u) << "failing again is said again";
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"0Ground.txt", "1Ground.txt"}));
}

// The settings are no progress: their failures are said as theirs and put no progress at risk.
TEST_F(SaveAreaTest, SettingsFailuresAreSaidAsTheSettingsAndLoseNoProgress) {
  SaveArea area = scripted(ScriptedOps::Fail::kReplace, false);
  EXPECT_FALSE(area.write("Settings.txt", "effects 1\n", SaveArea::Holds::settings));
  EXPECT_FALSE(area.write("Settings.txt", "effects 0\n", SaveArea::Holds::settings));
  // Both writes failed, so there is no Settings.txt to move, but the player is still told that
  // defaults are in use. The two failed writes share one line, which makes this the second.
  area.set_aside("Settings.txt", "is damaged", SaveArea::Holds::settings);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("cannot save the settings 'Settings.txt'"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("the settings are their defaults"), std::string::npos) << said[1];
  EXPECT_FALSE(area.progress_unsaved());
  EXPECT_FALSE(area.any_save_lost());
}

TEST_F(SaveAreaTest, AFolderThatIsAFileIsSaidAndNeverWritten) {
  fs::create_directories(root);
  std::ofstream(folder) << "the player's file";
  // The line comes from the constructor, before any load or write is asked for.
  SaveArea area = plain();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("is not a folder"), std::string::npos) << said[0];
  EXPECT_EQ(area.load("CoreFile.txt").state, runtime::SaveFile::State::unusable);
  area.set_aside("CoreFile.txt", "cannot be read");
  EXPECT_FALSE(area.write("CoreFile.txt", "0"));
  EXPECT_EQ(said.size(), 1u) << "the folder's line says it all";
  EXPECT_TRUE(area.progress_unsaved());
  std::ifstream in(folder);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's file");
}

// A link planted at a temporary name is never written through, and our own leftovers go at the start.
TEST_F(SaveAreaTest, TemporaryFilesCannotBeRedirectedAndStaleOnesAreCleared) {
  fs::create_directories(folder);
  std::ofstream(root / "victim.txt") << "keep";
  // This link and the half save below carry both marks of a temporary file, a leading dot and the
  // ending ".tmp". ".player-notes" and "notes.tmp" have one mark each and must survive.
  fs::create_symlink(root / "victim.txt", folder / ".CoreFile.txt.tmp");
  std::ofstream(folder / ".0Ground.txt.0123456789abcdef.tmp") << "half a save";
  std::ofstream(folder / ".player-notes") << "not ours";
  std::ofstream(folder / "notes.tmp") << "not ours";
  SaveArea area = plain();
  EXPECT_EQ(names_in(folder), (std::set<std::string>{".player-notes", "notes.tmp"}));
  // Planted again because the constructor cleared the first one. It is still listed after three
  // writes, so they neither used nor replaced that name.
  fs::create_symlink(root / "victim.txt", folder / ".CoreFile.txt.tmp");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(area.write("CoreFile.txt", "0 0 100000\n"));
  EXPECT_EQ(area.read("CoreFile.txt"), "0 0 100000\n");
  std::ifstream victim(root / "victim.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{".CoreFile.txt.tmp", ".player-notes", "notes.tmp", "CoreFile.txt"}));
  EXPECT_TRUE(said.empty());
}

// Environment variables belong to the whole process, so the fixture puts both back after the test;
// otherwise later tests would see the values set here.
class DefaultFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    save("XDG_DATA_HOME", xdg_);
    save("HOME", home_);
  }
  void TearDown() override {
    restore("XDG_DATA_HOME", xdg_);
    restore("HOME", home_);
  }
  // A null value unsets the variable, which is a different case from setting it to "".
  static void set(const char* var, const char* value) {
    if (value) {
      ::setenv(var, value, 1);
    } else {
      ::unsetenv(var);
    }
  }

 private:
  // A slot left empty means the variable was unset, and restore then unsets it again instead of
  // leaving it as "".
  static void save(const char* var, std::optional<std::string>& slot) {
    if (const char* v = std::getenv(var)) slot = v;
  }
  static void restore(const char* var, const std::optional<std::string>& slot) {
    set(var, slot ? slot->c_str() : nullptr);
  }
  std::optional<std::string> xdg_, home_;
};

TEST_F(DefaultFolder, PicksTheFirstUsableVariable) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path want;
  };
  // Each row goes one step further down: an absolute XDG_DATA_HOME wins, a relative, empty or
  // unset one gives way to HOME, and with HOME unset or empty too the folder is relative to the
  // working directory.
  const Case cases[] = {
      {"/data", "/home/p", "/data/tarrowmark"},
      {"relative/data", "/home/p", "/home/p/.local/share/tarrowmark"},
      {"", "/home/p", "/home/p/.local/share/tarrowmark"},
      {nullptr, "/home/p", "/home/p/.local/share/tarrowmark"},
      {nullptr, nullptr, "./tarrowmark-saves"},
      {nullptr, "", "./tarrowmark-saves"},
  };
  for (const auto& c : cases) {
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    // Streaming a null char pointer is undefined behaviour, so unset variables are printed as
    // words.
    EXPECT_EQ(SaveArea::default_folder(), c.want)
        << (c.xdg ? c.xdg : "(unset)") << ' ' << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
