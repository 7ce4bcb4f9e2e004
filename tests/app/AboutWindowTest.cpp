/*
 * Checks the about window against fixed numbers and texts: where its parts lie, what the labels
 * say in which font size, and whether each text fits. Each test builds its own TForm2, so none
 * depends on what another did.
 */
#include "app/Unit2.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

// Gives text such as "0,40 241x37", so that a failed comparison shows both places readably.
std::string placeOf(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

struct Placed {
    const char* name;
    QRect geometry;
};

// Each part keeps the place and size it was designed with once the window
// is shown, whatever its text would take.
TEST(AboutWindow, EveryPartHasItsDesignedPlaceAndSize) {
    TForm2 about;
    // Qt may put off laying out a widget until it is shown, so the places are read after this.
    about.show();
    EXPECT_EQ(about.geometry().size(), QSize(435, 133));
    for (const Placed& part : {Placed{"Label1", {0, 40, 241, 37}}, Placed{"Label2", {8, 8, 380, 13}},
                               Placed{"Label3", {8, 24, 386, 13}}, Placed{"Edit1", {248, 48, 177, 21}},
                               Placed{"Panel1", {0, 72, 425, 33}}, Placed{"Label5", {8, 8, 411, 13}}}) {
        auto* widget = about.findChild<QWidget*>(QString::fromLatin1(part.name));
        // ASSERT leaves the test here, as the next line would follow a null pointer.
        ASSERT_NE(widget, nullptr) << part.name;
        EXPECT_EQ(placeOf(widget->geometry()), placeOf(part.geometry)) << part.name;
    }
    // A child's geometry counts from its parent's corner. Label5 has the same 8, 8 as Label2, and
    // its place is right only if it lies inside Panel1.
    EXPECT_EQ(about.Label5->parentWidget(), about.Panel1);
}

TEST(AboutWindow, LabelsShowTheirTextsInTheirFonts) {
    TForm2 about;
    EXPECT_EQ(about.Label1->text(), "Morvanta_PL (A)");
    EXPECT_EQ(about.Label1->font().pixelSize(), 32);
    EXPECT_EQ(about.Label2->text(),
              "Text mode printing for dot matrix printers. Able to print all chars of polish alphabet.");
    // The address the package names as its maintainer's.
    EXPECT_EQ(about.Edit1->text(), "dev@morvanta.pl");
    // These labels are 13 pixels high, room for one line of an 11 pixel font; a wrapped text would
    // lose its second line.
    for (const QLabel* label : {about.Label2, about.Label3, about.Label5}) {
        EXPECT_EQ(label->font().pixelSize(), 11) << label->objectName().toStdString();
        EXPECT_FALSE(label->wordWrap()) << label->objectName().toStdString();
    }
}

TEST(AboutWindow, EveryTextShowsWholeInItsLabel) {
    TForm2 about;
    for (const QLabel* label : {about.Label1, about.Label2, about.Label3, about.Label5}) {
        // The width is measured in the label's own font, so changing a font size can fail this
        // with the text untouched.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    }
}

}  // namespace
}  // namespace morvanta
