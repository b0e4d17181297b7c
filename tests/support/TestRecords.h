#pragma once

// What the tests of the records and of the window read and build the same way: a record
// with a name, the bytes of a file, the names of a table or of the data file.

#include "records/DataFile.h"
#include "records/IdentityRecord.h"
#include "records/RecordFields.h"
#include "records/RecordTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// A record with the name written, then each of the other fields given, in their order; the
// rest as a new record has them.
IdentityRecord named(
    const QString& name, std::initializer_list<std::pair<RecordField, QString>> fields = {});

// The whole file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// The data file of the current directory, whole; empty when there is none.
QByteArray DataFileBytes();

// The names of the table's records, by number.
QStringList names(const RecordTable& table);

// The names of the data file's records, in the file's order.
QStringList NamesInFile();
