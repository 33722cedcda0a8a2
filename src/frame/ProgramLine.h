#pragma once

#include <string_view>

namespace merovin {

// The program's one line on standard error, "program: line", for whoever started it from a
// terminal; written whole in one call, so that lines from two threads never mix.
void TellLine(std::string_view program, std::string_view line);

}  // namespace merovin
