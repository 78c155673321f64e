// tarrowmark_scenario: plays one scenario file (format in tests/scenarios/README.md) on a fresh save folder
// and checks the game state and save files it names; `set` lines write saved fields by their state names.
// Exit 0 when every check holds, 1 when any fails, 2 when the scenario cannot be read or played.
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/state_dump.h"
#include "core/voyage_format.h"
#include "estates/estate_fields.h"
#include "expeditions/ship_fields.h"
#include "grounds/ground_fields.h"
#include "play/core_file_fields.h"
#include "runtime/number_text.h"

namespace {

namespace fs = std::filesystem;

// A scenario line that cannot be understood; nothing has been run when it is thrown.
struct Malformed {
  // Counted from 1; it is 0 when the file has no line at all.
  long line;
  std::string why;
};

// The four order comparisons and approx apply to numbers only; read_expect() refuses them for a
// quoted text.
enum class Op { eq, ne, lt, le, gt, ge, approx };

struct WriteSave {
  std::string name, content;
};
// One saved value, by its place in a save file: value `slot` of line `row`.
struct SavedField {
  std::string file;
  // Both count from 0, while the messages to the user count from 1.
  std::size_t row = 0, slot = 0;
};
struct SetField {
  // The path as written, kept for the messages; the place it names is worked out while reading.
  std::string path;
  SavedField where;
  double value;
};
struct Run {
  long frames;
};
// Carries nothing: it marks where one launch ends and the next begins, for the reader and the
// player alike.
struct Restart {};
struct FieldCheck {
  std::string path;
  Op op;
  app::FieldValue value;
};
struct FileCheck {
  // `text` belongs to equals and differs, `lines` to lines; the other two kinds use neither.
  enum class Kind { exists, missing, equals, differs, lines } kind;
  std::string name;
  std::string text;
  long lines = 0;
};
struct FolderCheck {
  long files;
};

using Action = std::variant<WriteSave, SetField, Run, Restart, FieldCheck, FileCheck, FolderCheck>;

struct Step {
  // Where a failed check is reported. A save block keeps the line that opened it, not the line of
  // its 'end'.
  long line;
  Action action;
};

// Starts with one empty script, for the launch before any restart. The reader adds one per
// restart, so a launch's number is always a valid index here.
struct Scenario {
  std::uint64_t seed = 0;
  std::vector<Step> steps;
  // The pointer script of each launch: launch k is the one after the k-th restart.
  std::vector<std::vector<runtime::PointerEvent>> launches{1};
};

// ---------------------------------------------------------------------------------------------------------
// Reading

struct Token {
  std::string text;
  // Keeps \"5\" apart from 5: a quoted token is never read as a number, an operator, a file name
  // or a directive.
  bool quoted = false;
};

// Splits a line into words and double-quoted texts (escapes \n \t \r \" \\); a '#' that starts a word
// outside quotes ends the line.
std::vector<Token> tokenize(std::string_view line, long number) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      // The loop leaves i on the closing quote, which is stepped over below. Reaching the end of
      // the line first, even just after a backslash, is an error, so a quoted text cannot span
      // lines.
      for (++i;; ++i) {
        if (i >= line.size()) throw Malformed{number, "unterminated quoted text"};
        if (line[i] == '"') break;
        if (line[i] != '\\') {
          t.text += line[i];
          continue;
        }
        if (++i >= line.size()) throw Malformed{number, "unterminated quoted text"};
        switch (line[i]) {
          case 'n':
            t.text += '\n';
            break;
          case 't':
            t.text += '\t';
            break;
          case 'r':
            t.text += '\r';
            break;
          case '"':
          case '\\':
            t.text += line[i];
            break;
          default:
            throw Malformed{number, std::string("unknown escape \\") + line[i]};
        }
      }
      ++i;
      out.push_back(std::move(t));
    } else {
      // A quote ends a word too, so ==\"a\" gives the word == and the text a without a space
      // between them. A '#' inside a word is kept: a#b is one word.
      std::size_t end = line.find_first_of(" \t\r\"", i);
      if (end == std::string_view::npos) end = line.size();
      out.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return out;
}

