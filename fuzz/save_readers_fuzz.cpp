// Fuzz target for the save file readers and the reader of exported progress: no input may crash them, and
// whatever they accept must survive being written and read again bit for bit.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save_format.h"
#include "core/voyage_format.h"
#include "play/progress_file.h"
#include "presentation/sprite_ids.h"

namespace {

// Offers one text to each save reader in turn. A reader may refuse it, but whatever it accepts is
// written out and read back, and the second reading must match the first. A mismatch ends in fail,
// whose abort the fuzzer records as a crash; since fail never returns, the code after a failed
// reading can rely on a value being there.
void fail(const char* what) {
  std::fprintf(stderr, "round trip broken: %s\n", what);
  std::abort();
}

// Comparing bits is stricter than ==: it tells -0.0 from 0.0, yet lets identical NaNs match. Sizes
// are compared first, so b[i] stays in range.
template <class Range>
void require_same_bits(const Range& a, const Range& b, const char* what) {
  if (a.size() != b.size()) fail(what);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) fail(what);
}

template <class Parse, class Format>
void check_fixed(std::string_view text, Parse parse, Format format, const char* what) {
  auto first = parse(text);
  if (!first) return;
  std::string written = format(*first);
  auto again = parse(written);
  if (!again) fail(what);
  require_same_bits(*first, *again, what);
  // Writing the second reading must also give the same text, character for character.
  if (format(*again) != written) fail(what);
}

// A voyage holds values, a cargo list and a log, so its parts are compared one by one instead of
// through check_fixed.
void check_voyage(std::string_view text) {
  auto first = core::parse_voyage(text);
  if (!first) return;
  std::string written = core::format_voyage(*first);
  auto again = core::parse_voyage(written);
  if (!again) fail("voyage");
  require_same_bits(first->values, again->values, "voyage");
  require_same_bits(first->cargo, again->cargo, "voyage cargo");
  if (first->log != again->log || core::format_voyage(*again) != written) fail("voyage");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  check_fixed(text, core::parse_core, core::format_core, "core");
  check_fixed(text, core::parse_ground, core::format_ground, "ground");
  check_fixed(text, core::parse_inventory, core::format_inventory, "inventory");
  check_voyage(text);

  // The reader must be told how many estates to expect, so the same text is tried with each count,
  // and a refusal moves on to the next.
  for (std::size_t estates : {8, 10, 16, 25}) {
    auto first = core::parse_assets(text, estates, presentation::is_saved_estate_sprite);
    if (!first) continue;
    if (first->size() != estates) fail("asset count");
    std::string written = core::format_assets(*first);
    auto again = core::parse_assets(written, estates, presentation::is_saved_estate_sprite);
    if (!again || again->size() != estates) fail("assets");
    for (std::size_t e = 0; e < estates; ++e) require_same_bits((*first)[e], (*again)[e], "assets");
  }

  const play::ProgressRead progress = play::read_progress(text);
  if (progress.problem.empty() &&
      play::read_progress(play::write_progress(progress.files)).files != progress.files)
    fail("progress");
  return 0;
}
