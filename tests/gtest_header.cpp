// The one source of mc_gtest_header, the target that makes the precompiled
// GoogleTest header every test program reads (tests/CMakeLists.txt).
#include <gtest/gtest.h>
