// Any bytes as the data file: records, or the program's own error. What loads is rewritten
// and reads back the same.
#include "records/DataFile.h"
#include "records/DataFileRewrite.h"

#include "FuzzDirectory.h"

#include <cstdlib>

namespace {

QStringList names(const RecordTable& table)
{
    QStringList result;
    for (int number = 1; number <= table.count; ++number)
        result << ReadField(table.slot(number), RecordField::Name);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterFuzzDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFuzzFile(QString::fromLatin1(kDataFileName),
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    RecordTable table;
    try {
        if (!ReadDataFile(table))
            std::abort();
    } catch (const ParcovalError&) {
        return 0;
    }
    RewriteDataFile(DataFileLock(), table);
    RecordTable again;
    if (!ReadDataFile(again) || names(again) != names(table) || again.count != table.count)
        std::abort();
    return 0;
}
