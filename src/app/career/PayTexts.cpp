#include "PayTexts.h"

#include "career/CareerText.h"
#include "conventions/DateText.h"

#include <array>

namespace {

QString itemLabel(const PayLine& line, const PaySlip& slip, const PayInputs& inputs)
{
    switch (line.item) {
    case PayItem::Traitement:
        return slip.indicePaid == slip.indice
            ? QStringLiteral("Traitement brut (indice majoré %1)").arg(slip.indice)
            : QStringLiteral("Traitement brut (minimum de traitement, indice majoré %1 au lieu "
                             "de %2)")
                  .arg(slip.indicePaid)
                  .arg(slip.indice);
    case PayItem::IndemniteDifferentielle:
        return QStringLiteral("Indemnité différentielle (SMIC)");
    case PayItem::Nbi:
        return QStringLiteral("Nouvelle bonification indiciaire (%1 points)").arg(inputs.nbiPoints);
    case PayItem::IndemniteResidence:
        return QStringLiteral("Indemnité de résidence (zone %1)")
            .arg(inputs.residenceZone.value_or(0));
    case PayItem::SupplementFamilial:
        return QStringLiteral("Supplément familial de traitement (%1 enfant%2)")
            .arg(inputs.children)
            .arg(inputs.children > 1 ? QStringLiteral("s") : QString());
    case PayItem::Isae:
        return QStringLiteral("Indemnité de suivi et d'accompagnement des élèves (ISAE)");
    case PayItem::Attractivite:
        return QStringLiteral("Prime d'attractivité");
    case PayItem::AutresIndemnites:
        return QStringLiteral("Autres indemnités");
    case PayItem::TransfertPrimesPoints:
        return QStringLiteral("Transfert primes/points");
    case PayItem::PensionCivile:
        return QStringLiteral("Retenue pour pension civile");
    case PayItem::Rafp:
        return QStringLiteral("Retraite additionnelle de la fonction publique (RAFP)");
    case PayItem::CsgDeductible:
        return QStringLiteral("CSG déductible");
    case PayItem::CsgNonDeductible:
        return QStringLiteral("CSG non déductible");
    case PayItem::Crds:
        return QStringLiteral("CRDS");
    }
    return {};
}

// Which column of the payslip a line's amount stands in.
enum class PaySide { ToPay, ToDeduct };

QStringList row(const PayLine& line, const PaySlip& slip, const PayInputs& inputs, PaySide side)
{
    const bool earning = side == PaySide::ToPay;
    const bool rated = line.rateHundredThousandths.has_value();
    const QString amount = FormatEuros(line.cents);
    return { itemLabel(line, slip, inputs), rated ? FormatEuros(line.baseCents) : QString(),
        rated ? FormatRate(*line.rateHundredThousandths) : QString(), earning ? amount : QString(),
        earning ? QString() : amount };
}

QString dated(const QString& what, const DatedSource& source)
{
    return QStringLiteral("%1 : depuis le %2, selon %3.")
        .arg(what, FormatFullDate(source.since), source.source);
}

} // namespace

const QString kPayLeftOut = QStringLiteral(
    "Une estimation : n'y sont pas l'impôt sur le revenu prélevé à la source, la mutuelle et la "
    "protection sociale complémentaire, l'indemnité compensatrice de la hausse de la CSG propre à "
    "chacun, la prime d'équipement informatique versée une fois l'an, ni les heures et "
    "indemnités ponctuelles. Les montants sont ceux d'aujourd'hui, pour un temps complet.");

QString PayColumnHeading(PayColumn column)
{
    static const std::array<QString, kPayColumns> kHeadings { QStringLiteral("Élément"),
        QStringLiteral("Base"), QStringLiteral("Taux"), QStringLiteral("À payer"),
        QStringLiteral("À déduire") };
    return kHeadings[std::size_t(column)];
}

bool PayColumnRightAligned(PayColumn column) { return column != kPayItemColumn; }

