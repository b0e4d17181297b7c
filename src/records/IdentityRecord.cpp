/*
 * Reads and writes the text fields of an IdentityRecord. Each field sits at its layout's offset as
 * one length byte followed by capacity bytes of Windows-1252 text, zero padded.
 */
#include "IdentityRecord.h"

#include "Windows1252.h"

#include <QList>

#include <algorithm>

namespace {

// One byte per character; "?" for what the code page cannot hold.
QByteArray encode(const QString& text, int capacity)
{
    QByteArray bytes;
    for (const uint ucs4 : text.toUcs4()) {
        const char32_t codePoint = ucs4;
        // The capacity is checked before each byte is added, so the text is cut at exactly
        // capacity characters: with capacity 3, "abcd" gives "abc".
        if (bytes.size() == capacity)
            break;
        bytes += EncodeWindows1252(codePoint).value_or('?');
    }
    return bytes;
}

} // namespace

void ClearFieldTails(IdentityRecord& record)
{
    for (const FieldLayout& layout : kFieldLayouts) {
        auto* start = record.bytes.data() + layout.offset;
        // A length byte above the capacity is first lowered to it, so the zeroing below never runs
        // past the field.
        start[0] = std::min<std::uint8_t>(start[0], std::uint8_t(layout.capacity));
        std::fill(start + 1 + start[0], start + 1 + layout.capacity, std::uint8_t(0));
    }
}

QString ReadField(const IdentityRecord& record, RecordField field)
{
    const FieldLayout layout = LayoutOf(field);
    // A length byte beyond the capacity can only come from a damaged file: read what fits.
    const int length = std::min<int>(record.bytes[std::size_t(layout.offset)], layout.capacity);
    const auto* text = reinterpret_cast<const char*>(record.bytes.data() + layout.offset + 1);
    return DecodeWindows1252(QByteArrayView(text, length));
}

void WriteField(IdentityRecord& record, RecordField field, const QString& text)
{
    const FieldLayout layout = LayoutOf(field);
    QByteArray bytes = encode(text, layout.capacity);
    if (field == RecordField::Numen) {
        // Only ASCII letters are raised; encoded accented bytes are left as they are.
        for (char& c : bytes) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }
    }
    auto* start = record.bytes.data() + layout.offset;
    std::fill(start, start + 1 + layout.capacity, std::uint8_t(0));
    start[0] = std::uint8_t(bytes.size());
    std::copy(bytes.begin(), bytes.end(), start + 1);
}
