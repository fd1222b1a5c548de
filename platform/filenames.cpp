// File names as bytes (see filenames.h).
#include "platform/filenames.h"

namespace nevko::platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at `at` and its code point; 0 when it is not one.
int Utf8Sequence(const QByteArray& bytes, int at, char32_t* codePoint)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t value = 0, minimum = 0;
    if (lead < 0x80)
        return *codePoint = lead, 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

}  // namespace

QString decodeFileName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (int at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = Utf8Sequence(bytes, at, &codePoint);
        if (length == 0) {
            name.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        name.append(QString::fromUcs4(&codePoint, 1));
        at += length;
    }
    return name;
}

QByteArray encodeFileName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    const int size = static_cast<int>(name.size());
    for (int i = 0; i < size;) {
        const char16_t unit = name[i].unicode();
        // A lone low surrogate of the escape range is one byte of the original name (pairs
        // are taken whole below, so a low surrogate met here is a lone one).
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes.append(static_cast<char>(unit - kEscapeBase));
            ++i;
            continue;
        }
        int length = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(name[i + 1].unicode()))
            length = 2;
        bytes.append(name.mid(i, length).toUtf8());
        i += length;
    }
    return bytes;
}

}  // namespace nevko::platform
