/*
 * Checks that the reported library version is a non-empty text.
 */
#include "graphics/version.h"

#include <gtest/gtest.h>
#include <string>

TEST(Geomkit, ReportsItsVersion)
{
    EXPECT_FALSE(std::string(graphics::geomkit_version()).empty());
}