std::vector<QStringList> PayRows(const PaySlip& slip, const PayInputs& inputs)
{
    std::vector<QStringList> rows;
    for (const PayLine& line : slip.earnings)
        rows.push_back(row(line, slip, inputs, PaySide::ToPay));
    rows.push_back({ QStringLiteral("Total brut"), QString(), QString(),
        FormatEuros(slip.grossCents), QString() });
    for (const PayLine& line : slip.deductions)
        rows.push_back(row(line, slip, inputs, PaySide::ToDeduct));
    rows.push_back({ QStringLiteral("Total des retenues"), QString(), QString(), QString(),
        FormatEuros(slip.deductionsCents) });
    return rows;
}

QString PayHeading(const CareerFigures& figures, DateValue today)
{
    return QStringLiteral("Bulletin de paie estimé d'un mois au %1, aux montants du %2")
        .arg(StepLabel(figures.timeline.rows[figures.rowNow].step), FormatFullDate(today));
}

QString NetSentence(const PaySlip& slip)
{
    if (!slip.complete)
        return QStringLiteral("Choisissez la zone d'indemnité de résidence pour estimer le net.");
    return QStringLiteral("Net avant impôt sur le revenu (estimation) : %1")
        .arg(FormatEuros(slip.netCents));
}

QString PaySources(const PayRules& rules)
{
    QStringList lines {
        dated(QStringLiteral("Minimum de traitement : indice majoré %1").arg(rules.minimumIndice),
            rules.minimumIndiceDated),
        dated(QStringLiteral("SMIC : %1 par mois").arg(FormatEuros(rules.smicMonthly.cents)),
            rules.smicMonthly.dated),
        dated(QStringLiteral("ISAE : %1 par an").arg(FormatEuros(rules.isae.yearlyCents)),
            rules.isae.dated),
        dated(QStringLiteral("Prime d'attractivité, par échelon"), rules.attractivite.dated),
        dated(QStringLiteral("Indemnité de résidence"), rules.residenceDated),
        dated(QStringLiteral("Supplément familial de traitement"), rules.familySupplement.dated),
        dated(QStringLiteral("NBI : au plus %1 points").arg(rules.nbiMostPoints), rules.nbiDated),
    };
    const std::array<std::pair<QString, const Rate*>, 7> rates { {
        { QStringLiteral("Retenue pour pension civile"), &rules.pension },
        { QStringLiteral("CSG déductible"), &rules.csgDeductible },
        { QStringLiteral("CSG non déductible"), &rules.csgNonDeductible },
        { QStringLiteral("CRDS"), &rules.crds },
        { QStringLiteral("Assiette de la CSG et de la CRDS"), &rules.csgBase },
        { QStringLiteral("RAFP"), &rules.rafp },
        { QStringLiteral("Plafond de la RAFP"), &rules.rafpCeiling },
    } };
    for (const auto& [what, rate] : rates)
        lines << dated(
            QStringLiteral("%1 : %2").arg(what, FormatRate(rate->hundredThousandths)), rate->dated);
    lines << dated(QStringLiteral("Transfert primes/points : %1 par an")
                       .arg(FormatEuros(rules.transfertYearly.cents)),
        rules.transfertYearly.dated);
    return lines.join(u'\n');
}

QString FormatRate(std::int64_t hundredThousandths)
{
    // Two decimals, three when the rate has a third.
    const int decimals = hundredThousandths % 10 == 0 ? 2 : 3;
    const std::int64_t scaled = decimals == 2 ? hundredThousandths / 10 : hundredThousandths;
    const std::int64_t unit = decimals == 2 ? 100 : 1000;
    return QString::number(scaled / unit) + QLatin1Char(',')
        + QStringLiteral("%1").arg(scaled % unit, decimals, 10, QLatin1Char('0')) + QChar(0x00A0)
        + QLatin1Char('%');
}
