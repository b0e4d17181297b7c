#include "CareerText.h"

#include <QStringList>

namespace {

QString Ordinal(int n, const QString& noun) { return OrdinalNumber(n) + u' ' + noun; }

QString Counted(int n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? many : one);
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString OrdinalNumber(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral("er") : QStringLiteral("e"));
}

QString GradeName(CareerGrade grade)
{
    switch (grade) {
    case CareerGrade::ClasseNormale:
        return QStringLiteral("Professeur des écoles — classe normale");
    case CareerGrade::HorsClasse:
        return QStringLiteral("Professeur des écoles — hors classe");
    case CareerGrade::ClasseExceptionnelle:
        return QStringLiteral("Professeur des écoles — classe exceptionnelle");
    case CareerGrade::Instituteur:
        return QStringLiteral("Instituteur(trice)");
    }
    return {};
}

QString GradeWords(CareerGrade grade)
{
    switch (grade) {
    case CareerGrade::ClasseNormale:
        return QStringLiteral("classe normale");
    case CareerGrade::HorsClasse:
        return QStringLiteral("hors classe");
    case CareerGrade::ClasseExceptionnelle:
        return QStringLiteral("classe exceptionnelle");
    case CareerGrade::Instituteur:
        return QStringLiteral("carrière des instituteurs");
    }
    return {};
}

QString StepLabel(CareerStep step)
{
    QString label = Ordinal(step.echelon, QStringLiteral("échelon"));
    if (step.chevron > 0)
        label += QStringLiteral(", ") + Ordinal(step.chevron, QStringLiteral("chevron"));
    return label;
}

QString FormatMonths(int months) { return FormatElapsed({ months / 12, months % 12, 0 }); }

QString FormatElapsed(const ElapsedTime& time)
{
    QStringList parts;
    if (time.years > 0)
        parts << Counted(time.years, QStringLiteral("an"), QStringLiteral("ans"));
    if (time.months > 0)
        parts << QString::number(time.months) + QStringLiteral(" mois");
    if (time.days > 0)
        parts << Counted(time.days, QStringLiteral("jour"), QStringLiteral("jours"));
    return parts.isEmpty() ? QStringLiteral("aucune") : parts.join(QLatin1Char(' '));
}

QString FormatEuros(std::int64_t cents)
{
    const bool negative = cents < 0;
    const std::int64_t magnitude = negative ? -cents : cents;
    QString units = QString::number(magnitude / 100);
    for (qsizetype at = units.size() - 3; at > 0; at -= 3)
        units.insert(at, QChar(0x00A0));
    return (negative ? QStringLiteral("-") : QString()) + units + QLatin1Char(',')
        + TwoDigits(int(magnitude % 100)) + QChar(0x00A0) + QChar(0x20AC);
}

QString FormatPointValue(std::int64_t hundredThousandths)
{
    return QString::number(hundredThousandths / 100000) + QLatin1Char(',')
        + QStringLiteral("%1").arg(hundredThousandths % 100000, 5, 10, QLatin1Char('0'))
        + QChar(0x00A0) + QChar(0x20AC);
}
