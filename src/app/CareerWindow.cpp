#include "CareerWindow.h"

#include "app/ErrorReport.h"
#include "app/PagedOutput.h"
#include "career/CareerErrors.h"
#include "career/CareerGridFile.h"
#include "career/CareerText.h"
#include "career/RulesDescription.h"
#include "conventions/LocalClock.h"
#include "records/RecordOperations.h"
#include "records/UnconfirmedChange.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <array>
#include <chrono>

namespace {

struct GradeEntry {
    CareerGrade grade;
    const char* key; // in the career file
};

constexpr std::array<GradeEntry, 4> kGrades { {
    { CareerGrade::ClasseNormale, "classe_normale" },
    { CareerGrade::HorsClasse, "hors_classe" },
    { CareerGrade::ClasseExceptionnelle, "classe_exceptionnelle" },
    { CareerGrade::Instituteur, "instituteur" },
} };

const QStringList kHeadings { QStringLiteral("Échelon"), QStringLiteral("Au rythme normal"),
    QStringLiteral("Avec les bonifications"), QStringLiteral("Indice majoré"),
    QStringLiteral("Traitement brut mensuel indicatif") };

// The same on two lines, so that the table is not wider than its dates need.
QString shortHeading(const QString& heading)
{
    const qsizetype space = heading.indexOf(u' ', heading.size() / 2 - 2);
    return heading.size() < 14 || space < 0 ? heading
                                            : heading.left(space) + u'\n' + heading.mid(space + 1);
}

// What a cell shows where the grid knows no value.
const QString kNone = QStringLiteral("—");

// The longest grade has eleven échelons: the table is that tall whatever it shows, so that
// the window does not change size with the step chosen.
constexpr int kMostRows = 11;
// The table keeps at least this many rows in view on the smallest screen; it scrolls beyond.
constexpr int kFewestRows = 4;
// About when a window manager has framed a window just shown.
constexpr std::chrono::milliseconds kFramed { 300 };

DateValue today() { return TodaysDate(LocalToday()); }

QDate localDay()
{
    const auto day = LocalToday();
    return QDate(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

const CareerGrid& gridInForce() { return ShippedCareerGrids().InForceOn(today()); }

QTableWidgetItem* cellOf(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// "Promouvable à …" after "Au rythme normal : ".
QString continued(const QString& sentence)
{
    return sentence.isEmpty() ? sentence : sentence.front().toLower() + sentence.mid(1);
}

} // namespace

CareerWindow::CareerWindow(const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_name(VisibleName(name).trimmed())
{
    ui.setupUi(this);
    for (QLabel* label : { ui.nameLabel, ui.refusalLabel, ui.horsClasseLabel, ui.rulesLabel,
             ui.disclaimerLabel, ui.statusLabel })
        label->setTextFormat(Qt::PlainText);
    ui.nameLabel->setText(m_name.isEmpty()
            ? QStringLiteral("Aucun nom n'est choisi dans la fenêtre principale\u00a0: ces données "
                             "ne pourront pas être enregistrées.")
            : QStringLiteral("Nom\u00a0: %1").arg(m_name));
    QFont strong = ui.nameLabel->font();
    strong.setBold(true);
    ui.nameLabel->setFont(strong);
    ui.disclaimerLabel->setFont(strong);
    ui.disclaimerLabel->setText(kIndicativeDates);

    for (const GradeEntry& entry : kGrades)
        ui.gradeCombo->addItem(GradeName(entry.grade), int(entry.grade));
    // The calendar that drops down is in French, weeks from Monday, whatever the desktop's
    // language.
    const QLocale french(QLocale::French, QLocale::France);
    ui.sinceEdit->setLocale(french);
    ui.sinceEdit->calendarWidget()->setLocale(french);
    ui.sinceEdit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    ui.sinceEdit->setDate(localDay());

    QTableWidget* table = ui.timelineTable;
    table->setColumnCount(int(kHeadings.size()));
    QStringList headings;
    for (const QString& heading : kHeadings)
        headings << shortHeading(heading);
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rules are a footnote: a little smaller than the window's font, whatever its size.
    QFont footnote = ui.rulesLabel->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.9);
    ui.rulesLabel->setFont(footnote);

    // The table and the texts under it share what room there is; the texts keep to the top.
    ui.mainLayout->setStretchFactor(ui.resultStack, 2);
    ui.mainLayout->setStretchFactor(ui.detailsArea, 1);
    ui.detailsLayout->addStretch();

    fillSteps();
    recompute();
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
    connect(ui.sinceEdit, &QDateEdit::dateChanged, this, Guarded(this, [this] { recompute(); }));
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
    const QDate since = ui.sinceEdit->date();
    input.since = EncodeDateParts(
        std::uint16_t(since.year()), std::uint16_t(since.month()), std::uint16_t(since.day()))
                      .value_or(0);
    input.kept = { ui.keptYears->value(), ui.keptMonths->value(), ui.keptDays->value() };
    input.bonificationObtained = ui.bonificationCheck->isChecked();
    input.rulesDate = today();
    return input;
}

// Every change computes the career again. Inputs the rules refuse are said in the window, in
// place of the table, rather than in a box at every keystroke.
void CareerWindow::recompute()
{
    try {
        showTimeline(ComputeCareer(ShippedCareerGrids(), input()));
    } catch (const CareerInputError& error) {
        showRefusal(error.message());
    }
    fitContents();
}

void CareerWindow::showTimeline(const CareerTimeline& timeline)
{
    m_refusal.reset();
    QTableWidget* table = ui.timelineTable;
    table->setRowCount(int(timeline.rows.size()));
    for (int i = 0; i < table->rowCount(); ++i) {
        const CareerRow& row = timeline.rows[std::size_t(i)];
        table->setItem(i, 0, cellOf(row.label));
        table->setItem(i, 1, cellOf(FormatCareerDate(row.normalDate)));
        table->setItem(i, 2, cellOf(FormatCareerDate(row.bonifiedDate)));
        table->setItem(
            i, 3, cellOf(row.indice ? QString::number(*row.indice) : kNone, Qt::AlignRight));
        table->setItem(i, 4,
            cellOf(row.grossMonthlyCents ? FormatEuros(*row.grossMonthlyCents) : kNone,
                Qt::AlignRight));
    }
    ui.resultStack->setCurrentWidget(ui.tablePage);
    // As tall as the longest grade and as wide as its texts, so that nothing scrolls.
    if (table->rowCount() > 0) {
        const QHeaderView* header = table->horizontalHeader();
        const QAbstractItemView* view = table;
        int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < table->columnCount(); ++column)
            width += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        table->setMinimumSize(width,
            header->sizeHint().height() + kFewestRows * view->sizeHintForRow(0)
                + 2 * table->frameWidth());
    }

    QStringList outlook;
    if (timeline.horsClasseNormal && timeline.horsClasseBonified) {
        if (timeline.horsClasseNormal->text == timeline.horsClasseBonified->text) {
            outlook << timeline.horsClasseNormal->text;
        } else {
            outlook << QStringLiteral("Au rythme normal\u00a0: ")
                    + continued(timeline.horsClasseNormal->text)
                    << QStringLiteral("Avec les bonifications\u00a0: ")
                    + continued(timeline.horsClasseBonified->text);
        }
    }
    ui.horsClasseLabel->setText(outlook.join(u'\n'));
    ui.horsClasseLabel->setVisible(!outlook.isEmpty());
    ui.rulesLabel->setText(timeline.rules);
}

// The window grows to show every row of the table and every line of the texts under it, as
// far as the screen allows: on a smaller screen the table and the texts scroll instead, and
// nothing is squeezed. It never shrinks by itself, so that it does not jump at every keystroke.
void CareerWindow::fitContents()
{
    if (!isVisible())
        return;
    layout()->activate();
    int missing = 0;
    const QTableWidget* table = ui.timelineTable;
    if (table->isVisible() && table->rowCount() > 0) {
        const int rows = table->horizontalHeader()->height() + 2 * table->frameWidth()
            + std::min(table->rowCount(), kMostRows) * table->rowHeight(0);
        missing += std::max(0, rows - table->height());
    }
    const int lines = ui.detailsContents->heightForWidth(ui.detailsArea->viewport()->width());
    missing += std::max(0, lines - ui.detailsArea->viewport()->height());
    const QRect available = screen()->availableGeometry();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Not framed yet: room is kept for a title bar and borders of the usual size.
    if (frame.isNull())
        frame = QMargins(4, 32, 4, 8);
    const int room = available.height() - frame.top() - frame.bottom();
    const int needed = std::min(height() + missing, room);
    if (needed <= height())
        return;
    resize(width(), needed);
    // Grown downwards, it is moved up as far as it must to stay whole on the screen.
    const int overflow = pos().y() + frame.top() + needed + frame.bottom() - available.bottom() - 1;
    if (overflow > 0)
        move(pos().x(), std::max(available.top(), pos().y() - overflow));
}

void CareerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitContents();
    // Once the window manager has framed the window, its true frame is known.
    QTimer::singleShot(kFramed, this, &CareerWindow::fitContents);
}

void CareerWindow::showRefusal(const QString& message)
{
    m_refusal = message;
    ui.timelineTable->setRowCount(0);
    ui.resultStack->setCurrentWidget(ui.refusalPage);
    ui.horsClasseLabel->clear();
    ui.horsClasseLabel->hide();
    try {
        ui.rulesLabel->setText(DescribeRules(gridInForce(), grade()));
    } catch (const ParcovalError&) {
        ui.rulesLabel->clear();
    }
    announce(ui.refusalLabel, message);
}

// A text that changes without the focus moving there is also told to screen readers.
void CareerWindow::announce(QLabel* label, const QString& text)
{
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void CareerWindow::ShowInputs(const SavedCareerInputs& saved)
{
    bool known = false;
    for (const GradeEntry& entry : kGrades) {
        if (saved.grade == QLatin1String(entry.key)) {
            const QSignalBlocker quiet(ui.gradeCombo);
            ui.gradeCombo->setCurrentIndex(ui.gradeCombo->findData(int(entry.grade)));
            known = true;
        }
    }
    fillSteps();
    const int step = gridInForce().Scale(grade()).IndexOf({ saved.echelon, saved.chevron });
    known = known && step >= 0;
    {
        const QSignalBlocker quiet(ui.stepCombo);
        ui.stepCombo->setCurrentIndex(std::max(0, step));
    }
    offerBonification();
    const QDate since = QDate::fromString(saved.since, Qt::ISODate);
    known = known && since >= ui.sinceEdit->minimumDate() && since <= ui.sinceEdit->maximumDate();
    const QSignalBlocker quietDate(ui.sinceEdit);
    if (since.isValid())
        ui.sinceEdit->setDate(since);
    const std::array<std::pair<QSpinBox*, int>, 3> kept { { { ui.keptYears, saved.keptYears },
        { ui.keptMonths, saved.keptMonths }, { ui.keptDays, saved.keptDays } } };
    for (const auto& [box, value] : kept) {
        const QSignalBlocker quiet(box);
        known = known && value <= box->maximum();
        box->setValue(value);
    }
    const QSignalBlocker quietCheck(ui.bonificationCheck);
    ui.bonificationCheck->setChecked(saved.bonification && ui.bonificationCheck->isEnabled());
    recompute();
    if (!known)
        announce(ui.statusLabel,
            QStringLiteral(
                "Une partie des données enregistrées pour «\u00a0%1\u00a0» ne correspond pas "
                "aux grilles actuelles\u00a0: vérifiez la situation affichée.")
                .arg(NameInMessage(m_name)));
}

SavedCareerInputs CareerWindow::ShownInputs() const
{
    SavedCareerInputs saved;
    for (const GradeEntry& entry : kGrades)
        if (entry.grade == grade())
            saved.grade = QLatin1String(entry.key);
    saved.echelon = ui.stepCombo->currentData(Qt::UserRole).toInt();
    saved.chevron = ui.stepCombo->currentData(Qt::UserRole + 1).toInt();
    saved.since = ui.sinceEdit->date().toString(Qt::ISODate);
    saved.keptYears = ui.keptYears->value();
    saved.keptMonths = ui.keptMonths->value();
    saved.keptDays = ui.keptDays->value();
    saved.bonification = ui.bonificationCheck->isChecked();
    return saved;
}

void CareerWindow::LoadSavedInputs()
{
    if (m_name.isEmpty())
        return;
    const SavedCareers careers = ReadCareerFile();
    if (!careers.contains(m_name))
        return;
    announce(ui.statusLabel,
        QStringLiteral("Les données enregistrées pour «\u00a0%1\u00a0» sont reprises.")
            .arg(NameInMessage(m_name)));
    ShowInputs(careers.value(m_name));
}

void CareerWindow::SaveClick()
{
    if (m_name.isEmpty())
        throw ParcovalError(QStringLiteral(
            "Aucun nom n'est choisi dans la fenêtre principale\u00a0: choisissez-y un nom, ou "
            "enregistrez-y vos données, puis ouvrez de nouveau cette fenêtre. Rien n'a été "
            "enregistré."));
    const auto announceSaved = [this] {
        announce(ui.statusLabel,
            QStringLiteral("Données enregistrées pour «\u00a0%1\u00a0» dans «\u00a0%2\u00a0».")
                .arg(NameInMessage(m_name), QString::fromLatin1(kCareerFileName)));
    };
    try {
        SaveCareerInputs(m_name, ShownInputs());
    } catch (const UnconfirmedChangeError&) {
        announceSaved();
        throw;
    }
    announceSaved();
}

CareerSheet CareerWindow::CurrentCareerSheet() const
{
    if (m_refusal)
        throw ParcovalError(
            QStringLiteral("Ces données ne donnent pas de déroulement de carrière\u00a0: %1")
                .arg(*m_refusal));
    CareerSheet sheet;
    sheet.name = m_name;
    sheet.grade = ui.gradeCombo->currentText();
    sheet.step = ui.stepCombo->currentText();
    sheet.since = ui.sinceEdit->date().toString(QStringLiteral("dd/MM/yyyy"));
    sheet.kept
        = FormatElapsed({ ui.keptYears->value(), ui.keptMonths->value(), ui.keptDays->value() });
    sheet.bonification = !ui.bonificationCheck->isEnabled() ? QStringLiteral("sans objet")
        : ui.bonificationCheck->isChecked()                 ? QStringLiteral("obtenue")
                                                            : QStringLiteral("non obtenue");
    sheet.headings = kHeadings;
    const QTableWidget* table = ui.timelineTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->item(row, column)->text();
        sheet.rows.push_back(texts);
    }
    if (!ui.horsClasseLabel->text().isEmpty())
        sheet.horsClasse = ui.horsClasseLabel->text().split(u'\n');
    sheet.rules = ui.rulesLabel->text();
    sheet.printedOn = localDay().toString(QStringLiteral("dd/MM/yyyy"));
    return sheet;
}

void CareerWindow::PrintClick() { PrintCareerSheet(this, CurrentCareerSheet()); }

void CareerWindow::PdfClick()
{
    const CareerSheet sheet = CurrentCareerSheet();
    SaveCareerSheetPdf(this, sheet,
        QDir(DefaultPdfFolder(QDir::currentPath(), QDir::homePath()))
            .absoluteFilePath(DefaultPdfFileName(
                QStringLiteral("Carrière"), m_name, localDay().toString(Qt::ISODate))));
}

void OpenCareerWindow(QWidget* window, const QString& name)
{
    auto* career = new CareerWindow(name, window);
    career->setAttribute(Qt::WA_DeleteOnClose);
    career->setWindowModality(Qt::WindowModal);
    career->show();
    RunGuarded(career, [career] { career->LoadSavedInputs(); });
}
