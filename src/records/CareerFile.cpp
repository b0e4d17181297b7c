#include "CareerFile.h"

#include "DataFileRewrite.h"
#include "files/AccessError.h"
#include "files/FileLock.h"
#include "files/FileReplacement.h"
#include "files/FileSystem.h"
#include "files/UnconfirmedChange.h"

#include <optional>

namespace {

const QString kFile = QString::fromLatin1(kCareerFileName);

CareerFileError readFailure(const AccessError& error)
{
    return CareerFileError(QStringLiteral(
        "Le fichier «\u00a0%1\u00a0» n'a pas pu être lu\u00a0: %2. Il ne sera pas modifié.")
                               .arg(kFile, error.message()));
}

// The file's content under its final name; none when there is no file.
std::optional<QByteArray> contentOf(const QByteArray& path)
{
    try {
        return ReadExistingFile(path);
    } catch (const AccessError& error) {
        throw readFailure(error);
    }
}

// The bits a new career file and its lock's companion are made beside (ModeBeside): the file's
// own, or, before there is one, those of the data file it stands beside, so that whoever may
// change one may change the other.
std::optional<FileMode> sharedMode(const QByteArray& path)
{
    if (const std::optional<FileMode> own = ExistingPermissions(path))
        return own;
    return ExistingPermissions(DataFilePath());
}

void saveUnderLock(const QString& name, const SavedCareerInputs& inputs)
{
    const QByteArray path = FinalPath(kCareerFileName);
    const std::optional<FileMode> shared = sharedMode(path);
    const FileLock lock(path, shared);
    RereadIfAppeared([&] {
        // What another copy saved since this one read the file is kept: it is read again here.
        const std::optional<QByteArray> content = contentOf(path);
        SavedCareers careers = content ? ReadCareerFileText(*content) : SavedCareers {};
        SavedCareerInputs saved = inputs;
        saved.unknown = careers.value(name).unknown;
        careers.insert(name, saved);
        const std::optional<FileMode> mode = ReplaceableMode(path);
        RemoveLeftoverTemporaries(path);
        WriteWholeFile(path, CareerFileText(careers), mode,
            shared ? std::optional(ModeBeside(*shared)) : std::nullopt);
    });
}

} // namespace

SavedCareers ReadCareerFile()
{
    // Read through its name, which the system follows to the file a link leads to: only a
    // change needs the final name, for the companion it locks beside it.
    const std::optional<QByteArray> content = contentOf(kCareerFileName);
    return content ? ReadCareerFileText(*content) : SavedCareers {};
}

void SaveCareerInputs(const QString& name, const SavedCareerInputs& inputs)
{
    try {
        saveUnderLock(name, inputs);
    } catch (const FolderFlushError& error) {
        throw UnconfirmedChangeError(
            QStringLiteral("Les données de carrière sont enregistrées"), error);
    } catch (const AccessError& error) {
        throw CareerFileError(
            QStringLiteral("L'enregistrement dans le fichier «\u00a0%1\u00a0» a échoué\u00a0: %2.")
                .arg(kFile, error.message()));
    }
}
