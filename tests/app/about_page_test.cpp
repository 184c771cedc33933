#include "app/screen/about_page.h"

#include <gtest/gtest.h>

TEST(AboutPage, TheBuildNumbersComeFromTheDateAndTheTime) {
    EXPECT_EQ(GetBuildDateNumber("Dec  7 2009"), 1922);
    EXPECT_EQ(GetBuildDateNumber("??? 31 2026"), 3623);
    EXPECT_EQ(GetBuildTimeNumber("Dec  7 2009", "22:07:35"), 1732);
    EXPECT_EQ(GetBuildTimeNumber("Jan 31 2026", "08:00:00"), 4118);
}
