#include "CareerWindow.h"

#include "Announce.h"
#include "CareerInputs.h"
#include "CareerTexts.h"
#include "FitToContents.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/ErrorReport.h"
#include "app/sheets/PagedOutput.h"
#include "career/CareerErrors.h"
#include "career/CareerGridFile.h"
#include "career/CareerText.h"
#include "career/GradeKeys.h"
#include "career/RulesDescription.h"
#include "conventions/DateText.h"
#include "conventions/LocalClock.h"
#include "records/RecordOperations.h"
#include "records/UnconfirmedChange.h"

#include <QDir>
#include <QHeaderView>
#include <QStyle>

#include <array>

namespace {

// On paper the row headers are a column of their own.
const QString kStepHeading = QStringLiteral("Échelon");

// The same on two lines, so that the table is not wider than its dates need.
QString shortHeading(const QString& heading)
{
    const qsizetype space = heading.indexOf(u' ', heading.size() / 2 - 2);
    return heading.size() < 14 || space < 0 ? heading
                                            : heading.left(space) + u'\n' + heading.mid(space + 1);
}

const CareerGrid& gridInForce() { return ShippedCareerGrids().InForceOn(TodayValue()); }

QTableWidgetItem* cellOf(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

CareerWindow::CareerWindow(const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_name(VisibleName(name).trimmed())
{
    ui.setupUi(this);
    m_fit = new FitToContents(this, ui.timelineTable, ui.detailsArea);
    ui.nameLabel->setText(m_name.isEmpty()
            ? QStringLiteral("Aucun nom n'est choisi dans la fenêtre principale\u00a0: ces données "
                             "ne pourront pas être enregistrées.")
            : QStringLiteral("Nom\u00a0: %1").arg(m_name));
    ui.disclaimerLabel->setText(kIndicativeDates);
    Say(ui.statusLabel, {});
    const int iconSize = fontMetrics().height();
    for (QLabel* icon : { ui.sinceErrorIcon, ui.refusalIcon })
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize));

    for (const CareerGrade grade : kAllGrades)
        ui.gradeCombo->addItem(GradeName(grade), int(grade));
    // Typed as written, four-digit year; Alt+Down and F4 drop the calendar down.
    ui.sinceEdit->setDateRules(DateFieldShapeOf(u"dd/MM/yyyy"), u'/', 50);
    ui.sinceEdit->setToday(TodayValue);
    ui.sinceEdit->setDate(TodayValue());
    ui.keptYears->setMaximum(kLongestKept.years);
    ui.keptMonths->setMaximum(kLongestKept.months);
    ui.keptDays->setMaximum(kLongestKept.days);

    QTableWidget* table = ui.timelineTable;
    table->setColumnCount(kCareerColumns);
    // The headings are the printed page's too: written once, with the cells' texts.
    QStringList headings;
    for (int column = 0; column < kCareerColumns; ++column)
        headings << shortHeading(ColumnHeading(CareerColumn(column)));
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rules are a footnote: a little smaller than the window's font, whatever its size,
    // which a form's fixed point size could not say.
    QFont footnote = ui.rulesLabel->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.9);
    ui.rulesLabel->setFont(footnote);

    fillSteps();
    recompute();
    m_savedState = shownState();
    wireEvents();
}

