#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace falblok {

// Fixed-width text fields of the top-100 file: single bytes of the Cyrillic code page
// 1251, no terminator, filled with spaces. Holds one encoder and one decoder, so a
// whole table is converted without opening a converter per field. Needs Qt's
// "windows-1251" codec (Qt built with ICU).
class Cp1251Field final {
public:
    Cp1251Field();

    // Appends `text` as exactly `width` bytes: one byte per character, "?" for a
    // character (a whole code point) that code page 1251 cannot hold; a shorter result
    // is filled with spaces, a longer one cut.
    void Append(QByteArray& out, const QString& text, int width);
    // One character per byte; every one of the 256 byte values has its character, and
    // Append gives the same byte back.
    [[nodiscard]] QString Decode(QByteArrayView bytes);

private:
    [[nodiscard]] QByteArray Encode(QStringView text);
    // The encoding of a text that holds a character outside the code page.
    [[nodiscard]] QByteArray EncodeByCodePoint(const QString& text);

    QStringEncoder encoder_;
    QStringDecoder decoder_;
};

}  // namespace falblok
