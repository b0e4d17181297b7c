#include "OutlookTexts.h"

#include "career/CareerText.h"
#include "conventions/DateText.h"

namespace {

// "Promouvable à …" after "Au rythme normal : ".
QString continued(const QString& sentence)
{
    return sentence.isEmpty() ? sentence : sentence.front().toLower() + sentence.mid(1);
}

// A promotion to the next grade, the same words for both.
QString promotionSentence(const GradePromotionOutlook& outlook, CareerGrade from, CareerGrade to)
{
    const QString kept = outlook.kept == ElapsedTime {}
        ? QStringLiteral("sans ancienneté conservée")
        : QStringLiteral("avec une ancienneté conservée de ") + FormatElapsed(outlook.kept);
    const QString tableau = outlook.alreadyPromotable
        ? QStringLiteral("Déjà promouvable à la %1, au prochain tableau, celui de l'année")
              .arg(GradeWords(to))
        : QStringLiteral("Promouvable à la %1 au tableau de l'année").arg(GradeWords(to));
    return QStringLiteral("%1 %2 : promotion au %3 au plus tôt, du %4 de la %5 au %6 de la %7 %8.")
        .arg(tableau, QString::number(outlook.tableauYear), FormatFullDate(outlook.promotionDate),
            StepLabel(outlook.from), GradeWords(from), StepLabel(outlook.placed), GradeWords(to),
            kept);
}

} // namespace

QString SchoolYearText(int endYear)
{
    return QStringLiteral("%1-%2").arg(endYear - 1).arg(endYear);
}

QString NextStepSentence(const CareerTimeline& timeline)
{
    if (!timeline.next)
        return {};
    const NextStep& next = *timeline.next;
    QString sentence = QStringLiteral("Prochain échelon : %1 le %2")
                           .arg(StepLabel(next.step), FormatFullDate(next.normalDate));
    if (next.bonifiedDate)
        sentence += QStringLiteral(", le %1 avec la bonification")
                        .arg(FormatFullDate(*next.bonifiedDate));
    return sentence + u'.';
}

QStringList HorsClasseLines(const CareerTimeline& timeline)
{
    if (!timeline.horsClasseNormal || !timeline.horsClasseBonified)
        return {};
    const auto sentence = [](const GradePromotionOutlook& outlook) {
        return promotionSentence(outlook, CareerGrade::ClasseNormale, CareerGrade::HorsClasse);
    };
    if (*timeline.horsClasseNormal == *timeline.horsClasseBonified)
        return { sentence(*timeline.horsClasseNormal) };
    return { QStringLiteral("Au rythme normal\u00a0: ")
            + continued(sentence(*timeline.horsClasseNormal)),
        QStringLiteral("Avec les bonifications\u00a0: ")
            + continued(sentence(*timeline.horsClasseBonified)) };
}

QString RendezVousSentence(const CareerTimeline& timeline)
{
    QStringList normalParts;
    QStringList earlierParts;
    for (const RendezVousOutlook& meeting : timeline.rendezVous) {
        const QString ordinal = OrdinalNumber(meeting.number);
        const QString what = meeting.appraisalForHorsClasse
            ? QStringLiteral("%1, appréciation retenue pour la hors classe")
                  .arg(StepLabel({ meeting.echelon, 0 }))
            : StepLabel({ meeting.echelon, 0 });
        normalParts << QStringLiteral("%1 en %2 (%3)")
                           .arg(ordinal, SchoolYearText(meeting.schoolYear), what);
        if (meeting.earlierSchoolYear)
            earlierParts << QStringLiteral("%1 en %2")
                                .arg(ordinal, SchoolYearText(*meeting.earlierSchoolYear));
    }
    if (normalParts.isEmpty())
        return {};
    QString sentence
        = QStringLiteral("Rendez-vous de carrière : ") + normalParts.join(u", ") + u'.';
    if (!earlierParts.isEmpty())
        sentence += QStringLiteral(" Avec les bonifications : ") + earlierParts.join(u", ") + u'.';
    return sentence;
}

QString ClasseExceptionnelleSentence(const CareerTimeline& timeline)
{
    if (!timeline.classeExceptionnelle)
        return {};
    return promotionSentence(
        *timeline.classeExceptionnelle, CareerGrade::HorsClasse, CareerGrade::ClasseExceptionnelle);
}
