#include "RecordOperations.h"

#include "DataFile.h"
#include "DataFileRewrite.h"
#include "ParcovalError.h"
#include "files/FileReplacement.h"
#include "files/UnconfirmedChange.h"

#include <algorithm>

namespace {

// The table as the file holds it now, read into a copy: a file that fails half-way leaves the
// table as it was. Without a data file, no record.
RecordTable reloadedUnder(const DataFileLock&, const RecordTable& table)
{
    RecordTable reloaded = table;
    if (!ReadDataFile(reloaded))
        reloaded.count = 0;
    return reloaded;
}

// Puts the changed table in the file, and then in the window's table. Once the file has
// changed, the table follows it even when the disk did not confirm the change, which is then
// reported as made (`done`).
template <typename Change>
void commit(RecordTable& table, const RecordTable& changed, const QString& done, Change change)
{
    try {
        change();
    } catch (const FolderFlushError& error) {
        table = changed;
        throw UnconfirmedChangeError(done, error);
    }
    table = changed;
}

// The save, the lock held: the table reloaded, the record of that name updated or appended,
// the file rewritten.
SaveOutcome saveUnder(const DataFileLock& lock, RecordTable& table, const QString& stored,
    const std::function<void(IdentityRecord&)>& take)
{
    table = reloadedUnder(lock, table);
    RecordTable saved = table;
    SaveOutcome outcome = SaveOutcome::Updated;
    if (const auto number = saved.find(stored)) {
        take(saved.slot(*number));
    } else {
        if (saved.count >= RecordTable::kCapacity)
            throw ParcovalError(QStringLiteral("Impossible d'enregistrer plus de 100 identités."));
        IdentityRecord& added = saved.slot(saved.count + 1);
        WriteField(added, RecordField::Name, stored);
        take(added);
        ++saved.count;
        outcome = SaveOutcome::Added;
    }
    commit(table, saved, QStringLiteral("La fiche est enregistrée"),
        [&] { RewriteDataFile(lock, saved); });
    return outcome;
}

// The name without the characters nobody sees: two names that look the same are the same.
QString visibleName(const QString& name)
{
    QString visible;
    visible.reserve(name.size());
    for (const char32_t codePoint : name.toUcs4()) {
        const QChar::Category category = QChar::category(codePoint);
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            visible += QString::fromUcs4(&codePoint, 1);
    }
    return visible;
}

} // namespace

QString StoredName(const QString& name)
{
    return visibleName(name).left(LayoutOf(RecordField::Name).capacity);
}

SaveOutcome SaveRecord(
    RecordTable& table, const QString& name, const std::function<void(IdentityRecord&)>& take)
{
    // Another copy of the program may have changed the file since it was read: it is read
    // again, changed and rewritten under the lock, so that no copy undoes another's save.
    const DataFileLock lock;
    SaveOutcome outcome = SaveOutcome::Updated;
    RereadIfAppeared([&] { outcome = saveUnder(lock, table, StoredName(name), take); });
    return outcome;
}

bool DeleteRecord(RecordTable& table, const QString& name)
{
    // As the save does: what another copy saved since this one read the file must survive.
    const DataFileLock lock;
    table = reloadedUnder(lock, table);
    const auto number = table.find(name);
    if (!number)
        return false;
    RecordTable remaining = table;
    // Later records move down one slot; the last slot keeps its old content.
    std::copy(remaining.records.begin() + *number, remaining.records.begin() + remaining.count,
        remaining.records.begin() + *number - 1);
    --remaining.count;
    commit(table, remaining, QStringLiteral("La fiche est supprimée"), [&] {
        if (remaining.count == 0)
            DeleteDataFile(lock);
        else
            RewriteDataFile(lock, remaining);
    });
    return true;
}
