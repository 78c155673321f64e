// The two text forms of a number: the one the player reads and the one the save files keep.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// A whole value without decimals or separators, any other value with two decimals ("1234.50").
std::string plain_number(double v);

// The shortest text that reads back as exactly the same 64-bit value ("2500000000.5", "100000").
std::string exact_number(double v);

// Reads one number written by exact_number (or any decimal form); nothing for text that is no finite number.
std::optional<double> read_finite_number(std::string_view text);

}  // namespace runtime
