// The career window: its handlers, from the inputs to the figures, the texts and the pages shown,
// and its saved inputs brought back and kept. Long for the number of its handlers; what each
// shows is made in the texts and the pages beside it.
#include "CareerWindow.h"

#include "Announce.h"
#include "CareerInputs.h"
#include "CareerPages.h"
#include "CareerSheetOf.h"
#include "FitToContents.h"
#include "RulesDescription.h"

#include "app/Readme.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/ErrorReport.h"
#include "app/sheets/CareerSheetOutput.h"
#include "career/CareerErrors.h"
#include "career/CareerGridFile.h"
#include "career/CareerText.h"
#include "career/GradeKeys.h"
#include "conventions/LocalClock.h"
#include "files/UnconfirmedChange.h"
#include "records/RecordOperations.h"

#include <QDir>
#include <QHeaderView>
#include <QShortcut>
#include <QStyle>

#include <array>

namespace {

const CareerGrid& gridInForce() { return ShippedCareerGrids().InForceOn(TodayValue()); }
const PayRules* payInForce() { return ShippedCareerGrids().PayInForceOn(TodayValue()); }

// The first item of a list of choices: nothing chosen.
const QString kNotGiven = QStringLiteral("— non indiquée —");

// The choice's key, or empty for the first item.
QString keyOf(const QComboBox* combo) { return combo->currentData().toString(); }

void choose(QComboBox* combo, const QVariant& data)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(std::max(0, combo->findData(data)));
}

void setQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

} // namespace

bool CareerWindow::Problems::Any() const { return !First().isEmpty(); }

QString CareerWindow::Problems::First() const
{
    const std::array<std::pair<const char*, const QString*>, 5> all { {
        { "Depuis le", &since },
        { "Enfants à charge", &children },
        { "Points de NBI", &nbi },
        { "Autres indemnités par mois", &other },
        { "Barème du dernier promu", &lastPromoted },
    } };
    for (const auto& [field, problem] : all)
        if (!problem->isEmpty())
            return QStringLiteral("«\u00a0%1\u00a0»\u00a0: %2")
                .arg(QString::fromUtf8(field), *problem);
    return {};
}

CareerWindow::CareerWindow(const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_name(StoredName(name).trimmed().isEmpty() ? QString() : StoredName(name))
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
    for (QLabel* icon : { ui.sinceErrorIcon, ui.refusalIcon, ui.childrenErrorIcon, ui.nbiErrorIcon,
             ui.otherErrorIcon, ui.lastPromotedErrorIcon })
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize));

    fillChoices();
    // Typed as written, four-digit year; Alt+Down and F4 drop the calendar down.
    ui.sinceEdit->setDateRules(DateFieldShapeOf(u"dd/MM/yyyy"), u'/', 50);
    ui.sinceEdit->setToday(TodayValue);
    ui.sinceEdit->setDate(TodayValue());
    ui.keptYears->setMaximum(kLongestKept.years);
    ui.keptMonths->setMaximum(kLongestKept.months);
    ui.keptDays->setMaximum(kLongestKept.days);
    ui.childrenEdit->setText(QStringLiteral("0"));
    ui.nbiEdit->setText(QStringLiteral("0"));
    ui.otherEdit->setText(EurosFieldText(0));

    QTableWidget* table = ui.timelineTable;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rules are a footnote: a little smaller than the window's font, whatever its size,
    // which a form's fixed point size could not say.
    for (QLabel* footnote : { ui.rulesLabel, ui.paySourcesLabel, ui.promotionSourcesLabel }) {
        QFont font = footnote->font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        footnote->setFont(font);
    }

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