// Takes the token only when the number uses up all of it: 12 passes, while 12x, +12, an empty text
// and a value too large for the type give nothing.
template <typename Whole>
std::optional<Whole> read_whole(const Token& t) {
  if (t.quoted) return std::nullopt;
  Whole v{};
  auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
  if (ec != std::errc() || end != t.text.data() + t.text.size()) return std::nullopt;
  return v;
}

// Zero is accepted; a negative count is refused with the same message as a malformed one.
long read_count(const Token& t, long number, std::string_view what) {
  auto v = read_whole<long>(t);
  if (!v || *v < 0) throw Malformed{number, std::string(what) + " '" + t.text + "' is not a whole number"};
  return *v;
}

// The name is joined to the save folder later, so anything with a slash and the two dot names are
// refused: the scenario's files stay directly in that folder.
std::string read_file_name(const Token& t, long number) {
  if (t.quoted || t.text.empty() || t.text == "." || t.text == ".." || t.text.find('/') != std::string::npos)
    throw Malformed{number, "'" + t.text + "' is not a plain file name"};
  return t.text;
}

std::optional<Op> read_op(std::string_view s) {
  static const std::map<std::string_view, Op> ops{{"==", Op::eq},    {"!=", Op::ne}, {"<", Op::lt},
                                                  {"<=", Op::le},    {">", Op::gt},  {">=", Op::ge},
                                                  {"~=", Op::approx}};
  auto it = ops.find(s);
  if (it == ops.end()) return std::nullopt;
  return it->second;
}

// Splits off the text up to the next '.', or all of it.
std::string_view take_part(std::string_view& path) {
  // With no dot left, the length is npos and substr takes the whole text; the remaining path is
  // then empty, and a further call gives an empty part.
  const std::size_t dot = path.find('.');
  std::string_view part = path.substr(0, dot);
  path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  return part;
}

// Where a saved field of the state is kept, by the records' tables: the game-wide file, the voyage file, a
// ground's file, or an estate's line.
std::optional<SavedField> saved_field(std::string_view path) {
  // For ground.3.estate.2.NAME the parts taken are ground, 3, estate and 2, and NAME is looked up
  // in the estates' table: the answer is row 2 of 3Asset.txt. A path that fits no table gives
  // nothing.
  std::string_view rest = path;
  const std::string_view section = take_part(rest);
  auto in = [](std::string file, std::size_t row,
               std::optional<std::size_t> slot) -> std::optional<SavedField> {
    if (!slot) return std::nullopt;
    return SavedField{std::move(file), row, *slot};
  };
  if (section == "game") return in("CoreFile.txt", 0, play::kCoreFileFields.slot_of(rest));
  if (section == "globals") return in("CoreFile.txt", 0, play::kCoreFileFields.slot_of(rest, section));
  if (section == "ship") return in(core::kVoyageFile, 0, expeditions::kShipFields.slot_of(rest));
  if (section != "ground") return std::nullopt;
  const auto ground = read_whole<int>(Token{std::string(take_part(rest))});
  if (!ground || *ground < 0 || *ground >= core::kMapGrounds) return std::nullopt;
  // The ground's own fields are tried before the estates, with all that follows the ground's
  // number as the name.
  if (auto slot = grounds::kGroundFields.slot_of(rest))
    return SavedField{std::to_string(*ground) + "Ground.txt", 0, *slot};
  if (take_part(rest) != "estate") return std::nullopt;
  // The estate's number has no upper limit here; whether the file has such a line is found out
  // when the set is played.
  const auto estate = read_whole<std::size_t>(Token{std::string(take_part(rest))});
  if (!estate) return std::nullopt;
  return in(std::to_string(*ground) + "Asset.txt", *estate, estates::kEstateFields.slot_of(rest));
}

