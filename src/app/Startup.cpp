#include "app/Startup.h"

#include "app/dialogs/ApplicationTitle.h"
#include "app/dialogs/ScreenPresenter.h"
#include "conventions/LocaleConventions.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <clocale>
#include <langinfo.h>
#endif

namespace {

// Qt hands the window's title to X11 through the C library's character type. Without a UTF-8
// one (no LANG at all, the bare C locale) "Données" would reach the desktop as "DonnÃ©es".
// Only the character type changes: dates and numbers keep the user's locale.
void useUtf8CharacterType()
{
#ifdef Q_OS_UNIX
    const char* codeset = nl_langinfo(CODESET);
    if (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0)
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
#endif
}

// Where Qt's own translations are: inside the program where it carries them (Windows has
// none of its own), else where this Qt was installed.
QString qtTranslations()
{
    const QString inside = QStringLiteral(":/translations");
    return QFileInfo(inside).isDir() ? inside : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace

void prepareApplication(QApplication& application)
{
    useUtf8CharacterType();
    // Every box the program opens goes through the presenter: on the screen, here.
    static ScreenPresenter screen;
    InstallPresenter(screen);
    ReadConventionsFromSystemLocale();
    // The window's font is Liberation Sans, drawn to Arial's measures: where it is not
    // installed (Windows), Arial takes its place, and every text keeps its width.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"));
    // Qt's own texts (edit box menus, the calendar) in French like the rest of the program.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
            QStringLiteral("_"), qtTranslations()))
        QApplication::installTranslator(translator);
    SetApplicationTitle(ApplicationTitleFrom(QApplication::applicationFilePath()));
    // The same picture in the title bar, the task bar and the menu entry, installed or not.
    QIcon icon;
    for (const int size : { 32, 64, 128 })
        icon.addFile(QStringLiteral(":/icons/parcoval-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(PARCOVAL_APPLICATION_ID));
}
