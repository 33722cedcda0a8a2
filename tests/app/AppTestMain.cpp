#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest lists every binary, whatever label it runs; a list needs no window system.
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  merovin::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
