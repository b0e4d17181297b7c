#include "CareerInputs.h"

#include "career/GradeKeys.h"
#include "conventions/DateField.h"

#include <QDate>

namespace {

bool within(int value, int longest) { return value >= 0 && value <= longest; }

} // namespace

bool SinceYearAccepted(DateValue since)
{
    const int year = DecodeDateParts(since).year;
    return year >= kFirstSinceYear && year <= kLastSinceYear;
}

TakenCareerInputs TakeSavedInputs(
    const SavedCareerInputs& saved, const CareerGrid& inForce, DateValue today)
{
    TakenCareerInputs taken;
    CareerInput& input = taken.input;
    input.rulesDate = today;
    input.since = today;
    const auto unused = [&taken](const char* what) { taken.unused << QString::fromUtf8(what); };

    const std::optional<CareerGrade> grade = GradeOfKey(saved.grade);
    if (grade)
        input.grade = *grade;
    else
        unused("grade");
    const GradeScale& scale = inForce.Scale(input.grade);
    // A step means something only in its own grade.
    const int step = grade ? scale.IndexOf({ saved.echelon, saved.chevron }) : -1;
    if (step < 0)
        unused("échelon");
    const GridStep& held = scale.steps[std::size_t(std::max(0, step))];
    input.step = held.step;

    const std::optional<DateValue> since = DateValueOf(QDate::fromString(saved.since, Qt::ISODate));
    if (since && SinceYearAccepted(*since))
        input.since = *since;
    else
        unused("«\u00a0Depuis le\u00a0»");

    if (within(saved.keptYears, kLongestKept.years) && within(saved.keptMonths, kLongestKept.months)
        && within(saved.keptDays, kLongestKept.days))
        input.kept = { saved.keptYears, saved.keptMonths, saved.keptDays };
    else
        unused("ancienneté conservée");

    input.bonificationObtained = saved.bonification && step >= 0 && held.bonificationMonths > 0;
    if (saved.bonification && !input.bonificationObtained)
        unused("bonification");
    return taken;
}

SavedCareerInputs SavedInputsOf(const CareerInput& input)
{
    SavedCareerInputs saved;
    saved.grade = GradeKey(input.grade);
    saved.echelon = input.step.echelon;
    saved.chevron = input.step.chevron;
    if (SinceYearAccepted(input.since))
        saved.since = CivilDateOf(input.since).toString(Qt::ISODate);
    saved.keptYears = input.kept.years;
    saved.keptMonths = input.kept.months;
    saved.keptDays = input.kept.days;
    saved.bonification = input.bonificationObtained;
    return saved;
}
