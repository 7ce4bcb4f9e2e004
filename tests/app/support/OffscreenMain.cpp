#include <QApplication>

#include <gtest/gtest.h>

// Runs the window tests in one application on Qt's offscreen platform, so
// that they need no display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
