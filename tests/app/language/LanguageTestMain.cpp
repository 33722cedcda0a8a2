#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Application.h"

// The run's language settings come as NAME=VALUE arguments, set before Qt reads any of them:
// CTest gives the cases of one binary a single environment value each, not the several a language
// takes.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string setting = argv[i];
    if (const auto equals = setting.find('='); equals != std::string::npos)
      setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  merovin::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
