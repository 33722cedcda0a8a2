/*
 * Checks WithFullStop, which looks only at the last character's code: above '.' a full stop is
 * added, otherwise the text stays as it is. So "failed:" gains one although it ends in
 * punctuation, "abc " does not, and an empty text stays empty.
 */
#include <gtest/gtest.h>

#include "Application.h"

namespace merovin {
namespace {

struct TFullStopCase {
  const char* message;
  const char* shown;
};

class FullStopTest : public testing::TestWithParam<TFullStopCase> {};

// Both sides are decoded from UTF-8, so the umlaut and ß compare as characters, not bytes.
TEST_P(FullStopTest, AppendsAFullStopAfterACharacterAboveIt) {
  EXPECT_EQ(WithFullStop(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopTest,
    testing::Values(TFullStopCase{"abc", "abc."}, TFullStopCase{"abc.", "abc."},
                    TFullStopCase{"abc!", "abc!"},                        // '!' is below '.'
                    TFullStopCase{"1", "1."}, TFullStopCase{"a-", "a-"},  // '-' is just below '.'
                    TFullStopCase{"a/", "a/."},                           // '/' is just above '.'
                    TFullStopCase{"abc ", "abc "}, TFullStopCase{"failed:", "failed:."},
                    TFullStopCase{"Größe", "Größe."}, TFullStopCase{"", ""}));

}  // namespace
}  // namespace merovin