// Turns the text into steps without playing any of them, so a mistake on the last line is reported
// before the first step runs. It tracks the current launch as it goes, to refuse lines that come
// too late for it.
class Reader {
 public:
  Scenario read(std::istream& in) {
    std::optional<std::uint64_t> seed;
    std::string raw;
    while (std::getline(in, raw)) {
      ++number_;
      std::vector<Token> w = tokenize(raw, number_);
      if (w.empty()) continue;
      // A quoted first word gives an empty head, which matches no directive and ends in the
      // unknown directive error.
      const std::string_view head = w[0].quoted ? std::string_view() : std::string_view(w[0].text);
      if (head == "seed") {
        if (seed) throw Malformed{number_, "a second seed"};
        // The assignment stands in the condition on purpose: it runs only when there is a second
        // word, and an unreadable number leaves the seed empty.
        if (w.size() != 2 || !(seed = read_whole<std::uint64_t>(w[1])))
          throw Malformed{number_, "expected 'seed N'"};
      } else if (head == "save") {
        read_save(w, in);
      } else if (head == "set") {
        read_set(w);
      } else if (head == "run") {
        if (w.size() != 2) throw Malformed{number_, "expected 'run FRAMES'"};
        long frames = read_count(w[1], number_, "frame count");
        add(Run{frames});
        // Set even for 'run 0', since playing such a line creates the game and the save files can
        // no longer be prepared.
        started_ = true;
        frames_ += frames;
      } else if (head == "restart") {
        if (w.size() != 1) throw Malformed{number_, "restart takes nothing"};
        // Must come with the new script below: the launch after a restart counts its frames from 0
        // again and accepts save and set lines again.
        end_launch();
        add(Restart{});
        scenario_.launches.emplace_back();
      } else if (head == "expect") {
        read_expect(w);
      } else if (!head.empty() && head[0] >= '0' && head[0] <= '9') {
        // The untouched line goes to the pointer parser, which splits it in its own way; the words
        // found above serve only to recognize it by its leading digit.
        read_pointer(raw);
      } else {
        throw Malformed{number_, "unknown directive '" + w[0].text + "'"};
      }
    }
    if (in.bad()) throw Malformed{number_, "cannot read the file"};
    end_launch();
    // The seed may stand on any line, so its absence is known only at the end.
    if (!seed) throw Malformed{number_, "no 'seed N' line"};
    scenario_.seed = *seed;
    // The scenario is moved out, so a reader serves for one read.
    return std::move(scenario_);
  }

 private:
  void add(Action a) { scenario_.steps.push_back({number_, std::move(a)}); }

  // Both inline ('save NAME "text"') and block form (lines up to 'end', each taken whole with its line
  // break).
  void read_save(const std::vector<Token>& w, std::istream& in) {
    if (started_)
      throw Malformed{number_, "a save file must come before the game starts (at the top or after restart)"};
    // The quoted text is the whole content, and no line break is added: \"5\" writes one byte,
    // \"5\\n\" two.
    if (w.size() == 3 && w[2].quoted) {
      add(WriteSave{read_file_name(w[1], number_), w[2].text});
      return;
    }
    if (w.size() != 2) throw Malformed{number_, "expected 'save NAME' and its lines up to 'end'"};
    WriteSave save{read_file_name(w[1], number_), ""};
    const long opened = number_;
    for (std::string raw;;) {
      if (!std::getline(in, raw)) throw Malformed{opened, "save block without 'end'"};
      ++number_;
      // Drops the carriage return of a file with Windows line ends; otherwise 'end' would not be
      // recognized and the saved lines would carry it.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (raw == "end") break;
      save.content += raw + "\n";
    }
    // Not through add(), which would record the line of 'end'.
    scenario_.steps.push_back({opened, std::move(save)});
  }

