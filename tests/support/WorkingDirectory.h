#pragma once

#include <QString>
#include <QTemporaryDir>

// An empty directory of its own that is the current one while this lives, as the data file
// is found in the current directory. The directory it replaced is current again afterwards,
// and the temporary one is removed even after a test took its permissions away.
class WorkingDirectory {
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    // False when it could not be made or entered.
    bool isValid() const { return m_entered; }
    QString path() const { return m_directory.path(); }

private:
    QString m_previous;
    QTemporaryDir m_directory;
    bool m_entered = false;
};
