/*
 * Runs the colleagues' dialog: a table model of computed rows behind a sorting and filtering
 * proxy, with buttons to open a person's career, export, print or save as PDF. Refresh rereads the
 * data file and the saved careers, recomputes every row for today, keeps the chosen person
 * selected and puts any read problem in the status line. OpenColleaguesWindow calls Refresh once
 * the dialog shows, and a finished career window calls it again. Exports and printing use
 * ShownSheet: the rows in the order and filter the view has at that moment.
 */
#include "ColleaguesWindow.h"

#include "ColleagueOutput.h"
#include "ColleagueTableModel.h"

#include "app/OuterPlacement.h"
#include "app/career/Announce.h"
#include "app/career/CareerWindow.h"
#include "app/career/OutlookTexts.h"
#include "app/dialogs/ErrorReport.h"
#include "career/CareerDates.h"
#include "career/CareerGridFile.h"
#include "conventions/LocalClock.h"
#include "records/CareerFile.h"
#include "records/DataFile.h"

#include <QHeaderView>

#include <memory>

namespace {

// Room for every column on a screen of 1366 × 768; OuterPlacement cuts it to a smaller one.
constexpr QSize kOuterSize(1340, 700);

// The records of the data file, as many as could be read; `problem` says why the rest could not.
std::unique_ptr<RecordTable> readRecords(QString& problem)
{
    auto table = std::make_unique<RecordTable>();
    // The callback counts each call. On an exception, the table's count is set to that number, so
    // only the records counted so far become rows.
    int read = 0;
    try {
        // A false return means no data file: the table stays empty, and the problem says so.
        if (!ReadDataFile(*table, [&read](const QString&) { ++read; }))
            problem = QStringLiteral("Aucune fiche\u00a0: le fichier %1 n'existe pas dans ce "
                                     "dossier.")
                          .arg(QString::fromLatin1(kDataFileName));
    } catch (const ParcovalError& error) {
        table->count = read;
        problem = QStringLiteral("Le fichier %1 n'a pas pu être lu en entier (%2)\u00a0: seules "
                                 "les fiches lues sont montrées.")
                      .arg(QString::fromLatin1(kDataFileName), error.message());
    }
    return table;
}

SavedCareers readCareers(QString& problem)
{
    try {
        // A career file that cannot be read gives no saved inputs, so every row falls back to its
        // record.
        return ReadCareerFile();
    } catch (const ParcovalError& error) {
        problem = QStringLiteral("%1 Les lignes sont calculées d'après les fiches.")
                      .arg(error.message());
        return {};
    }
}

// The record's dates are read as the main window reads them once it has computed: day, month,
// two-digit year.
DateConventions recordDateConventions()
{
    DateConventions conventions = dateConventions();
    // Only the pattern changes; the delimiter and the other conventions come from
    // dateConventions().
    conventions.DatePattern = QStringLiteral("dd/mm/yy");
    return conventions;
}

} // namespace

ColleaguesWindow::ColleaguesWindow(QWidget* parent)
    : QDialog(parent)
    , m_rows(new ColleagueTableModel(this))
    , m_order(new ColleagueOrder(m_rows, this))
{
    ui.setupUi(this);
    ui.colleaguesTable->setModel(m_order);
    ui.colleaguesTable->horizontalHeader()->setStretchLastSection(true);
    ui.colleaguesTable->verticalHeader()->setVisible(false);
    // One line a row, as high as the desktop's font asks, at any scale.
    ui.colleaguesTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    new OuterPlacement(this, kOuterSize);
    // Enter opens the career of the row chosen from the first key on.
    ui.colleaguesTable->setFocus();
    wireEvents();
}

void ColleaguesWindow::wireEvents()
{
    connect(ui.closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.careerButton, &QPushButton::clicked, this, Guarded(this, [this] { CareerClick(); }));
    connect(ui.xlsxButton, &QPushButton::clicked, this, Guarded(this, [this] { XlsxClick(); }));
    connect(ui.csvButton, &QPushButton::clicked, this, Guarded(this, [this] { CsvClick(); }));
    connect(ui.printButton, &QPushButton::clicked, this, Guarded(this, [this] { PrintClick(); }));
    connect(ui.pdfButton, &QPushButton::clicked, this, Guarded(this, [this] { PdfClick(); }));
    // Enter and a double click on a row.
    connect(ui.colleaguesTable, &QAbstractItemView::activated, this,
        Guarded(this, [this] { CareerClick(); }));
    // Toggling refilters the proxy, then shows the counts again, since the number of shown rows
    // changes.
    connect(ui.thisYearCheck, &QCheckBox::toggled, this, Guarded(this, [this] {
        m_order->setThisSchoolYearOnly(ui.thisYearCheck->isChecked());
        showCounts();
    }));
}

