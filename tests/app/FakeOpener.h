#pragma once

#include "app/Readme.h"

#include <QtTest>

#include <optional>

// The guide's opener while it lives, in place of the desktop's: a script of the test's own
// that notes the file it was given, then ends as the test chose ("exit 0", "exit 3",
// "kill -9 $$"), or no program at all. What F1 does is then the same whether or not the
// machine has xdg-open.
// Windows opens the guide through the desktop (ShellExecute), with no opener to replace: the
// cases that replace it are Linux's.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_OPENER()                                                                      \
    QSKIP("Sous Windows, le guide s'ouvre par le bureau, sans ouvreur à remplacer.")
#else
#define SKIP_WITHOUT_OPENER()                                                                      \
    do {                                                                                           \
    } while (false)
#endif

class FakeOpener {
public:
    explicit FakeOpener(const std::optional<QString>& ending)
    {
        QVERIFY(m_directory.isValid());
        if (ending) {
            QFile script(program());
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\n%2\n")
                             .arg(m_directory.filePath(QStringLiteral("donné")), *ending)
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        SetDesktopOpener(program());
    }
    ~FakeOpener() { SetDesktopOpener({}); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString program() const { return m_directory.filePath(QStringLiteral("ouvreur")); }

    // The file it was given; empty until it has run.
    QString given() const
    {
        QFile file(m_directory.filePath(QStringLiteral("donné")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }

private:
    QTemporaryDir m_directory;
};
