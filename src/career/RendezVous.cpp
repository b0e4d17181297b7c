#include "RendezVous.h"

#include "CareerText.h"

#include <QStringList>

#include <optional>

namespace {

// The school year, named by the year of its 31 August, in which a step counted from `start`
// has at least `fromMonths` and less than `toMonths` on that 31 August: counted to the
// 1st of September, the step started in the year before the day `fromMonths` before it, and
// at most `toMonths` before it.
std::optional<int> SchoolYearOf(DateValue start, const RendezVousRule& rule)
{
    for (int year = DecodeDateParts(start).year; year <= 9999; ++year) {
        const DateValue september = FirstOfSeptember(year);
        if (start < AddMonths(september, -rule.fromMonths))
            return AddMonths(september, -rule.toMonths) <= start ? std::optional(year)
                                                                 : std::nullopt;
    }
    return std::nullopt;
}

// Empty when the timeline does not pass through the échelon, or passed it before the step held.
std::optional<int> SchoolYearOn(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, const RendezVousRule& rule)
{
    const int index = grid.Scale(CareerGrade::ClasseNormale).IndexOf({ rule.echelon, 0 });
    const StepSpan* span = SpanOf(spans, index);
    return span ? SchoolYearOf(span->start, rule) : std::nullopt;
}

QString SchoolYearText(int endYear)
{
    return QStringLiteral("%1-%2").arg(endYear - 1).arg(endYear);
}

} // namespace

QString RendezVousSentence(const CareerGrid& grid, const std::vector<StepSpan>& normal,
    const std::vector<StepSpan>& bonified, DateValue today)
{
    QStringList normalParts;
    QStringList earlierParts;
    const std::vector<RendezVousRule>& meetings = grid.rendezVous.meetings;
    for (std::size_t i = 0; i < meetings.size(); ++i) {
        const RendezVousRule& rule = meetings[i];
        const std::optional<int> year = SchoolYearOn(grid, normal, rule);
        if (!year || FirstOfSeptember(*year) <= today)
            continue;
        const QString ordinal = OrdinalNumber(int(i) + 1);
        const QString what = rule.appraisalForHorsClasse
            ? QStringLiteral("%1, appréciation retenue pour la hors classe")
                  .arg(StepLabel({ rule.echelon, 0 }))
            : StepLabel({ rule.echelon, 0 });
        normalParts << QStringLiteral("%1 en %2 (%3)").arg(ordinal, SchoolYearText(*year), what);
        const std::optional<int> earlier = SchoolYearOn(grid, bonified, rule);
        if (earlier && *earlier != *year && FirstOfSeptember(*earlier) > today)
            earlierParts << QStringLiteral("%1 en %2").arg(ordinal, SchoolYearText(*earlier));
    }
    if (normalParts.isEmpty())
        return {};
    QString sentence
        = QStringLiteral("Rendez-vous de carrière : ") + normalParts.join(u", ") + u'.';
    if (!earlierParts.isEmpty())
        sentence += QStringLiteral(" Avec les bonifications : ") + earlierParts.join(u", ") + u'.';
    return sentence;
}