void ColleaguesWindow::Refresh()
{
    // Today is read once, so the rows, the labels and any later export use the same rules date.
    m_today = TodayValue();
    const CareerGrids& grids = ShippedCareerGrids();
    QString recordsProblem;
    QString careersProblem;
    const std::unique_ptr<RecordTable> records = readRecords(recordsProblem);
    const SavedCareers careers = readCareers(careersProblem);
    // The current name is read before setRows resets the model, which loses the current index.
    const int current = ui.colleaguesTable->currentIndex().row();
    const QString currentName = current >= 0 ? nameAt(current) : QString();
    m_rows->setRows(
        ComputeColleagueRows(*records, careers, grids, recordDateConventions(), m_today), m_today);
    // The two problems are joined by a blank and trimmed, so one empty problem leaves no stray
    // blank, and two empty problems give an empty text.
    m_readProblems = QStringList { recordsProblem, careersProblem }.join(u' ').trimmed();

    ui.rulesLabel->setText(QStringLiteral("%1 «\u00a0D'après la fiche\u00a0»\u00a0: sans données "
                                          "de carrière enregistrées pour ce nom, l'échelon et sa "
                                          "date sont ceux de la fiche, pris dans la classe "
                                          "normale.")
                               .arg(RulesDateLine(m_today)));
    ui.thisYearCheck->setText(QStringLiteral("Seulement ce qui arrive en %1 (cette année "
                                             "&scolaire)\u00a0: changement d'échelon, rendez-vous "
                                             "de carrière, tableau d'avancement")
                                  .arg(SchoolYearText(SchoolYearOf(m_today))));
    // The table is sorted by name only the first time; afterwards, the proxy keeps whichever
    // column the user chose.
    if (m_order->sortColumn() < 0)
        ui.colleaguesTable->sortByColumn(kNameColumn, Qt::AscendingOrder);
    ui.colleaguesTable->resizeColumnsToContents();
    showCounts();
    // Selection comes last, after sorting, so it finds the name's row in the order now shown.
    selectRow(currentName);
}

// The row of that name again, after the rows were computed anew; the first one otherwise.
void ColleaguesWindow::selectRow(const QString& name)
{
    // Row 0 of an empty proxy is an invalid index, so an empty table sets no current index.
    QModelIndex chosen = m_order->index(0, 0);
    // The first shown row with that name wins when several records share it.
    for (int row = 0; row < m_order->rowCount(); ++row)
        if (nameAt(row) == name) {
            chosen = m_order->index(row, 0);
            break;
        }
    if (chosen.isValid())
        ui.colleaguesTable->setCurrentIndex(chosen);
}

QString ColleaguesWindow::nameAt(int shownRow) const
{
    // shownRow is a proxy row; mapToSource turns it into the model's row, so after sorting, shown
    // row 0 can be model row 7.
    return m_rows->row(m_order->mapToSource(m_order->index(shownRow, 0)).row()).name;
}

void ColleaguesWindow::showCounts()
{
    const int all = m_rows->rowCount();
    const int shown = m_order->rowCount();
    const auto people = [](int count) {
        return count == 0 ? QStringLiteral("Aucune personne")
            : count == 1  ? QStringLiteral("1 personne")
                          : QStringLiteral("%1 personnes").arg(count);
    };
    // With 3 of 10 rows shown, this gives "3 personnes sur 10."; with all 10 shown, "10
    // personnes.".
    const QString counts = shown == all ? people(all) + u'.'
                                        : QStringLiteral("%1 sur %2.").arg(people(shown)).arg(all);
    // The career button is enabled only while at least one row is shown.
    ui.careerButton->setEnabled(shown > 0);
    // Any read problem turns the status into an alert and stays after the counts, whatever the
    // filter.
    Say(ui.statusLabel, (counts + u' ' + m_readProblems).trimmed(),
        m_readProblems.isEmpty() ? Urgency::Quiet : Urgency::Alert);
}

ColleagueSheet ColleaguesWindow::ShownSheet() const
{
    std::vector<const ColleagueRow*> rows;
    for (int r = 0; r < m_order->rowCount(); ++r)
        rows.push_back(&m_rows->row(m_order->mapToSource(m_order->index(r, 0)).row()));
    return ColleagueSheetOf(rows, ShippedCareerGrids(), m_today, m_order->thisSchoolYearOnly());
}

void ColleaguesWindow::CareerClick()
{
    const QModelIndex current = ui.colleaguesTable->currentIndex();
    if (!current.isValid())
        return;
    // The career window opens on the name at the current shown row, mapped through the proxy.
    CareerWindow* career = OpenCareerWindow(this, nameAt(current.row()));
    // What the career window saves shows in the table once it is closed.
    connect(career, &QDialog::finished, this, Guarded(this, [this] { Refresh(); }));
}

void ColleaguesWindow::XlsxClick() { ExportColleagueSheet(this, ShownSheet(), Spreadsheet::Xlsx); }

void ColleaguesWindow::CsvClick() { ExportColleagueSheet(this, ShownSheet(), Spreadsheet::Csv); }

void ColleaguesWindow::PrintClick()
{
    // Printing and saving as a PDF are offered the same file name, with the pdf suffix and today's
    // date.
    ColleagueSheetOutput(ShownSheet()).print(this, SuggestedColleagueFile(TodayDate(), "pdf"));
}

void ColleaguesWindow::PdfClick()
{
    ColleagueSheetOutput(ShownSheet()).savePdf(this, SuggestedColleagueFile(TodayDate(), "pdf"));
}

void OpenColleaguesWindow(QWidget* window)
{
    auto* colleagues = new ColleaguesWindow(window);
    // WA_DeleteOnClose frees the dialog once it is closed; window modality blocks its parent
    // window while it is open.
    colleagues->setAttribute(Qt::WA_DeleteOnClose);
    colleagues->setWindowModality(Qt::WindowModal);
    colleagues->show();
    // Refresh runs after show, so the dialog is already on screen while the files are read and the
    // rows computed.
    RunGuarded(colleagues, [colleagues] { colleagues->Refresh(); });
}
