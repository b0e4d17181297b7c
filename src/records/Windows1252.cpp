/*
 * Converts between Windows-1252 bytes and Unicode. One table covers bytes 0x80 to 0x9F, and every
 * other byte maps to the code point of its own value.
 */
#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// What bytes 0x80 to 0x9F stand for; every other byte is the character of its own number.
constexpr std::array<char16_t, 32> kHighBytes {
    u'\u20AC',
    u'\u0081',
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u02C6',
    u'\u2030',
    u'\u0160',
    u'\u2039',
    u'\u0152',
    u'\u008D',
    u'\u017D',
    u'\u008F',
    u'\u0090',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u02DC',
    u'\u2122',
    u'\u0161',
    u'\u203A',
    u'\u0153',
    u'\u009D',
    u'\u017E',
    u'\u0178',
};

constexpr int kFirstHigh = 0x80;
constexpr int kPastHigh = 0xA0;
constexpr char32_t kPastBytes = 0x100;

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) {
        const int code = static_cast<unsigned char>(byte);
        // kFirstHigh and kPastHigh bound the table's bytes: byte 0x85 reads entry 5, while byte
        // 0xE9 becomes U+00E9.
        return QChar(code >= kFirstHigh && code < kPastHigh ? kHighBytes[code - kFirstHigh]
                                                            : char16_t(code));
    });
    return text;
}

std::optional<char> EncodeWindows1252(char32_t character)
{
    if (character < char32_t(kFirstHigh)
        || (character >= char32_t(kPastHigh) && character < kPastBytes))
        return char(character);
    // Any other character is looked up in the table. Found at index i, it becomes byte 0x80 + i;
    // std::find takes the first match.
    const auto found = std::find(kHighBytes.begin(), kHighBytes.end(), character);
    if (found == kHighBytes.end())
        return std::nullopt;
    return char(kFirstHigh + (found - kHighBytes.begin()));
}
