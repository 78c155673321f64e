// Writing exported progress, and reading it back with every check a launch makes on the saves.
#include "play/progress_file.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/save_format.h"
#include "core/voyage_format.h"
#include "estates/estate_layout.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "presentation/sprite_ids.h"
#include "runtime/save_area.h"

namespace play {

namespace {

constexpr std::string_view kFileMark = "== ";
constexpr std::string_view kEndLine = "== end";
constexpr std::string_view kHeaderStart = "Tarrowmark progress, format ";

// A name or line from the file as a message may quote it: printable, and short.
std::string shown(std::string_view s) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  for (char c : s.substr(0, kLongest)) out += (c >= 0x20 && c <= 0x7E) ? c : '?';
  if (s.size() > kLongest) out += "...";
  return "\"" + out + "\"";
}

std::optional<std::size_t> byte_count(std::string_view digits) {
  // Nine digits give at most 999,999,999, so the sum below can't overflow even a 32-bit size.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  std::size_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

// A copy whose line breaks became "\r\n" on the way (a mail, another system) reads as it was written: the
// game writes no "\r" of its own.
std::string_view with_plain_line_breaks(std::string_view text, std::string& storage) {
  // The first line break decides for the whole text. When it is a plain one, the caller's own view
  // comes back and nothing is copied; otherwise the result points into `storage`, which must
  // outlive it.
  const std::size_t eol = text.find('\n');
  if (eol == std::string_view::npos || eol == 0 || text[eol - 1] != '\r') return text;
  storage.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) storage += text[i];
  return storage;
}

}  // namespace

std::string write_progress(const std::vector<SaveText>& files) {
  std::string out(kProgressHeader);
  out += '\n';
  for (const SaveText& f : files) {
    out += kFileMark;
    // The length counts the save's bytes without the line break added after them: a four-byte text
    // "abc\n" gets the count 4 and is followed by one more "\n".
    out += f.name + " " + std::to_string(f.text.size()) + "\n";
    out += f.text;
    out += '\n';
  }
  out += kEndLine;
  out += '\n';
  return out;
}

// A name that matches no save leaves `readable` false, so it is reported as damaged rather than
// accepted.
std::optional<std::string> save_text_problem(std::string_view name, std::string_view text) {
  bool readable = false;
  if (name == "CoreFile.txt") {
    readable = core::parse_core(text).has_value();
  } else if (name == "Inventory.txt") {
    readable = core::parse_inventory(text).has_value();
  } else if (name == core::kVoyageFile) {
    readable = core::parse_voyage(text).has_value();
  } else {
    const auto names = core::all_save_names();
    // From index 2 on the names go in pairs, a ground and then its assets: ground 0 has 2 and 3,
    // ground 1 has 4 and 5. Each ground's assets are checked against its own number of sites.
    for (int i = 0; i < core::kMapGrounds; ++i) {
      if (name == names[static_cast<std::size_t>(2 + 2 * i)]) readable = core::parse_ground(text).has_value();
      if (name == names[static_cast<std::size_t>(3 + 2 * i)])
        readable = core::parse_assets(text, estates::site_count(i), presentation::is_saved_estate_sprite)
                       .has_value();
    }
  }
  if (readable) return std::nullopt;
  return shown(name) + " in the file is damaged: a value is missing, is no number or is out of range.";
}

