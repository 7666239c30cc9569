#include "records/cp1251_field.h"

namespace falblok {

Cp1251Field::Cp1251Field()
    : encoder_("windows-1251"), decoder_("windows-1251")
{
}

void Cp1251Field::Append(QByteArray& out, const QString& text, int width)
{
    QByteArray bytes = Encode(text);
    // Where the code page has no character the codec puts its own substitute byte,
    // which does not decode back to the text; the file shows "?" there instead. (The
    // codec's error flag cannot tell: once set, it stays set.)
    if (Decode(bytes) != text)
        bytes = EncodeByCodePoint(text);
    out.append(bytes.left(width));
    if (bytes.size() < width)
        out.append(width - bytes.size(), ' ');
}

QByteArray Cp1251Field::Encode(QStringView text)
{
    encoder_.resetState();
    return encoder_.encode(text);
}

QString Cp1251Field::Decode(QByteArrayView bytes)
{
    decoder_.resetState();
    return decoder_.decode(bytes);
}

QByteArray Cp1251Field::EncodeByCodePoint(const QString& text)
{
    QByteArray bytes;
    for (qsizetype start = 0; start < text.size();) {
        const bool pair = text[start].isHighSurrogate() && start + 1 < text.size() && text[start + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QStringView character = QStringView(text).mid(start, length);
        const QByteArray one = Encode(character);
        bytes.append(Decode(one) == character ? one : QByteArray("?"));
        start += length;
    }
    return bytes;
}

}  // namespace falblok
