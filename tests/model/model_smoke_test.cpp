#include <gtest/gtest.h>

// The model test executable exists from the first model code on; real tests sit beside
// this file, one per model source.
TEST(ModelLayer, Links) { SUCCEED(); }
