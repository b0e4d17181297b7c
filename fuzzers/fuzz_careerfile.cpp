// Any bytes as the career file. One that cannot be read is refused, and a save never changes
// it; one that can is saved into with one name, and every other name reads back as it was.
#include "records/CareerFile.h"

#include "FuzzDirectory.h"

#include <cstdlib>

namespace {

const QString kFile = QString::fromLatin1(kCareerFileName);

QByteArray fileBytes()
{
    QFile file(kFile);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterFuzzDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WriteFuzzFile(kFile, bytes);

    SavedCareers before;
    try {
        before = ReadCareerFile();
    } catch (const CareerFileError&) {
        // Unreadable: the save is refused, and the file stays byte for byte.
        try {
            SaveCareerInputs(QStringLiteral("DUPONT Marie"), {});
            std::abort();
        } catch (const CareerFileError&) {
        }
        if (fileBytes() != bytes)
            std::abort();
        return 0;
    }
    const QString saved = QStringLiteral("DUPONT Marie");
    SavedCareerInputs inputs;
    inputs.grade = QStringLiteral("classe_normale");
    inputs.echelon = 6;
    inputs.since = QStringLiteral("2022-09-01");
    before.remove(saved);
    for (int turn = 0; turn < 2; ++turn) {
        SaveCareerInputs(saved, inputs);
        SavedCareers after = ReadCareerFile();
        if (after.take(saved) != inputs || after != before)
            std::abort();
    }
    return 0;
}
