/*
 * Finds records 1 to count by their decoded Name field, comparing whole strings, so the first
 * exact match wins.
 */
#include "RecordTable.h"

std::optional<int> RecordTable::find(const QString& name) const
{
    for (int number = 1; number <= count; ++number) {
        if (ReadField(slot(number), RecordField::Name) == name)
            return number;
    }
    return std::nullopt;
}

QStringList RecordTable::names() const
{
    QStringList result;
    for (int number = 1; number <= count; ++number)
        result << ReadField(slot(number), RecordField::Name);
    return result;
}
