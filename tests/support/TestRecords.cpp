/*
 * Helpers the tests share to build records and read back saves: records are written field by
 * field, and the data file is cut into IdentityRecord::kSize chunks.
 */
#include "TestRecords.h"

#include <QFile>

#include <algorithm>

IdentityRecord named(
    const QString& name, std::initializer_list<std::pair<RecordField, QString>> fields)
{
    IdentityRecord record;
    // The name is written before the given fields, so a Name pair among them is written after it.
    WriteField(record, RecordField::Name, name);
    for (const auto& [field, text] : fields)
        WriteField(record, field, text);
    return record;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DataFileBytes() { return FileBytes(QString::fromLatin1(kDataFileName)); }

QStringList names(const RecordTable& table)
{
    QStringList result;
    for (int number = 1; number <= table.count; ++number)
        result << ReadField(table.slot(number), RecordField::Name);
    return result;
}

QStringList NamesInFile()
{
    const QByteArray bytes = DataFileBytes();
    QStringList names;
    // Only whole records are read: trailing bytes shorter than kSize are skipped, so 2.5 records
    // give two names.
    for (qsizetype at = 0; at + IdentityRecord::kSize <= bytes.size();
         at += IdentityRecord::kSize) {
        IdentityRecord record;
        std::copy_n(bytes.constData() + at, IdentityRecord::kSize,
            reinterpret_cast<char*>(record.bytes.data()));
        names << ReadField(record, RecordField::Name);
    }
    return names;
}
