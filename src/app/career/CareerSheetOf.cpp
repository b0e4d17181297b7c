#include "CareerSheetOf.h"

#include "CareerChart.h"
#include "CareerInputs.h"
#include "CareerTexts.h"
#include "OutlookTexts.h"
#include "PayTexts.h"
#include "PromotionTexts.h"
#include "RulesDescription.h"

#include "career/CareerText.h"
#include "conventions/DateText.h"

namespace {

// On paper the row headers are a column of their own.
const QString kStepHeading = QStringLiteral("Échelon");

SheetTableTexts stepsTable(const CareerFigures& figures)
{
    SheetTableTexts texts;
    texts.headings << kStepHeading;
    texts.rightAligned << false;
    const std::vector<CareerColumn> shown = ShownColumns(figures);
    for (const CareerColumn column : shown) {
        texts.headings << ColumnHeading(column);
        texts.rightAligned << RightAligned(column);
    }
    const std::vector<CareerRow>& rows = figures.timeline.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells { StepLabel(rows[i].step) };
        for (const CareerColumn column : shown)
            cells << CellText(figures, i, column);
        texts.rows.push_back(cells);
    }
    return texts;
}

void addPay(CareerSheet& sheet, const CareerFigures& figures, const CareerSheetInputs& shown,
    DateValue today)
{
    sheet.payInputs = { { QStringLiteral("Zone d'indemnité de résidence"), shown.zone },
        { QStringLiteral("Enfants à charge"), QString::number(shown.pay.children) },
        { QStringLiteral("Points de NBI"), QString::number(shown.pay.nbiPoints) },
        { QStringLiteral("Autres indemnités par mois"),
            FormatEuros(shown.pay.otherAllowancesCents) } };
    if (!figures.payNow || !figures.payRules)
        return;
    sheet.payHeading = PayHeading(figures, today);
    for (int column = 0; column < kPayColumns; ++column) {
        sheet.pay.headings << PayColumnHeading(PayColumn(column));
        sheet.pay.rightAligned << PayColumnRightAligned(PayColumn(column));
    }
    sheet.pay.rows = PayRows(*figures.payNow, shown.pay);
    sheet.net = NetSentence(*figures.payNow);
    sheet.payNote = kPayLeftOut;
    sheet.paySources = PaySources(*figures.payRules);
}

void addPromotions(CareerSheet& sheet, const CareerFigures& figures, const CareerSheetInputs& shown)
{
    const CareerGrade grade = figures.timeline.grade;
    sheet.noPromotion = NoPromotionSentence(grade);
    if (grade == CareerGrade::ClasseNormale && !figures.horsClasseBareme.campaigns.empty()) {
        sheet.promotionInputs
            = { { QStringLiteral("Appréciation du 3e rendez-vous de carrière"), shown.appraisal },
                  { QStringLiteral("Barème du dernier promu du département"),
                      shown.promotion.lastPromoted ? QString::number(*shown.promotion.lastPromoted)
                                                   : QStringLiteral("non indiqué") } };
        for (int column = 0; column < kBaremeColumns; ++column) {
            sheet.bareme.headings << BaremeColumnHeading(BaremeColumn(column));
            sheet.bareme.rightAligned << BaremeColumnRightAligned(BaremeColumn(column));
        }
        sheet.bareme.rows = BaremeRows(figures.horsClasseBareme);
        sheet.baremeSentence = BaremeSentence(figures, shown.promotion);
    }
    if (figures.timeline.classeExceptionnelle) {
        sheet.promotionInputs = { { QStringLiteral("Avis de l'IEN"), shown.opinion } };
        sheet.opinion = OpinionSentence(figures);
    }
    sheet.promotionSources = PromotionSources(*figures.timeline.grid, grade);
}

} // namespace

CareerSheet CareerSheetOf(
    const CareerFigures& figures, const CareerSheetInputs& shown, DateValue today)
{
    CareerSheet sheet;
    sheet.name = shown.name;
    sheet.grade = shown.grade;
    sheet.step = shown.step;
    sheet.since = shown.since;
    sheet.kept = shown.kept;
    sheet.bonification = shown.bonification;
    const CareerTimeline& timeline = figures.timeline;
    sheet.nextStep = NextStepSentence(timeline);
    sheet.steps = stepsTable(figures);
    sheet.outlook = HorsClasseLines(timeline);
    for (const QString& more :
        { RendezVousSentence(timeline), ClasseExceptionnelleSentence(timeline) })
        if (!more.isEmpty())
            sheet.outlook << more;
    sheet.rules = DescribeRules(*timeline.grid, timeline.grade);
    sheet.printedOn = FormatFullDate(today);
    addPay(sheet, figures, shown, today);
    addPromotions(sheet, figures, shown);
    sheet.chart = ChartDataOf(figures, today);
    sheet.chartTitle = sheet.chart.normal.empty() ? QString() : ChartTitle(sheet.chart);
    return sheet;
}
