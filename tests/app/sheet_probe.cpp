// Saves a record sheet as PDF to the file named on the command line, the way the window's
// menu item does, for tests that fail its system calls with strace. The last line of the
// standard output is "ok" or the error's message; the exit status is 0 or 3.
#include "ParcovalError.h"
#include "app/sheets/RecordSheet.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    RecordSheet sheet;
    sheet.name = QStringLiteral("Dupont Émilie");
    try {
        WriteRecordSheetPdf(sheet, QString::fromLocal8Bit(argv[1]));
    } catch (const ParcovalError& error) {
        std::printf("%s\n", error.what());
        return 3;
    }
    std::puts("ok");
    return 0;
}
