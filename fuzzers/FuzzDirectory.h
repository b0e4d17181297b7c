#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// The targets that read and write files by name work in an empty directory of their own, the
// current one for the whole run.
inline void EnterFuzzDirectory()
{
    static QTemporaryDir directory;
    if (!directory.isValid() || !QDir::setCurrent(directory.path()))
        std::abort();
}

// The file, holding these bytes and nothing else.
inline void WriteFuzzFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}
