// Start-up of the program to its filled, active window, measured in the same run against two
// floors: the same window with its controls turned into the stock Qt controls they derive from
// (same look: palette, fonts), and the stock floor, the same widgets with no look of their own
// at all. Then the median times of a calculation, a selection and a save on a data file of 100
// records, and of the colleagues' table of that file. Windows are drawn offscreen, and also on the
// X display when there is one (run it under xvfb-run for the figures of a real X server). Usage:
// parcoval_bench [runs]      (runs of each start-up, 15 by default)
#include "Unit1.h"
#include "app/Startup.h"
#include "app/colleagues/ColleagueXlsx.h"
#include "app/colleagues/ColleaguesWindow.h"
#include "career/CareerGridFile.h"
#include "conventions/LocalClock.h"
#include "records/DataFileRewrite.h"
#include "records/RecordOperations.h"
#include "ui_BareForm.h"
#include "ui_StockForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRecords = 100;

QString nameOf(int number)
{
    return QStringLiteral("Personne %1").arg(number, 3, 10, QLatin1Char('0'));
}

void takeFields(IdentityRecord& record, const QString& appraisal)
{
    WriteField(record, RecordField::Step, QStringLiteral("5"));
    WriteField(record, RecordField::PromotionDate, QStringLiteral("31/08/20"));
    WriteField(record, RecordField::InspectionDate, QStringLiteral("12/03/24"));
    WriteField(record, RecordField::Mark, QStringLiteral("16,5"));
    WriteField(record, RecordField::Appraisal, appraisal);
    WriteField(record, RecordField::SeniorityStart, QStringLiteral("01/09/05"));
    WriteField(record, RecordField::Numen, QStringLiteral("12E3456789ABC"));
}

void writeDataFile()
{
    std::vector<IdentityRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        WriteField(records[std::size_t(i)], RecordField::Name, nameOf(i + 1));
        takeFields(records[std::size_t(i)], QStringLiteral("très bien"));
    }
    WriteDataFile(records);
}

// Says "prêt" on the standard output once `ready` holds, and ends the event loop.
void reportWhenReady(std::function<bool()> ready)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [ready = std::move(ready)] {
        if (!ready())
            return;
        std::puts("prêt");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    poll->start(0);
}

bool loaded(const TForm1& form)
{
    const auto* names = form.findChild<const QComboBox*>(QStringLiteral("ComboBox1"));
    const auto* reference = form.findChild<const CalendarDateEdit*>(QStringLiteral("MaskEdit3"));
    return form.isActiveWindow() && names->count() == kRecords && reference->date().has_value();
}

// As main() starts it.
std::unique_ptr<TForm1> startProgram(QApplication& application)
{
    prepareApplication(application);
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    return form;
}

int runProgram(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const auto form = startProgram(application);
    reportWhenReady([&form] { return loaded(*form); });
    return application.exec();
}

template <typename Form> int runFloorWindow(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    Form ui;
    ui.setupUi(&window);
    auto* column = new QVBoxLayout(ui.RadioGroup1);
    for (const QString& item : ui.RadioGroup1->property("items").toStringList())
        column->addWidget(new QRadioButton(item, ui.RadioGroup1));
    ui.ComboBox1->setEditable(true);
    window.show();
    window.activateWindow();
    reportWhenReady([&window] { return window.isActiveWindow(); });
    return application.exec();
}

// Milliseconds from the start of a child to its "prêt".
double startupOf(const QString& self, const QString& child)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(self, { child });
    while (!process.readAllStandardOutput().contains("prêt")) {
        if (!process.waitForReadyRead(30000)) {
            std::fprintf(stderr, "%s ne s'est pas ouvert\n", qPrintable(child));
            std::exit(1);
        }
    }
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished();
    return elapsed;
}

// Instructions a child executes up to its "prêt", counted by callgrind: the same count run
// after run, whatever else the machine does. 0 without valgrind.
double instructionsOf(const QString& self, const QString& child)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return 0;
    QTemporaryDir out;
    const QString counts = out.filePath(QStringLiteral("callgrind.out"));
    QProcess process;
    process.start(valgrind, { "--tool=callgrind", "--callgrind-out-file=" + counts, self, child });
    process.waitForFinished(300000);
    QFile file(counts);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Operation> double medianOf(int runs, Operation operation)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        operation(run);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// A name padded to one width in characters, accented or not (printf pads bytes).
QString column(const QString& name) { return name.leftJustified(45); }

