/*
 * Makes a temporary folder current for one test, then restores the previous one.
 */
#include "WorkingDirectory.h"

#include <QDir>
#include <QFile>

WorkingDirectory::WorkingDirectory()
    : m_previous(QDir::currentPath())
    , m_directory(QDir::tempPath() + QStringLiteral("/parcoval-XXXXXX"))
{
    m_entered = m_directory.isValid() && QDir::setCurrent(m_directory.path());
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(m_previous);
    // Restores owner permissions so the QTemporaryDir member, destroyed afterwards, can remove the
    // folder.
    QFile::setPermissions(
        m_directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
