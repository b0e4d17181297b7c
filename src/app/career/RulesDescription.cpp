#include "RulesDescription.h"

#include "career/CareerText.h"
#include "conventions/DateText.h"

#include <QStringList>

namespace {

// "de 12 à 24 mois au 6e échelon, de 18 à 30 mois au 8e échelon, …".
QString RendezVousWindows(const RendezVousRules& rules)
{
    QStringList windows;
    for (const RendezVousRule& rule : rules.meetings)
        windows << QStringLiteral("de %1 à %2 mois au %3")
                       .arg(rule.fromMonths)
                       .arg(rule.toMonths)
                       .arg(StepLabel({ rule.echelon, 0 }));
    return windows.join(QStringLiteral(", "));
}

// The rule of access to the classe exceptionnelle, with its sources.
QString ClasseExceptionnelleRule(const GradePromotionRule& rule)
{
    return QStringLiteral("Classe exceptionnelle : promouvable au tableau d’une année une fois le "
                          "%1 de la hors classe atteint au 31 août de cette année, promotion au "
                          "1er septembre, classement à l’échelon d’indice égal ou, à défaut, "
                          "immédiatement supérieur, selon %2.")
        .arg(StepLabel({ rule.requiredEchelon, 0 }), rule.source);
}

// "4,92278 €": a month of one point, from the yearly traitement of the indice 100, to the
// hundred-thousandth of a euro.
QString MonthlyPointText(const PointValue& point)
{
    return FormatPointValue((point.yearlyCentsOfIndice100 * 1000 + 600) / 1200);
}

} // namespace

// Each sentence has at most one colon, its sources follow "selon" (they are written in the grid
// as they read there, article first), and no bracket stands inside another.
QString DescribeRules(const CareerGrid& grid, CareerGrade grade)
{
    const GradeScale& scale = grid.Scale(grade);
    QString text = QStringLiteral("Durées des échelons : grille en vigueur depuis le %1, %2, selon "
                                  "%3.")
                       .arg(FormatFullDate(grid.since), grid.title, grid.source);
    if (grade == CareerGrade::ClasseNormale && !grid.rendezVous.meetings.empty())
        text
            += QStringLiteral("\nRendez-vous de carrière : l’année scolaire au 31 août de laquelle "
                              "l’ancienneté dans l’échelon est %1, selon %2.")
                   .arg(RendezVousWindows(grid.rendezVous), grid.rendezVous.source);
    if (!scale.indices) {
        return text
            + QStringLiteral("\nIndices majorés : aucun n’est connu pour le grade « %1 », la "
                             "rémunération n’est pas indiquée.")
                  .arg(GradeName(grade));
    }
    text += QStringLiteral("\nIndices majorés du grade « %1 » en vigueur depuis le %2, selon %3.")
                .arg(GradeName(grade), FormatFullDate(scale.indices->since), scale.indices->source);
    text += QStringLiteral("\nValeur du point d’indice : %1 brut par mois (%2 par an pour l’indice "
                           "100) depuis le %3, selon %4.")
                .arg(MonthlyPointText(grid.point), FormatEuros(grid.point.yearlyCentsOfIndice100),
                    FormatFullDate(grid.point.dated.since), grid.point.dated.source);
    if (grade == CareerGrade::HorsClasse && grid.classeExceptionnelle)
        text += QLatin1Char('\n') + ClasseExceptionnelleRule(*grid.classeExceptionnelle);
    return text;
}
