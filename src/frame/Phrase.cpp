/*
 * Fills a pattern in one pass from left to right, so a %1 inside an inserted word is not replaced
 * in turn.
 */
#include "Phrase.h"

#include <cstddef>
#include <vector>

namespace merovin {

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> words) {
  const std::vector<std::string_view> given(words);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                       pattern[i + 1] <= '9';
    // given.size() means no word: with two words, %3 gives index 2 and is copied unchanged.
    const auto index = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : given.size();
    if (index < given.size()) {
      text += given[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace merovin
