#include "RulesDescription.h"

#include "CareerText.h"
#include "ClasseExceptionnelle.h"

QString DescribeRules(const CareerGrid& grid, CareerGrade grade)
{
    const GradeScale& scale = grid.Scale(grade);
    QString text = QStringLiteral("Durées des échelons : grille en vigueur depuis le %1, %2 (%3).")
                       .arg(FormatCareerDate(grid.since), grid.title, grid.source);
    if (!scale.indices) {
        return text
            + QStringLiteral("\nIndices majorés : aucun n'est connu pour le grade « %1 », la "
                             "rémunération n'est pas indiquée.")
                  .arg(GradeName(grade));
    }
    text += QStringLiteral("\nIndices majorés du grade « %1 » en vigueur depuis le %2 (%3).")
                .arg(GradeName(grade), FormatCareerDate(scale.indices->since),
                    scale.indices->source);
    text += QStringLiteral("\nValeur du point d'indice : %1 brut par mois depuis le %2 (%3). La "
                           "rémunération indiquée est le traitement brut mensuel, indice majoré × "
                           "valeur du point, sans indemnité.")
                .arg(FormatPointValue(grid.point.hundredThousandths),
                    FormatCareerDate(grid.point.dated.since), grid.point.dated.source);
    if (grade == CareerGrade::HorsClasse && grid.classeExceptionnelle)
        text += QLatin1Char('\n') + DescribeClasseExceptionnelleRule(*grid.classeExceptionnelle);
    return text;
}
