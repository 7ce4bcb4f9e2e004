#include "app/FormFont.h"

#include <QStringList>

namespace morvanta {

QFont formFont(int pixelSize) {
    QFont font;
    // Where it is missing, the font with Arial's metrics comes closest.
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace morvanta