// The lists of the grades, the residence zones, the appraisals and the opinions, as the grids
// and pay rules in force name them.
void CareerWindow::fillChoices()
{
    for (const CareerGrade grade : kAllGrades)
        ui.gradeCombo->addItem(GradeName(grade), int(grade));
    ui.zoneCombo->addItem(kNotGiven, 0);
    if (const PayRules* pay = payInForce())
        for (const ResidenceZone& zone : pay->residenceZones)
            ui.zoneCombo->addItem(
                QStringLiteral("Zone %1 (%2)")
                    .arg(zone.zone)
                    .arg(QString::number(zone.rateHundredThousandths / 1000.0, 'g', 4)
                             .replace(u'.', u',')
                        + QStringLiteral("\u00a0%")),
                zone.zone);
    const CareerGrid& grid = gridInForce();
    ui.appraisalCombo->addItem(QStringLiteral("— non connue —"), QString());
    if (grid.horsClasseBareme)
        for (const AppraisalDegree& degree : grid.horsClasseBareme->appraisals)
            ui.appraisalCombo->addItem(
                QStringLiteral("%1 (%2 points)").arg(degree.label).arg(degree.points.value_or(0)),
                degree.key);
    ui.opinionCombo->addItem(QStringLiteral("— non indiqué —"), QString());
    if (grid.classeExceptionnelle)
        for (const AppraisalDegree& degree : grid.classeExceptionnelle->opinions)
            ui.opinionCombo->addItem(degree.label, degree.key);
}