ProgressRead read_progress(std::string_view input) {
  ProgressRead out;
  // Returns a copy of `out`. Its `files` are filled only after the last check, so a refusal
  // carries a reason and no saves.
  auto refuse = [&out](std::string why) {
    out.problem = std::move(why);
    return out;
  };
  if (input.size() > kMaxProgressBytes)
    return refuse("The file is far larger than any exported progress (over 4 MB).");
  // `rest`, and later the views in `found`, may point into this string, so it has to live until
  // the end of the function.
  std::string plain;
  std::string_view rest = with_plain_line_breaks(input, plain);

  const auto header = core::take_line(rest);
  if (!header || !header->starts_with(kHeaderStart))
    return refuse("This is not progress exported by Tarrowmark: its first line should read \"" +
                  std::string(kProgressHeader) + "\".");
  // The start of the line matched but the whole did not, so only the format after it differs, and
  // the player gets a message that says so.
  if (*header != kProgressHeader)
    return refuse("This progress was exported by another version of Tarrowmark (" + shown(*header) +
                  "), which this one cannot read.");

  const auto names = core::all_save_names();
  // One slot for each save name, in the order of `names`, so the file may list its saves in any
  // order.
  std::array<std::optional<std::string_view>, core::kSaveFiles> found;
  for (;;) {
    const auto line = core::take_line(rest);
    if (!line) return refuse("The file ends early: it was cut off before its last line.");
    // Tested before the file mark, because the end line starts with that mark too and would be
    // refused below as damaged.
    if (*line == kEndLine) break;
    // The last space parts name from length, so a name may hold spaces: "== A B 12" gives "A B"
    // and "12". In "== 12" the last space is the mark's own, at index 2, which is below 3, and the
    // line is refused.
    const std::size_t space = line->rfind(' ');
    if (!line->starts_with(kFileMark) || space < kFileMark.size())
      return refuse("The file is damaged: where a save file should begin it reads " + shown(*line) + ".");
    const std::string_view name = line->substr(kFileMark.size(), space - kFileMark.size());
    // Comes before the lookup so that a path gets its own message.
    if (name.find_first_of("/\\") != std::string_view::npos)
      return refuse("The file names a save with a folder in it (" + shown(name) +
                    "): only the game's own save names belong there.");
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end())
      return refuse("The file holds " + shown(name) + ", which is no save file of Tarrowmark.");
    auto& slot = found[static_cast<std::size_t>(at - names.begin())];
    if (slot) return refuse("The file holds " + shown(name) + " twice.");
    const auto bytes = byte_count(line->substr(space + 1));
    if (!bytes) return refuse("The file is damaged: the length of " + shown(name) + " is no number.");
    if (*bytes > runtime::SaveArea::kMaxFileBytes)
      return refuse(shown(name) + " in the file is far larger than any save file.");
    // There must be one byte more than the count, for the line break: a count of 4 needs at least
    // 5 bytes left. The size test also keeps the index after it in range.
    if (rest.size() <= *bytes || rest[*bytes] != '\n')
      return refuse("The file was cut off or changed: " + shown(name) + " is not as long as its line says.");
    // The text is taken by its length and never searched, so a line inside a save that reads "==
    // end" doesn't close the file.
    slot = rest.substr(0, *bytes);
    rest.remove_prefix(*bytes + 1);
  }
  // Blank space after the end line is let through; anything else is refused.
  if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos)
    return refuse("The file goes on after its last line: it may have been joined to another.");
  const auto held = static_cast<std::size_t>(
      std::count_if(found.begin(), found.end(), [](const auto& f) { return f.has_value(); }));
  for (std::size_t i = 0; i < core::kSaveFiles; ++i)
    if (!found[i])
      return refuse(shown(names[i]) + " is missing from the file: it holds " + std::to_string(held) +
                    " of the " + std::to_string(core::kSaveFiles) + " save files.");
  // Runs after the loop above has shown that every slot is filled, so each one can be dereferenced
  // here and below.
  for (std::size_t i = 0; i < core::kSaveFiles; ++i)
    if (auto why = save_text_problem(names[i], *found[i])) return refuse(*why);
  // As at a launch: a first ground already past its bankruptcy line is damage (it would reset the game).
  const auto first = core::parse_ground(*found[2]);  // the first ground's pair follows the game-wide files
  const auto sites =
      core::parse_assets(*found[3], estates::site_count(0), presentation::is_saved_estate_sprite);
  const auto start = grounds::ground_start_values(0);
  if (first && start && grounds::past_bankruptcy_line(0, start->bankrupt, *first, sites))
    return refuse("The first ground in the file is already past its bankruptcy line, which no game saves.");
  // The texts are copied because the views point into the caller's input or into `plain`, which
  // ends with this call.
  for (std::size_t i = 0; i < core::kSaveFiles; ++i) out.files.push_back({names[i], std::string(*found[i])});
  return out;
}

}  // namespace play
