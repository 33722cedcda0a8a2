/*
 * Builds the whole line in memory, hands it to standard error in one write and flushes it.
 */
#include "ProgramLine.h"

#include <cstdio>
#include <string>

namespace merovin {

void TellLine(std::string_view program, std::string_view line) {
  std::string text;
  text.reserve(program.size() + line.size() + 3);
  text.append(program).append(": ").append(line).append("\n");
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace merovin