  void read_set(const std::vector<Token>& w) {
    if (started_)
      throw Malformed{number_, "a set line must come before the game starts (at the top or after restart)"};
    if (w.size() != 3 || w[1].quoted || w[2].quoted) throw Malformed{number_, "expected 'set PATH NUMBER'"};
    // Resolved while reading, so an unknown path makes the scenario unreadable instead of failing
    // halfway through play.
    auto where = saved_field(w[1].text);
    if (!where)
      throw Malformed{number_, "'" + w[1].text + "' is not a saved field (see tests/scenarios/README.md)"};
    auto value = runtime::read_finite_number(w[2].text);
    if (!value) throw Malformed{number_, "'" + w[2].text + "' is not a number"};
    add(SetField{w[1].text, *where, *value});
  }

  void read_expect(const std::vector<Token>& w) {
    // The words files and file are taken before any state path, so no state field can be checked
    // under either name.
    if (w.size() >= 2 && !w[1].quoted && w[1].text == "files") {
      if (w.size() != 3) throw Malformed{number_, "expected 'expect files COUNT'"};
      add(FolderCheck{read_count(w[2], number_, "file count")});
      return;
    }
    if (w.size() >= 2 && !w[1].quoted && w[1].text == "file") {
      read_file_expect(w);
      return;
    }
    if (w.size() != 4 || w[1].quoted) throw Malformed{number_, "expected 'expect PATH OP VALUE'"};
    auto op = w[2].quoted ? std::nullopt : read_op(w[2].text);
    if (!op) throw Malformed{number_, "'" + w[2].text + "' is not one of == != < <= > >= ~="};
    FieldCheck check{w[1].text, *op, 0.0};
    if (w[3].quoted) {
      if (*op != Op::eq && *op != Op::ne) throw Malformed{number_, "a text compares only with == or !="};
      check.value = w[3].text;
    } else if (auto v = runtime::read_finite_number(w[3].text)) {
      check.value = *v;
    } else {
      throw Malformed{number_, "'" + w[3].text + "' is neither a number nor a quoted text"};
    }
    add(std::move(check));
    // A state check needs the running game and starts it if no run has. The checks of files and of
    // the folder return earlier and leave this alone, as they look at the folder only: a save line
    // may still follow them.
    started_ = true;
  }

  void read_file_expect(const std::vector<Token>& w) {
    const std::string usage = "expected 'expect file NAME exists|missing|lines N|== \"TEXT\"|!= \"TEXT\"'";
    if (w.size() < 4) throw Malformed{number_, usage};
    // Starts as exists with an empty text and 0 lines; the branches below fill in what their kind
    // needs, and any other shape of line is refused.
    FileCheck check{FileCheck::Kind::exists, read_file_name(w[2], number_), "", 0};
    const std::string_view what = w[3].quoted ? std::string_view() : std::string_view(w[3].text);
    if ((what == "exists" || what == "missing") && w.size() == 4) {
      check.kind = what == "exists" ? FileCheck::Kind::exists : FileCheck::Kind::missing;
    } else if (what == "lines" && w.size() == 5) {
      check.kind = FileCheck::Kind::lines;
      check.lines = read_count(w[4], number_, "line count");
    } else if ((what == "==" || what == "!=") && w.size() == 5 && w[4].quoted) {
      check.kind = what == "==" ? FileCheck::Kind::equals : FileCheck::Kind::differs;
      check.text = w[4].text;
    } else {
      throw Malformed{number_, usage};
    }
    add(std::move(check));
  }

  void read_pointer(const std::string& raw) {
    std::string error;
    std::vector<runtime::PointerEvent> events = app::parse_pointer_script(raw, error);
    if (!error.empty()) {
      // The parser numbers the lines of the text it was given, here always 1.
      const std::string_view own = "line 1: ";
      // Removed so that the message carries one line number, that of the scenario.
      if (error.rfind(own, 0) == 0) error.erase(0, own.size());
      throw Malformed{number_, error};
    }
    for (const runtime::PointerEvent& e : events) {
      // After 'run 10' an event for frame 10 is refused and one for frame 11 accepted. Frame 0 is
      // refused even before the first run.
      if (e.frame <= frames_)
        throw Malformed{number_, "frame " + std::to_string(e.frame) + " has already run by this line"};
      scenario_.launches.back().push_back(e);
    }
  }