void CareerWindow::wireEvents()
{
    const auto recomputing = [this] { return Guarded(this, [this] { recompute(); }); };
    connect(ui.gradeCombo, &QComboBox::currentIndexChanged, this, Guarded(this, [this] {
        fillSteps();
        recompute();
    }));
    connect(ui.stepCombo, &QComboBox::currentIndexChanged, this, Guarded(this, [this] {
        offerBonification();
        recompute();
    }));
    connect(ui.sinceEdit, &CalendarDateEdit::dateTextChanged, this, recomputing());
    for (QSpinBox* kept : { ui.keptYears, ui.keptMonths, ui.keptDays })
        connect(kept, &QSpinBox::valueChanged, this, recomputing());
    connect(ui.bonificationCheck, &QCheckBox::toggled, this, recomputing());
    for (QComboBox* choice : { ui.zoneCombo, ui.appraisalCombo, ui.opinionCombo })
        connect(choice, &QComboBox::currentIndexChanged, this, recomputing());
    for (QLineEdit* typed : { ui.childrenEdit, ui.nbiEdit, ui.otherEdit, ui.lastPromotedEdit })
        connect(typed, &QLineEdit::textChanged, this, recomputing());
    connect(ui.saveButton, &QPushButton::clicked, this, Guarded(this, [this] { SaveClick(); }));
    connect(ui.printButton, &QPushButton::clicked, this, Guarded(this, [this] { PrintClick(); }));
    connect(ui.pdfButton, &QPushButton::clicked, this, Guarded(this, [this] { PdfClick(); }));
    connect(ui.closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The guide, as from the main window, whose F1 this window keeps from it while it is open.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
        Guarded(this, [this] { OpenReadme(this); }));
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

// The inputs as typed; a refused one counts as nothing (the window computes nothing meanwhile).
PayInputs CareerWindow::payInputs() const
{
    PayInputs pay;
    const int zone = ui.zoneCombo->currentData().toInt();
    pay.residenceZone = zone == 0 ? std::nullopt : std::optional(zone);
    pay.children = ReadCount(ui.childrenEdit->text(), kMostChildren).value_or(0);
    const PayRules* rules = payInForce();
    pay.nbiPoints = ReadCount(ui.nbiEdit->text(), rules ? rules->nbiMostPoints : 0).value_or(0);
    pay.otherAllowancesCents
        = ReadEuros(ui.otherEdit->text(), kMostOtherAllowancesCents).value_or(0);
    return pay;
}

PromotionInputs CareerWindow::promotionInputs() const
{
    PromotionInputs promotion;
    promotion.appraisal = keyOf(ui.appraisalCombo);
    if (!ui.lastPromotedEdit->text().trimmed().isEmpty())
        promotion.lastPromoted
            = ReadCount(ui.lastPromotedEdit->text(), MostBaremePoints(gridInForce()));
    promotion.opinion = keyOf(ui.opinionCombo);
    return promotion;
}

// Why each input typed cannot be computed from. Nothing is ever corrected in the user's place.
CareerWindow::Problems CareerWindow::problems() const
{
    Problems problems;
    if (ui.sinceEdit->dateText().contains(u' '))
        problems.since = QStringLiteral("Date incomplète\u00a0: tapez le jour, le mois et l'année "
                                        "(jj/mm/aaaa).");
    else if (const std::optional<DateValue> since = ui.sinceEdit->date(); !since)
        problems.since
            = QStringLiteral("Cette date n'existe pas\u00a0: vérifiez le jour et le mois.");
    else if (!SinceYearAccepted(*since))
        problems.since = QStringLiteral("L'année doit être comprise entre %1 et %2.")
                             .arg(kFirstSinceYear)
                             .arg(kLastSinceYear);
    if (!ReadCount(ui.childrenEdit->text(), kMostChildren))
        problems.children = QStringLiteral("Tapez un nombre entier de 0 à %1.").arg(kMostChildren);
    const PayRules* rules = payInForce();
    const int mostNbi = rules ? rules->nbiMostPoints : 0;
    if (!ReadCount(ui.nbiEdit->text(), mostNbi))
        problems.nbi = QStringLiteral("Tapez un nombre entier de points de 0 à %1.").arg(mostNbi);
    if (!ReadEuros(ui.otherEdit->text(), kMostOtherAllowancesCents))
        problems.other = QStringLiteral("Tapez un montant en euros de 0 à %1, par exemple 150,50.")
                             .arg(EurosFieldText(kMostOtherAllowancesCents));
    const int mostBareme = MostBaremePoints(gridInForce());
    if (!ui.lastPromotedEdit->text().trimmed().isEmpty()
        && !ReadCount(ui.lastPromotedEdit->text(), mostBareme))
        problems.lastPromoted
            = QStringLiteral("Tapez un nombre de points de 0 à %1, ou rien.").arg(mostBareme);
    return problems;
}

// Every change computes the career again, from inputs as they are typed. An input that is
// refused is said beside its field and computes nothing: the pages stay as they were, and
// nothing can be printed. What the rules refuse is said beside the time kept, the one input
// the window lets go beyond them.
void CareerWindow::recompute()
{
    const Problems found = problems();
    if (!found.Any()) {
        try {
            showFigures(ComputeCareerFigures(
                ShippedCareerGrids(), input(), payInputs(), promotionInputs()));
        } catch (const CareerInputError& error) {
            showRefusal(error.message());
        }
    }
    showProblems(found);
    m_fit->FitWindow();
}

void CareerWindow::showProblems(const Problems& found)
{
    const std::array<std::tuple<QWidget*, QLabel*, QLabel*, const QString*>, 5> fields { {
        { ui.sinceEdit, ui.sinceErrorIcon, ui.sinceErrorLabel, &found.since },
        { ui.childrenEdit, ui.childrenErrorIcon, ui.childrenErrorLabel, &found.children },
        { ui.nbiEdit, ui.nbiErrorIcon, ui.nbiErrorLabel, &found.nbi },
        { ui.otherEdit, ui.otherErrorIcon, ui.otherErrorLabel, &found.other },
        { ui.lastPromotedEdit, ui.lastPromotedErrorIcon, ui.lastPromotedErrorLabel,
            &found.lastPromoted },
    } };
    for (const auto& [field, icon, label, problem] : fields) {
        MarkField(field, *problem);
        icon->setVisible(!problem->isEmpty());
        Say(label, *problem, Urgency::Alert);
    }
    const QString refusal = m_refusal.value_or(QString());
    for (QWidget* kept : { ui.keptYears, ui.keptMonths, ui.keptDays })
        MarkField(kept, refusal);
    ui.refusalIcon->setVisible(!refusal.isEmpty());
    Say(ui.refusalLabel, refusal, Urgency::Alert);
    const bool printable = !found.Any() && !m_refusal;
    ui.printButton->setEnabled(printable);
    ui.pdfButton->setEnabled(printable);
}

void CareerWindow::showFigures(const CareerFigures& figures)
{
    m_refusal.reset();
    m_figures = figures;
    ShowTimeline(ui, figures);
    m_fit->FitTable();
    ShowPay(ui, figures, payInputs(), TodayValue());
    ShowPromotions(ui, figures, promotionInputs());
    ShowChart(ui, figures, TodayValue());
}

void CareerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_fit->FitWindow();
}

