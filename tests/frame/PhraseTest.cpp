#include "Phrase.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

struct TFillCase {
  const char* pattern;
  const char* filled;
};

TEST(Filled, PutsEachWordInItsPlaceWhateverTheOrder) {
  // Words "one", "two", "three" for %1, %2, %3.
  const TFillCase cases[] = {
      {"%1 and %2", "one and two"},
      {"%2, then %1", "two, then one"},  // a language that says them the other way round
      {"%1%2%1", "onetwoone"},
      {"no places", "no places"},
      {"%3 of %4", "three of %4"},  // a place without a word stays
      {"%0 and %", "%0 and %"},
      {"100%", "100%"},
      {"", ""},
  };
  for (const auto& [pattern, filled] : cases)
    EXPECT_EQ(Filled(pattern, {"one", "two", "three"}), filled) << pattern;
}

TEST(Filled, TakesAWordThatLooksLikeAPlaceAsItIs) {
  EXPECT_EQ(Filled("%1 then %2", {"%2", "b"}), "%2 then b");
}

}  // namespace
}  // namespace merovin
