// The text of exported progress: every save file in one plain-text file that a player carries from one
// machine to another (a phone to a desktop, a browser before it is cleared). A header line names the game
// and the format; each save follows as a line "== NAME BYTES", its exact bytes and a line break; "== end"
// closes it. Reading refuses anything that is not such a file whole, with what is wrong in plain words:
// another header, a name that is no save file of the game (a path above all: the names in a file choose
// nothing about where files go), a save twice or missing, one larger than any save, and one the launch's
// own readers would refuse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

struct SaveText {
  std::string name, text;
  bool operator==(const SaveText&) const = default;
};

constexpr std::string_view kProgressHeader = "Tarrowmark progress, format 1";
// Far above the saves of any real game (a few dozen kilobytes), far below what could hurt to read.
constexpr std::uint64_t kMaxProgressBytes = 4 << 20;

// The saves in the order given; `files` are expected to be all of them, as `read_progress` wants.
std::string write_progress(const std::vector<SaveText>& files);

struct ProgressRead {
  std::vector<SaveText> files;  // every save file, in the order of all_save_names(), when nothing is wrong
  std::string problem;          // what is wrong, in plain words; empty when the progress can be used
};
ProgressRead read_progress(std::string_view text);

// Why a launch would refuse this text of save file `name` (as damaged), or nothing when it reads it.
std::optional<std::string> save_text_problem(std::string_view name, std::string_view text);

}  // namespace play
