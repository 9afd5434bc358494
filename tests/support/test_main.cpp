#include <gtest/gtest.h>

#include TEST_APP_HEADER
#include <QStandardPaths>

int main(int argc, char** argv)
{
    // Settings and saved locations of tests never touch the real home.
    QStandardPaths::setTestModeEnabled(true);
    TEST_APP_CLASS app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
