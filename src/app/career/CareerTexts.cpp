#include "CareerTexts.h"

#include "career/CareerText.h"

namespace {

// A row whose échelon is reached says so in words, for the eye and for a screen reader alike.
const QString kReached = QStringLiteral("atteint");
// What a cell shows where the grid knows no value.
const QString kNone = QStringLiteral("—");

// "Promouvable à …" after "Au rythme normal : ".
QString continued(const QString& sentence)
{
    return sentence.isEmpty() ? sentence : sentence.front().toLower() + sentence.mid(1);
}

} // namespace

QString ColumnHeading(CareerColumn column)
{
    static const std::array<QString, kCareerColumns> kHeadings { QStringLiteral("Atteint"),
        QStringLiteral("Au rythme normal"), QStringLiteral("Avec les bonifications"),
        QStringLiteral("Indice majoré"), QStringLiteral("Traitement brut mensuel indicatif") };
    return kHeadings[std::size_t(column)];
}

bool RightAligned(CareerColumn column) { return column == kIndiceColumn || column == kPayColumn; }

bool ColumnShown(CareerColumn column, const CareerTimeline& timeline)
{
    return column != kBonifiedColumn || timeline.bonifiable;
}

QString CellText(const CareerRow& row, CareerColumn column)
{
    switch (column) {
    case kReachedColumn:
        return row.reached ? kReached : QString();
    case kNormalColumn:
        return FormatCareerDate(row.normalDate);
    case kBonifiedColumn:
        return FormatCareerDate(row.bonifiedDate);
    case kIndiceColumn:
        return row.indice ? QString::number(*row.indice) : kNone;
    case kPayColumn:
        return row.grossMonthlyCents ? FormatEuros(*row.grossMonthlyCents) : kNone;
    }
    return {};
}

QStringList HorsClasseLines(const CareerTimeline& timeline)
{
    if (!timeline.horsClasseNormal || !timeline.horsClasseBonified)
        return {};
    if (timeline.horsClasseNormal->text == timeline.horsClasseBonified->text)
        return { timeline.horsClasseNormal->text };
    return { QStringLiteral("Au rythme normal\u00a0: ")
            + continued(timeline.horsClasseNormal->text),
        QStringLiteral("Avec les bonifications\u00a0: ")
            + continued(timeline.horsClasseBonified->text) };
}
