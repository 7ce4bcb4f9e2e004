/*
 * Carries texts between QString and the core's bytes and UTF-16 strings; the core's own functions
 * do the converting.
 */
#include "app/Cp1250.h"

#include "text/EditorText.h"

namespace morvanta::cp1250 {

QString toQString(std::string_view bytes) { return QString::fromStdU16String(morvanta::editorText(bytes)); }

std::string fromQString(const QString& text) { return documentBytes(text.toStdU16String()); }

QString editorText(const QString& typed) {
    return QString::fromStdU16String(editorInput(typed.toStdU16String(), TypedStandIns::AreForeign));
}

QString plainText(const QString& editorText) {
    // Qualified because the bare name would find this very function, which takes a QString.
    return QString::fromStdU16String(morvanta::plainText(editorText.toStdU16String()));
}

}  // namespace morvanta::cp1250
