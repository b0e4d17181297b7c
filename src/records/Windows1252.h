#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Windows-1252, the code page of the record file, whatever the system offers: a Qt without ICU
// (the Windows build's) has no converter for it. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which
// the code page leaves unassigned, stand for the control characters of the same number, so
// that every byte reads and writes back as itself.

QString DecodeWindows1252(QByteArrayView bytes);

// The byte of the character; none when Windows-1252 has no such character.
std::optional<char> EncodeWindows1252(char32_t character);
