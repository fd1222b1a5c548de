/*
 * Pins the byte sizes of RZ_Params and TaskFuncParams, and two RZ_Params field offsets, to fixed
 * values.
 */
#include <gtest/gtest.h>

#include "RZ_calc.h"

TEST(Records, SizesMatchTheSharedLayout) {
    EXPECT_EQ(sizeof(RZ_Params), 13768u);
    EXPECT_EQ(sizeof(TaskFuncParams), 56u);
    EXPECT_EQ(offsetof(RZ_Params, p), 480u);
    EXPECT_EQ(offsetof(RZ_Params, depthmap), 13760u);
}