CareerWindow::~CareerWindow()
{
    // The controls go after this object; what they signal while going must reach no handler.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void CareerWindow::wireEvents()
{
    connect(ui.gradeCombo, &QComboBox::currentIndexChanged, this, Guarded(this, [this] {
        fillSteps();
        recompute();
    }));
    connect(ui.stepCombo, &QComboBox::currentIndexChanged, this, Guarded(this, [this] {
        offerBonification();
        recompute();
    }));
    connect(ui.sinceEdit, &CalendarDateEdit::dateTextChanged, this,
        Guarded(this, [this] { recompute(); }));
    for (QSpinBox* kept : { ui.keptYears, ui.keptMonths, ui.keptDays })
        connect(kept, &QSpinBox::valueChanged, this, Guarded(this, [this] { recompute(); }));
    connect(
        ui.bonificationCheck, &QCheckBox::toggled, this, Guarded(this, [this] { recompute(); }));
    connect(ui.saveButton, &QPushButton::clicked, this, Guarded(this, [this] { SaveClick(); }));
    connect(ui.printButton, &QPushButton::clicked, this, Guarded(this, [this] { PrintClick(); }));
    connect(ui.pdfButton, &QPushButton::clicked, this, Guarded(this, [this] { PdfClick(); }));
    connect(ui.closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

CareerGrade CareerWindow::grade() const
{
    return CareerGrade(ui.gradeCombo->currentData().toInt());
}

// The grade's steps from the grid in force, the step held kept where the grade has it.
void CareerWindow::fillSteps()
{
    const GradeScale& scale = gridInForce().Scale(grade());
    const CareerStep held { ui.stepCombo->currentData(Qt::UserRole).toInt(),
        ui.stepCombo->currentData(Qt::UserRole + 1).toInt() };
    const QSignalBlocker quiet(ui.stepCombo);
    ui.stepCombo->clear();
    for (const GridStep& step : scale.steps) {
        ui.stepCombo->addItem(StepLabel(step.step), step.step.echelon);
        ui.stepCombo->setItemData(ui.stepCombo->count() - 1, step.step.chevron, Qt::UserRole + 1);
    }
    ui.stepCombo->setCurrentIndex(std::max(0, scale.IndexOf(held)));
    offerBonification();
}

// The bonification is offered only where the grid allows one for the step held.
void CareerWindow::offerBonification()
{
    const GradeScale& scale = gridInForce().Scale(grade());
    const int index = std::max(0, ui.stepCombo->currentIndex());
    const bool bonifiable = scale.steps[std::size_t(index)].bonificationMonths > 0;
    const QSignalBlocker quiet(ui.bonificationCheck);
    if (!bonifiable)
        ui.bonificationCheck->setChecked(false);
    ui.bonificationCheck->setEnabled(bonifiable);
}

CareerInput CareerWindow::input() const
{
    CareerInput input;
    input.grade = grade();
    input.step = { ui.stepCombo->currentData(Qt::UserRole).toInt(),
        ui.stepCombo->currentData(Qt::UserRole + 1).toInt() };
    input.since = ui.sinceEdit->date().value_or(0);
    input.kept = { ui.keptYears->value(), ui.keptMonths->value(), ui.keptDays->value() };
    input.bonificationObtained = ui.bonificationCheck->isChecked();
    input.rulesDate = TodayValue();
    return input;
}

// Why the date typed cannot be computed from: incomplete, impossible (31/02/2024), or outside
// the years the field accepts. Nothing is ever corrected in the user's place.
QString CareerWindow::sinceProblem() const
{
    if (ui.sinceEdit->dateText().contains(u' '))
        return QStringLiteral("Date incomplète\u00a0: tapez le jour, le mois et l'année "
                              "(jj/mm/aaaa).");
    const std::optional<DateValue> since = ui.sinceEdit->date();
    if (!since)
        return QStringLiteral("Cette date n'existe pas\u00a0: vérifiez le jour et le mois.");
    if (!SinceYearAccepted(*since))
        return QStringLiteral("L'année doit être comprise entre %1 et %2.")
            .arg(kFirstSinceYear)
            .arg(kLastSinceYear);
    return {};
}

// Every change computes the career again, from inputs as they are typed. A date that is not
// one is said beside its field and computes nothing: the table stays as it was, and nothing
// can be printed. What the rules refuse is said beside the time kept, the one input the window
// lets go beyond them.
void CareerWindow::recompute()
{
    const QString dateProblem = sinceProblem();
    if (dateProblem.isEmpty()) {
        try {
            showTimeline(ComputeCareer(ShippedCareerGrids(), input()));
        } catch (const CareerInputError& error) {
            showRefusal(error.message());
        }
    }
    showProblems(dateProblem);
    m_fit->FitWindow();
}

void CareerWindow::showProblems(const QString& dateProblem)
{
    MarkField(ui.sinceEdit, dateProblem);
    ui.sinceErrorIcon->setVisible(!dateProblem.isEmpty());
    Say(ui.sinceErrorLabel, dateProblem, Urgency::Alert);
    const QString refusal = m_refusal.value_or(QString());
    for (QWidget* kept : { ui.keptYears, ui.keptMonths, ui.keptDays })
        MarkField(kept, refusal);
    ui.refusalIcon->setVisible(!refusal.isEmpty());
    Say(ui.refusalLabel, refusal, Urgency::Alert);
    const bool printable = dateProblem.isEmpty() && !m_refusal;
    ui.printButton->setEnabled(printable);
    ui.pdfButton->setEnabled(printable);
}

void CareerWindow::showTimeline(const CareerTimeline& timeline)
{
    m_refusal.reset();
    m_timeline = timeline;
    fillTable(timeline);
    ui.tableLabel->show();
    ui.timelineTable->show();
    Say(ui.nextStepLabel, timeline.nextStep);

    Say(ui.horsClasseLabel, HorsClasseLines(timeline).join(u'\n'));
    Say(ui.rendezVousLabel, timeline.rendezVous);
    Say(ui.classeExceptionnelleLabel, timeline.classeExceptionnelle);
    Say(ui.rulesLabel, timeline.rules);
}

// One row an échelon, headed by it; the bonified column only where the grade has bonifications.
void CareerWindow::fillTable(const CareerTimeline& timeline)
{
    QTableWidget* table = ui.timelineTable;
    table->setRowCount(int(timeline.rows.size()));
    QStringList steps;
    for (int i = 0; i < table->rowCount(); ++i) {
        const CareerRow& row = timeline.rows[std::size_t(i)];
        steps << row.label;
        for (int column = 0; column < kCareerColumns; ++column) {
            const auto which = CareerColumn(column);
            table->setItem(i, column,
                cellOf(CellText(row, which), RightAligned(which) ? Qt::AlignRight : Qt::AlignLeft));
        }
    }
    table->setVerticalHeaderLabels(steps);
    for (int column = 0; column < kCareerColumns; ++column)
        table->setColumnHidden(column, !ColumnShown(CareerColumn(column), timeline));
    // The focus shows on a cell, not on nothing.
    if (table->rowCount() > 0 && !table->currentIndex().isValid())
        table->setCurrentCell(0, kNormalColumn, QItemSelectionModel::NoUpdate);
    m_fit->FitTable();
}

void CareerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_fit->FitWindow();
}

// The table and the outlooks go: they would be those of other inputs.
void CareerWindow::showRefusal(const QString& message)
{
    m_refusal = message;
    m_timeline.reset();
    ui.timelineTable->setRowCount(0);
    ui.tableLabel->hide();
    ui.timelineTable->hide();
    for (QLabel* outlook :
        { ui.nextStepLabel, ui.horsClasseLabel, ui.rendezVousLabel, ui.classeExceptionnelleLabel })
        Say(outlook, {});
    try {
        Say(ui.rulesLabel, DescribeRules(gridInForce(), grade()));
    } catch (const ParcovalError&) {
        Say(ui.rulesLabel, {});
    }
}

void CareerWindow::ShowInputs(const SavedCareerInputs& saved)
{
    const TakenCareerInputs taken = TakeSavedInputs(saved, gridInForce(), TodayValue());
    showInput(taken.input);
    recompute();
    if (!taken.unused.isEmpty())
        Say(ui.statusLabel,
            QStringLiteral(
                "Une partie des données enregistrées pour «\u00a0%1\u00a0» ne correspond pas "
                "aux grilles actuelles (%2)\u00a0: vérifiez la situation affichée.")
                .arg(NameInMessage(m_name), taken.unused.join(QStringLiteral(", "))),
            Urgency::Alert);
}

// The controls set to inputs the rules accept, each one quiet: the career is computed once,
// after.
void CareerWindow::showInput(const CareerInput& input)
{
    {
        const QSignalBlocker quiet(ui.gradeCombo);
        ui.gradeCombo->setCurrentIndex(ui.gradeCombo->findData(int(input.grade)));
    }
    fillSteps();
    {
        const QSignalBlocker quiet(ui.stepCombo);
        ui.stepCombo->setCurrentIndex(gridInForce().Scale(input.grade).IndexOf(input.step));
    }
    offerBonification();
    {
        const QSignalBlocker quiet(ui.sinceEdit);
        ui.sinceEdit->setDate(input.since);
    }
    const std::array<std::pair<QSpinBox*, int>, 3> kept { { { ui.keptYears, input.kept.years },
        { ui.keptMonths, input.kept.months }, { ui.keptDays, input.kept.days } } };
    for (const auto& [box, value] : kept) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    const QSignalBlocker quiet(ui.bonificationCheck);
    ui.bonificationCheck->setChecked(input.bonificationObtained);
}

SavedCareerInputs CareerWindow::ShownInputs() const
{
    SavedCareerInputs saved = SavedInputsOf(input());
    // A date typed incomplete or impossible is not one to keep.
    if (!sinceProblem().isEmpty())
        saved.since.clear();
    return saved;
}

std::pair<SavedCareerInputs, QString> CareerWindow::shownState() const
{
    return { ShownInputs(), ui.sinceEdit->dateText() };
}

void CareerWindow::LoadSavedInputs()
{
    if (m_name.isEmpty())
        return;
    const SavedCareers careers = ReadCareerFile();
    if (!careers.contains(m_name))
        return;
    Say(ui.statusLabel,
        QStringLiteral("Les données enregistrées pour «\u00a0%1\u00a0» sont reprises.")
            .arg(NameInMessage(m_name)));
    ShowInputs(careers.value(m_name));
    m_savedState = shownState();
}

void CareerWindow::SaveClick()
{
    if (m_name.isEmpty())
        throw ParcovalError(QStringLiteral(
            "Aucun nom n'est choisi dans la fenêtre principale\u00a0: choisissez-y un nom, ou "
            "enregistrez-y vos données, puis ouvrez de nouveau cette fenêtre. Rien n'a été "
            "enregistré."));
    if (const QString problem = sinceProblem(); !problem.isEmpty())
        throw ParcovalError(QStringLiteral("«\u00a0Depuis le\u00a0»\u00a0: %1 Rien n'a été "
                                           "enregistré.")
                                .arg(problem));
    const auto saved = [this] {
        m_savedState = shownState();
        Say(ui.statusLabel,
            QStringLiteral("Données enregistrées pour «\u00a0%1\u00a0» dans «\u00a0%2\u00a0».")
                .arg(NameInMessage(m_name), QString::fromLatin1(kCareerFileName)));
    };
    try {
        SaveCareerInputs(m_name, ShownInputs());
    } catch (const UnconfirmedChangeError&) {
        saved();
        throw;
    }
    saved();
}

void CareerWindow::reject()
{
    bool close = true;
    if (!m_name.isEmpty() && shownState() != m_savedState)
        RunGuarded(this, [this, &close] { close = closeAfterAsking(); });
    if (close)
        QDialog::reject();
}

// Enregistrer saves then closes, unless the save fails; Ne pas enregistrer closes; Annuler
// stays.
bool CareerWindow::closeAfterAsking()
{
    const DialogResult answer = AskToSaveDialog(this,
        QStringLiteral("Les données de cette fenêtre ont changé depuis leur dernier "
                       "enregistrement pour «\u00a0%1\u00a0». Voulez-vous les enregistrer\u00a0?")
            .arg(NameInMessage(m_name)));
    if (answer == DialogResult::Cancel)
        return false;
    if (answer == DialogResult::Yes) {
        try {
            SaveClick();
        } catch (const UnconfirmedChangeError& error) {
            // In place, though the disk did not confirm it: reported, and closed as saved.
            ShowErrorReport(this, error.message());
        }
    }
    return true;
}

CareerSheet CareerWindow::CurrentCareerSheet() const
{
    if (const QString problem = sinceProblem(); !problem.isEmpty())
        throw ParcovalError(QStringLiteral("«\u00a0Depuis le\u00a0»\u00a0: %1").arg(problem));
    if (m_refusal || !m_timeline)
        throw ParcovalError(
            QStringLiteral("Ces données ne donnent pas de déroulement de carrière\u00a0: %1")
                .arg(m_refusal.value_or(QStringLiteral("aucune grille ne s'applique."))));
    CareerSheet sheet;
    sheet.name = m_name;
    sheet.grade = ui.gradeCombo->currentText();
    sheet.step = ui.stepCombo->currentText();
    sheet.since = ui.sinceEdit->dateText();
    sheet.kept = FormatElapsed(input().kept);
    sheet.bonification = !ui.bonificationCheck->isEnabled() ? QStringLiteral("sans objet")
        : ui.bonificationCheck->isChecked()                 ? QStringLiteral("obtenue")
                                                            : QStringLiteral("non obtenue");
    // The page is made from the career shown, in the texts the window shows it with.
    const CareerTimeline& timeline = *m_timeline;
    sheet.nextStep = timeline.nextStep;
    sheet.headings << kStepHeading;
    sheet.rightAligned << false;
    for (int column = 0; column < kCareerColumns; ++column) {
        const auto which = CareerColumn(column);
        if (!ColumnShown(which, timeline))
            continue;
        sheet.headings << ColumnHeading(which);
        sheet.rightAligned << RightAligned(which);
    }
    for (const CareerRow& row : timeline.rows) {
        QStringList texts { row.label };
        for (int column = 0; column < kCareerColumns; ++column) {
            if (ColumnShown(CareerColumn(column), timeline))
                texts << CellText(row, CareerColumn(column));
        }
        sheet.rows.push_back(texts);
    }
    sheet.outlook = HorsClasseLines(timeline);
    for (const QString& more : { timeline.rendezVous, timeline.classeExceptionnelle }) {
        if (!more.isEmpty())
            sheet.outlook << more;
    }
    sheet.rules = timeline.rules;
    sheet.printedOn = TodayDate().toString(QStringLiteral("dd/MM/yyyy"));
    return sheet;
}

// Both the PDF and a print to a file offer this name.
QString CareerWindow::suggestedPdfFile() const
{
    return QDir(DefaultPdfFolder(QDir::currentPath(), QDir::homePath()))
        .absoluteFilePath(DefaultPdfFileName(
            QStringLiteral("Carrière"), m_name, TodayDate().toString(Qt::ISODate)));
}

void CareerWindow::PrintClick()
{
    PrintCareerSheet(this, CurrentCareerSheet(), suggestedPdfFile());
}

void CareerWindow::PdfClick()
{
    SaveCareerSheetPdf(this, CurrentCareerSheet(), suggestedPdfFile());
}

void OpenCareerWindow(QWidget* window, const QString& name)
{
    auto* career = new CareerWindow(name, window);
    career->setAttribute(Qt::WA_DeleteOnClose);
    career->setWindowModality(Qt::WindowModal);
    career->show();
    RunGuarded(career, [career] { career->LoadSavedInputs(); });
}