// The pages go: they would be those of other inputs.
void CareerWindow::showRefusal(const QString& message)
{
    m_refusal = message;
    m_figures.reset();
    ClearPages(ui);
    try {
        Say(ui.rulesLabel, DescribeRules(gridInForce(), grade()));
    } catch (const ParcovalError&) {
        Say(ui.rulesLabel, {});
    }
}

void CareerWindow::ShowInputs(const SavedCareerInputs& saved)
{
    const TakenCareerInputs taken
        = TakeSavedInputs(saved, gridInForce(), payInForce(), TodayValue());
    showInput(taken.input, taken.pay, taken.promotion);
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
void CareerWindow::showInput(
    const CareerInput& input, const PayInputs& pay, const PromotionInputs& promotion)
{
    choose(ui.gradeCombo, int(input.grade));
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
    {
        const QSignalBlocker quiet(ui.bonificationCheck);
        ui.bonificationCheck->setChecked(input.bonificationObtained);
    }
    choose(ui.zoneCombo, pay.residenceZone.value_or(0));
    setQuietly(ui.childrenEdit, QString::number(pay.children));
    setQuietly(ui.nbiEdit, QString::number(pay.nbiPoints));
    setQuietly(ui.otherEdit, EurosFieldText(pay.otherAllowancesCents));
    choose(ui.appraisalCombo, promotion.appraisal);
    setQuietly(ui.lastPromotedEdit,
        promotion.lastPromoted ? QString::number(*promotion.lastPromoted) : QString());
    choose(ui.opinionCombo, promotion.opinion);
}

SavedCareerInputs CareerWindow::ShownInputs() const
{
    SavedCareerInputs saved = SavedInputsOf(input(), payInputs(), promotionInputs());
    // A date typed incomplete or impossible is not one to keep.
    if (!problems().since.isEmpty())
        saved.since.clear();
    return saved;
}

std::pair<SavedCareerInputs, QStringList> CareerWindow::shownState() const
{
    return { ShownInputs(),
        { ui.sinceEdit->dateText(), ui.childrenEdit->text(), ui.nbiEdit->text(),
            ui.otherEdit->text(), ui.lastPromotedEdit->text() } };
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
    if (const QString problem = problems().First(); !problem.isEmpty())
        throw ParcovalError(QStringLiteral("%1 Rien n'a été enregistré.").arg(problem));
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
    if (const QString problem = problems().First(); !problem.isEmpty())
        throw ParcovalError(problem);
    if (m_refusal || !m_figures)
        throw ParcovalError(
            QStringLiteral("Ces données ne donnent pas de déroulement de carrière\u00a0: %1")
                .arg(m_refusal.value_or(QStringLiteral("aucune grille ne s'applique."))));
    CareerSheetInputs shown;
    shown.name = m_name;
    shown.grade = ui.gradeCombo->currentText();
    shown.step = ui.stepCombo->currentText();
    shown.since = ui.sinceEdit->dateText();
    shown.kept = FormatElapsed(input().kept);
    shown.bonification = !ui.bonificationCheck->isEnabled() ? QStringLiteral("sans objet")
        : ui.bonificationCheck->isChecked()                 ? QStringLiteral("obtenue")
                                                            : QStringLiteral("non obtenue");
    shown.pay = payInputs();
    shown.promotion = promotionInputs();
    shown.zone = ui.zoneCombo->currentText();
    shown.appraisal = ui.appraisalCombo->currentText();
    shown.opinion = ui.opinionCombo->currentText();
    return CareerSheetOf(*m_figures, shown, TodayValue());
}

// Both the PDF and a print to a file offer this name.
QString CareerWindow::suggestedPdfFile() const { return SuggestedCareerFile(m_name, TodayDate()); }

void CareerWindow::PrintClick()
{
    CareerSheetOutput(CurrentCareerSheet()).print(this, suggestedPdfFile());
}

void CareerWindow::PdfClick()
{
    CareerSheetOutput(CurrentCareerSheet()).savePdf(this, suggestedPdfFile());
}

CareerWindow* OpenCareerWindow(QWidget* window, const QString& name)
{
    auto* career = new CareerWindow(name, window);
    career->setAttribute(Qt::WA_DeleteOnClose);
    career->setWindowModality(Qt::WindowModal);
    career->show();
    RunGuarded(career, [career] { career->LoadSavedInputs(); });
    return career;
}
