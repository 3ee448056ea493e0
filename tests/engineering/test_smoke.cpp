#include "numeric/Numeric.h"
#include <gtest/gtest.h>
// The engineering library builds and links against the numeric rules.
TEST(EngineeringLibrary, UsesTheLiteralPi) { EXPECT_EQ(torqa::kPi, 3.14159265358979); }
