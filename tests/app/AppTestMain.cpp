#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  merovin::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
