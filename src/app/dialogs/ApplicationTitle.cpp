/*
 * Keeps the application title in one function-local static, read and replaced through the two
 * accessors, and derives a title from an executable path.
 */
#include "ApplicationTitle.h"

namespace {

QString& storedTitle()
{
    static QString title;
    return title;
}

} // namespace

const QString& applicationTitle() { return storedTitle(); }

void SetApplicationTitle(const QString& title) { storedTitle() = title; }

QString ApplicationTitleFrom(const QString& executablePath)
{
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    // With no "." indexOf gives -1, and left(-1) keeps the whole name.
    name = name.left(name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}
