#include "app/Cp1250.h"

#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <optional>

namespace morvanta::cp1250 {
namespace {

// The byte a character of the editor's text stands for: its stand-ins count
// as the characters they show.
std::optional<std::uint8_t> byteShownBy(char32_t c) {
    switch (c) {
    case FormFeedStandIn: return 0x0C;
    case SoftHyphenStandIn: return 0xAD;
    case u'\f':
    case u'\u00AD': return std::nullopt;
    default: return fromUnicode(c);
    }
}

// A character beyond the 16-bit range takes two units but is one character.
bool isPairAt(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

template <typename Put>
void forEachCharacter(const QString& text, Put put) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isPairAt(text, i)) {
            put(std::nullopt);
            ++i;
        } else {
            put(std::optional<QChar>(text[i]));
        }
    }
}

// A typed character as the editor holds it.
QChar typedCharacter(QChar c) {
    if (shownAs(c.unicode()) != c.unicode()) {
        return QChar(shownAs(c.unicode()));
    }
    const bool isStandIn = c == FormFeedStandIn || c == SoftHyphenStandIn;
    return !isStandIn && fromUnicode(c.unicode()) ? c : QChar(u'?');
}

}  // namespace

QString toQString(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[static_cast<qsizetype>(i)] = QChar(shownAs(toUnicode(static_cast<std::uint8_t>(bytes[i]))));
    }
    return text;
}

std::string fromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    forEachCharacter(text, [&](std::optional<QChar> c) {
        auto byte = c ? byteShownBy(c->unicode()) : std::nullopt;
        bytes.push_back(static_cast<char>(byte.value_or('?')));
    });
    return bytes;
}

bool canEncode(QChar c) { return byteShownBy(c.unicode()).has_value(); }

QString editorText(const QString& typed) {
    const QString text = QString::fromStdU16String(withLineFeeds(typed.toStdU16String()));
    QString kept;
    kept.reserve(text.size());
    forEachCharacter(text, [&](std::optional<QChar> c) { kept.append(c ? typedCharacter(*c) : QChar(u'?')); });
    return kept;
}

QString plainText(QString editorText) {
    for (QChar& c : editorText) {
        if (c == FormFeedStandIn) {
            c = u'\f';
        } else if (c == SoftHyphenStandIn) {
            c = u'\u00AD';
        }
    }
    return editorText;
}

}  // namespace morvanta::cp1250