  void end_launch() {
    started_ = false;
    frames_ = 0;
  }

  Scenario scenario_;
  long number_ = 0;
  bool started_ = false;  // a run or a state check has started this launch's game
  long frames_ = 0;       // frames of this launch run by the lines so far
};

// ---------------------------------------------------------------------------------------------------------
// Playing

std::string escaped(std::string_view s) {
  // Writes the same escapes that tokenize() reads, so a text shown in a message can be pasted into
  // a scenario as it is.
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string shown(const app::FieldValue& v) {
  if (const double* d = std::get_if<double>(&v)) return runtime::exact_number(*d);
  return escaped(std::get<std::string>(v));
}

const char* op_text(Op op) {
  switch (op) {
    case Op::eq:
      return "==";
    case Op::ne:
      return "!=";
    case Op::lt:
      return "<";
    case Op::le:
      return "<=";
    case Op::gt:
      return ">";
    case Op::ge:
      return ">=";
    case Op::approx:
      return "~=";
  }
  return "?";
}

bool holds(const app::FieldValue& actual, Op op, const app::FieldValue& expected) {
  // A number and a text never compare, not even as different: '!=' against a value of the other
  // type fails the check, so a wrong type does not pass unnoticed.
  if (actual.index() != expected.index()) return false;
  if (const std::string* s = std::get_if<std::string>(&expected)) {
    const bool same = std::get<std::string>(actual) == *s;
    // Anything but eq is taken as ne, which holds because the reader lets no other operator
    // through with a text.
    return op == Op::eq ? same : !same;
  }
  const double a = std::get<double>(actual), e = std::get<double>(expected);
  switch (op) {
    case Op::eq:
      return a == e;
    case Op::ne:
      return a != e;
    case Op::lt:
      return a < e;
    case Op::le:
      return a <= e;
    case Op::gt:
      return a > e;
    case Op::ge:
      return a >= e;
    case Op::approx:
      // The tolerance is relative to the larger value: for 200 it is 2e-7, so 200.0000001 passes
      // and 200.000001 does not. Against an expected 0 only 0 itself passes.
      return std::fabs(a - e) <= 1e-9 * std::max(std::fabs(a), std::fabs(e));
  }
  return false;
}

// A file that cannot be opened gives nothing, an empty file an empty text; the checks tell the two
// apart. Binary mode keeps the line ends as they are on disk.
std::optional<std::string> read_whole_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A last line without a line break counts as a line.
long count_lines(std::string_view text) {
  // \"a\\nb\" counts 2, \"a\\n\" counts 1 and an empty text 0.
  long n = 0;
  for (char c : text) n += c == '\n';
  if (!text.empty() && text.back() != '\n') ++n;
  return n;
}

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarrowmark-scenario-XXXXXX").string();
    // mkdtemp replaces the X's inside the string with the name it has made, so the path is taken
    // from the string afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
    path_ = pattern;
  }
  ~TempFolder() {
    // A failed removal is ignored: the error code form does not throw for it, and an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Plays the steps in file order, one act() per kind of step. A failed check is counted and play
// goes on; a step that cannot be carried out throws and ends the scenario.
class Player {
 public:
  Player(const Scenario& scenario, std::string name, fs::path folder)
      : scenario_(scenario), name_(std::move(name)), folder_(std::move(folder)) {}

  // The number of failed checks.
  int play() {
    for (const Step& step : scenario_.steps) {
      // Set before the step is played, as fail() and the errors of a set line take their line
      // number from here.
      line_ = step.line;
      std::visit([this](const auto& a) { act(a); }, step.action);
    }
    return failures_;
  }

 private:
  void act(const WriteSave& s) {
    std::ofstream out(folder_ / s.name, std::ios::binary | std::ios::trunc);
    out << s.content;
    // The stream reports a failed write only through its state, and flushing brings out an error
    // still held in the buffer.
    if (!out.flush()) throw std::runtime_error("cannot write " + s.name + " into the save folder");
  }

  // Over the file as it stands in the folder, or as a fresh game of the same seed writes it at its load.
  void act(const SetField& s) {
    const fs::path path = folder_ / s.where.file;
    std::optional<std::string> text = read_whole_file(path);
    // The fresh file is used only when the folder has none. The result is written into the folder,
    // so a second set on the same file builds on the first.
    if (!text) text = read_whole_file(fresh_saves() / s.where.file);
    if (!text) throw std::runtime_error("line " + std::to_string(line_) + ": no " + s.where.file + " to set");
    std::vector<std::string> rows;
    // A line break at the very end opens no further row: \"a\\nb\\n\" gives two rows, as does
    // \"a\\nb\".
    for (std::string_view rest = *text; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      rows.emplace_back(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::vector<std::string> values;
    // A row the file lacks leaves the values empty, so the check below reports it like a missing
    // value.
    if (s.where.row < rows.size()) {
      std::istringstream words(rows[s.where.row]);
      for (std::string v; words >> v;) values.push_back(v);
    }
    if (s.where.slot >= values.size())
      throw std::runtime_error("line " + std::to_string(line_) + ": " + s.path + ": " + s.where.file +
                               " has no value " + std::to_string(s.where.slot + 1) + " on line " +
                               std::to_string(s.where.row + 1));
    values[s.where.slot] = runtime::exact_number(s.value);
    std::string row;
    // The changed row is joined with single spaces, whatever stood between its values before; the
    // other rows keep their text.
    for (const std::string& v : values) row += (row.empty() ? "" : " ") + v;
    rows[s.where.row] = row;
    std::string out;
    for (const std::string& r : rows) out += r + "\n";
    act(WriteSave{s.where.file, out});
  }

  // The files of a fresh game on a folder of its own, as they stand after its grounds have loaded.
  const fs::path& fresh_saves() {
    // Made at the first need and kept until the player ends, so several set lines share one fresh
    // game. It uses the scenario's seed, as the game under test does.
    if (!fresh_) {
      fresh_ = std::make_unique<TempFolder>();
      app::GameSession::Config config;
      config.save_dir = fresh_->path();
      config.seed = scenario_.seed;
      config.durable = false;
      // The session is a temporary, gone at the end of this line and before any of its files are
      // read.
      app::GameSession(config).run(kFreshFrames);
    }
    return fresh_->path();
  }

  void act(const Run& r) {
    game_session().run(r.frames);
    // The stored state is of an earlier frame now; without this the next check would compare old
    // values.
    state_.reset();
  }

  void act(const Restart&) {
    // The old session is destroyed here, while the next one is created only at the first line that
    // needs it. Save and set lines in between thus change the files with no game running on them.
    session_.reset();
    state_.reset();
    ++launch_;
  }

  void act(const FieldCheck& c) {
    if (!state_) {
      // Read once for all checks that follow the same frame. Asking for the game also starts it,
      // so a check before any run sees the state at frame 0.
      state_.emplace();
      for (auto& [path, value] : app::flat_state(game_session().game())) state_->emplace(path, value);
    }
    auto it = state_->find(c.path);
    // An unknown path fails whatever the operator is, so a misspelled name cannot pass a '!='
    // check.
    if (it == state_->end()) return fail(c.path + ": no such field in the game state");
    if (!holds(it->second, c.op, c.value))
      fail(c.path + ": expected " + op_text(c.op) + " " + shown(c.value) + ", got " + shown(it->second));
  }

  void act(const FileCheck& c) {
    const fs::path path = folder_ / c.name;
    // The folder is read as it stands, without starting or advancing a game.
    const std::optional<std::string> text = read_whole_file(path);
    const std::string what = "file " + c.name;
    switch (c.kind) {
      case FileCheck::Kind::exists:
        if (!text) fail(what + ": expected to exist, but it is missing");
        break;
      case FileCheck::Kind::missing:
        if (text) fail(what + ": expected to be missing, but it exists");
        break;
      case FileCheck::Kind::equals:
        if (!text) {
          fail(what + ": expected " + escaped(c.text) + ", but it is missing");
        } else if (*text != c.text) {
          fail(what + ": expected " + escaped(c.text) + ", got " + escaped(*text));
        }
        break;
      case FileCheck::Kind::differs:
        // A missing file does not count as different; the check asks for a file with other
        // content.
        if (!text) {
          fail(what + ": expected other than " + escaped(c.text) + ", but it is missing");
        } else if (*text == c.text) {
          fail(what + ": expected other than " + escaped(c.text) + ", but it is exactly that");
        }
        break;
      case FileCheck::Kind::lines:
        if (!text) {
          fail(what + ": expected " + std::to_string(c.lines) + " lines, but it is missing");
        } else if (count_lines(*text) != c.lines) {
          fail(what + ": expected " + std::to_string(c.lines) + " lines, got " +
               std::to_string(count_lines(*text)));
        }
        break;
    }
  }

  // Files kept aside as NAME.bad (or NAME.bad.2, ...) are not counted: a damaged save adds one without
  // changing the set the game works with.
  void act(const FolderCheck& c) {
    long files = 0;
    std::vector<std::string> names;  // sorted, for a readable message
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) {
      const std::string name = e.path().filename().string();
      // Folders and other entries that are no regular files are left out as well.
      if (!e.is_regular_file() || name.ends_with(".bad") || name.find(".bad.") != std::string::npos) continue;
      ++files;
      names.push_back(name);
    }
    if (files == c.files) return;
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& n : names) list += " " + n;
    fail("save folder: expected " + std::to_string(c.files) + " files, got " + std::to_string(files) + ":" +
         list);
  }

  // The game of this launch starts at the first line that needs it.
  app::GameSession& game_session() {
    if (!session_) {
      app::GameSession::Config config;
      config.save_dir = folder_;
      config.seed = scenario_.seed;
      config.durable = false;
      session_ = std::make_unique<app::GameSession>(config);
      // Given before any frame is run, so that no event of the launch comes too late.
      session_->set_script(scenario_.launches.at(launch_));
    }
    return *session_;
  }

  // Records the failure and returns; ending the step is up to the caller, and the next step is
  // played all the same.
  void fail(const std::string& message) {
    std::fprintf(stderr, "%s:%ld: %s\n", name_.c_str(), line_, message.c_str());
    ++failures_;
  }

  const Scenario& scenario_;
  std::string name_;
  fs::path folder_;
  static constexpr long kFreshFrames = 5;  // a fresh game has written all its files by then
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<TempFolder> fresh_;
  // Rises at each restart, in step with the scripts the reader has added.
  std::size_t launch_ = 0;
  std::optional<std::map<std::string, app::FieldValue>> state_;  // of the frame last run, read on demand
  long line_ = 0;
  int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarrowmark_scenario FILE.scn\n");
    return 2;
  }
  const std::string name = argv[1];
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: error: cannot open the scenario\n", name.c_str());
    return 2;
  }
  Scenario scenario;
  try {
    // The whole file is read here, before a save folder exists.
    scenario = Reader().read(in);
  } catch (const Malformed& m) {
    std::fprintf(stderr, "%s:%ld: error: %s\n", name.c_str(), m.line, m.why.c_str());
    return 2;
  }
  try {
    TempFolder folder;
    // The player is a temporary and ends with its session before the folder goes out of scope, so
    // the game is gone when its files are removed.
    return Player(scenario, name, folder.path()).play() == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    // Trouble in playing, such as a folder that cannot be made or a value that cannot be set, is
    // kept apart from a failed check by its own exit code.
    std::fprintf(stderr, "%s: error: %s\n", name.c_str(), e.what());
    return 2;
  }
}
