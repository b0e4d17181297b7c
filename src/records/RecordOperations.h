#pragma once

#include "RecordTable.h"

#include <functional>

// How a save changed the table.
enum class SaveOutcome { Updated, Added };

// Both operations hold the data file's lock from the reading of the file to its rewrite, and
// raise FileBusyError, with nothing changed, when another copy of the program keeps it. When
// the file has changed but the disk did not confirm it (the folder's flush failed), the table
// mirrors the changed file and UnconfirmedChangeError says so.

// Saves under `name`, cut to the Name field's capacity: the table is reloaded from the data
// file, the record of that name updated in place (its name kept) or appended, and the file
// written. `take` fills a record from the window. Without a data file, the file is created
// with this one record; an existing file that cannot be read is never taken for a missing
// one. More than 100 records are refused. Whatever fails, the file is the old one or the new
// one, and the table mirrors it: a failed read leaves the table as it was, a failed write
// leaves it as the file was read.
SaveOutcome SaveRecord(
    RecordTable& table, const QString& name, const std::function<void(IdentityRecord&)>& take);

// Removes the record named `name`: the table is reloaded from the data file, so that what
// another copy saved meanwhile stays, then the file is rewritten without the record, or
// deleted with the last one. The table then mirrors the file. False when the file holds no
// record of that name (the table still reloaded); an access error leaves the table as it was.
bool DeleteRecord(RecordTable& table, const QString& name);

// The name as the Name field stores it: without the characters nobody sees (controls, and format
// characters such as a byte order mark or a zero-width space, which a pasted name may carry),
// cut to the field's capacity. The career file keys a name's inputs by it too.
QString StoredName(const QString& name);