QString decimal(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

void measureOperations(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const auto program = startProgram(application);
    TForm1& form = *program;
    while (!loaded(form))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto* names = form.findChild<NameComboBox*>(QStringLiteral("ComboBox1"));

    const double calculation = medianOf(200, [&](int) { form.Button1Click(); });
    const double selection = medianOf(200, [&](int run) {
        names->setNameText(nameOf(run % kRecords + 1));
        form.ComboBox1Change();
    });
    const double save = medianOf(50, [&](int run) {
        RecordTable table = form.records();
        SaveRecord(table, nameOf(50), [run](IdentityRecord& record) {
            takeFields(record, run % 2 ? QStringLiteral("bien") : QStringLiteral("très bien"));
        });
    });
    std::printf("Calcul (Calculer) : %s ms ; sélection d'un nom : %s ms ; enregistrement dans un "
                "fichier de %d fiches : %s ms (médianes)\n",
        qPrintable(decimal(calculation, 3)), qPrintable(decimal(selection, 3)), kRecords,
        qPrintable(decimal(save)));

    // The colleagues' table of the same file: its rows alone, the window filled (both files
    // read, the rows computed and shown), and the workbook made in memory.
    const double rows = medianOf(50, [&](int) {
        ComputeColleagueRows(
            form.records(), {}, ShippedCareerGrids(), dateConventions(), TodayValue());
    });
    ColleaguesWindow colleagues(&form);
    const double table = medianOf(50, [&](int) { colleagues.Refresh(); });
    const double workbook = medianOf(20, [&](int) { ColleagueXlsx(colleagues.ShownSheet()); });
    std::printf("Tableau des collègues de %d fiches : calcul des lignes %s ms ; fenêtre remplie "
                "(lecture des deux fichiers, calcul, affichage) %s ms ; classeur .xlsx %s ms "
                "(médianes)\n",
        kRecords, qPrintable(decimal(rows)), qPrintable(decimal(table)),
        qPrintable(decimal(workbook)));
}

} // namespace

// The children each start-up is measured on, with their names in the figures.
struct Child {
    QString argument;
    QString name;
};
const Child kProgram { QStringLiteral("--programme"), QStringLiteral("parcoval") };
const Child kSameLook { QStringLiteral("--fenetre-nue"),
    QStringLiteral("même fenêtre en contrôles Qt") };
const Child kStock { QStringLiteral("--fenetre-standard"),
    QStringLiteral("plancher : mêmes contrôles Qt sans apparence") };

void measureStartups(const QString& self, const QString& platform, int runs)
{
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    std::vector<double> times[3];
    const Child children[3] = { kProgram, kSameLook, kStock };
    for (int run = 0; run < runs; ++run) {
        for (int child = 0; child < 3; ++child)
            times[child].push_back(startupOf(self, children[child].argument));
    }
    std::printf(
        "Démarrage (%s) jusqu'à la fenêtre remplie et active (%d fiches), médiane de %d :\n",
        qPrintable(platform), kRecords, runs);
    for (int child = 0; child < 3; ++child)
        std::printf("  %s %s ms, rapport au plancher %s\n",
            qPrintable(column(children[child].name)), qPrintable(decimal(median(times[child]), 1)),
            qPrintable(decimal(median(times[child]) / median(times[2]))));
    std::fflush(stdout);
    double instructions[3] {};
    for (int child = 0; child < 3; ++child)
        instructions[child] = instructionsOf(self, children[child].argument);
    if (instructions[2] > 0) {
        std::printf("Instructions (%s, callgrind) jusqu'à la fenêtre remplie et active :\n",
            qPrintable(platform));
        for (int child = 0; child < 3; ++child)
            std::printf("  %s %s millions, rapport au plancher %s\n",
                qPrintable(column(children[child].name)),
                qPrintable(decimal(instructions[child] / 1e6, 1)),
                qPrintable(decimal(instructions[child] / instructions[2])));
        std::printf("Rapport parcoval / plancher (%s, instructions) : %s\n", qPrintable(platform),
            qPrintable(decimal(instructions[0] / instructions[2])));
    }
    std::fflush(stdout);
}

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == kProgram.argument)
        return runProgram(argc, argv);
    if (mode == kSameLook.argument)
        return runFloorWindow<Ui::BareForm>(argc, argv);
    if (mode == kStock.argument)
        return runFloorWindow<Ui::StockForm>(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir directory;
    if (!directory.isValid() || !QDir::setCurrent(directory.path()))
        return 1;
    writeDataFile();
    // Qt asks for one; without it every child would say so on its error output.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(directory.path()));
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    measureStartups(self, QStringLiteral("offscreen"), runs);
    if (display)
        measureStartups(self, QStringLiteral("xcb"), runs);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    measureOperations(1, argv);
    return 0;
}
