#include "GridReader.h"

#include "CareerText.h"
#include "GradeKeys.h"
#include "JsonNode.h"
#include "PayReader.h"

#include <cstddef>

namespace {

DatedSource ReadDatedSource(const JsonNode& node)
{
    return { node.Date(QStringLiteral("depuis")), node.Text(QStringLiteral("source")) };
}

GridStep ReadStep(const JsonNode& node)
{
    GridStep step;
    step.step.echelon = node.Count(QStringLiteral("echelon"), 1);
    step.step.chevron = node.OptionalCount(QStringLiteral("chevron"), 1).value_or(0);
    step.durationMonths = node.OptionalCount(QStringLiteral("duree_mois"), 1);
    step.bonificationMonths
        = node.OptionalCount(QStringLiteral("bonification_mois"), 0).value_or(0);
    step.indice = node.OptionalCount(QStringLiteral("indice"), 1);
    if (step.bonificationMonths > 0 && step.bonificationMonths >= step.durationMonths.value_or(0))
        node.Fail(QStringLiteral("bonification_mois"),
            QStringLiteral("doit être plus courte que la durée de l'échelon"));
    return step;
}

// Each step follows the one before: the next échelon, or the next chevron of the same one.
bool Follows(CareerStep next, CareerStep previous)
{
    if (next.echelon == previous.echelon)
        return previous.chevron > 0 && next.chevron == previous.chevron + 1;
    return next.echelon == previous.echelon + 1 && next.chevron <= 1;
}

void CheckStep(const GradeScale& scale, std::size_t i, const JsonNode& node)
{
    const GridStep& step = scale.steps[i];
    const bool top = i + 1 == scale.steps.size();
    if (i == 0 ? step.step.echelon != 1 || step.step.chevron > 1
               : !Follows(step.step, scale.steps[i - 1].step))
        node.Fail(QStringLiteral("ne suit pas l'échelon précédent (les échelons vont de 1 au "
                                 "dernier, les chevrons de 1 au dernier)"));
    if (top && step.durationMonths)
        node.Fail(QStringLiteral("duree_mois"),
            QStringLiteral("ne doit pas figurer au dernier échelon du grade"));
    if (!top && !step.durationMonths)
        node.Fail(QStringLiteral("duree_mois"), QStringLiteral("manque"));
    if (step.indice.has_value() != scale.indices.has_value())
        node.Fail(QStringLiteral("indice"),
            scale.indices ? QStringLiteral("manque alors que le grade a des indices datés")
                          : QStringLiteral("figure sans « indices » daté pour le grade"));
}

GradeScale ReadScale(CareerGrade grade, const JsonNode& node)
{
    GradeScale scale;
    scale.grade = grade;
    scale.effectOnFirstOfNextMonth = node.Flag(QStringLiteral("effet_au_premier_du_mois_suivant"));
    if (const auto indices = node.OptionalObject(QStringLiteral("indices")))
        scale.indices = ReadDatedSource(*indices);
    const std::vector<JsonNode> steps = node.Items(QStringLiteral("echelons"));
    for (const JsonNode& step : steps)
        scale.steps.push_back(ReadStep(step));
    for (std::size_t i = 0; i < steps.size(); ++i)
        CheckStep(scale, i, steps[i]);
    return scale;
}

PointValue ReadPointValue(const JsonNode& node)
{
    return { node.Cents(QStringLiteral("traitement_annuel_indice_100")), ReadDatedSource(node) };
}

void CheckEchelon(const CareerGrid& grid, CareerGrade grade, const JsonNode& node,
    const QString& key, int echelon)
{
    if (grid.Scale(grade).IndexOf({ echelon, 0 }) < 0)
        node.Fail(key, QStringLiteral("n'est pas un échelon de la %1").arg(GradeWords(grade)));
}

GradePlacement ReadPlacement(
    const CareerGrid& grid, CareerGrade from, CareerGrade to, const JsonNode& node)
{
    GradePlacement placement;
    placement.fromEchelon = node.Count(QStringLiteral("depuis_echelon"), 1);
    placement.toEchelon = node.Count(QStringLiteral("vers_echelon"), 1);
    placement.deductedMonths
        = node.OptionalCount(QStringLiteral("anciennete_deduite_mois"), 0).value_or(0);
    placement.keepsTime = node.OptionalFlag(QStringLiteral("anciennete_conservee"), true);
    CheckEchelon(grid, from, node, QStringLiteral("depuis_echelon"), placement.fromEchelon);
    CheckEchelon(grid, to, node, QStringLiteral("vers_echelon"), placement.toEchelon);
    return placement;
}

// Whether each degree of a list carries its points.
enum class DegreePoints { Carried, None };

std::vector<AppraisalDegree> ReadDegrees(
    const JsonNode& node, const QString& key, DegreePoints points)
{
    std::vector<AppraisalDegree> degrees;
    for (const JsonNode& degree : node.Items(key))
        degrees.push_back(
            { degree.Text(QStringLiteral("cle")), degree.Text(QStringLiteral("libelle")),
                points == DegreePoints::Carried
                    ? std::optional(degree.Count(QStringLiteral("points"), 0))
                    : std::nullopt });
    return degrees;
}

// The hors classe from the classe normale, the classe exceptionnelle from the hors classe: the
// same fields. Every échelon from the required one to the top must say where it leads.
GradePromotionRule ReadPromotion(
    const CareerGrid& grid, CareerGrade from, CareerGrade to, const JsonNode& node)
{
    GradePromotionRule rule;
    rule.requiredEchelon = node.Count(QStringLiteral("echelon_requis"), 1);
    rule.requiredMonths
        = node.OptionalCount(QStringLiteral("anciennete_requise_mois"), 0).value_or(0);
    CheckEchelon(grid, from, node, QStringLiteral("echelon_requis"), rule.requiredEchelon);
    for (const JsonNode& placement : node.Items(QStringLiteral("classements")))
        rule.placements.push_back(ReadPlacement(grid, from, to, placement));
    const GradeScale& scale = grid.Scale(from);
    for (int echelon = rule.requiredEchelon; scale.IndexOf({ echelon, 0 }) >= 0; ++echelon) {
        if (!rule.PlacementFrom(echelon))
            node.Fail(QStringLiteral("classements"),
                QStringLiteral("ne dit pas où est classé un professeur du %1e échelon de la %2")
                    .arg(echelon)
                    .arg(GradeWords(from)));
    }
    if (from == CareerGrade::HorsClasse) {
        rule.source = node.Text(QStringLiteral("source"));
        // Optional: before 2024 the access had a barème, not an opinion.
        if (!node.OptionalItems(QStringLiteral("avis")).empty()) {
            rule.opinions = ReadDegrees(node, QStringLiteral("avis"), DegreePoints::None);
            rule.opinionsSource = node.Text(QStringLiteral("source_avis"));
        }
    }
    return rule;
}

HorsClasseBaremeRule ReadBareme(const CareerGrid& grid, const JsonNode& node)
{
    HorsClasseBaremeRule rule;
    rule.source = node.Text(QStringLiteral("source"));
    rule.appraisals = ReadDegrees(node, QStringLiteral("appreciations"), DegreePoints::Carried);
    for (const JsonNode& row : node.Items(QStringLiteral("anciennete"))) {
        const SeniorityPoints points { row.Count(QStringLiteral("echelon"), 1),
            row.Count(QStringLiteral("annees"), 0), row.Count(QStringLiteral("points"), 0) };
        CheckEchelon(
            grid, CareerGrade::ClasseNormale, row, QStringLiteral("echelon"), points.echelon);
        // In the order of the plage d'appel, the points never falling.
        const SeniorityPoints* last = rule.seniority.empty() ? nullptr : &rule.seniority.back();
        if (last
            && (points.echelon < last->echelon
                || (points.echelon == last->echelon && points.years <= last->years)
                || points.points < last->points))
            row.Fail(QStringLiteral("doit suivre la ligne précédente dans la plage d'appel, sans "
                                    "moins de points"));
        rule.seniority.push_back(points);
    }
    return rule;
}

RendezVousRule ReadRendezVous(const CareerGrid& grid, const JsonNode& node)
{
    RendezVousRule rule;
    rule.echelon = node.Count(QStringLiteral("echelon"), 1);
    rule.fromMonths = node.Count(QStringLiteral("de_mois"), 0);
    rule.toMonths = node.Count(QStringLiteral("a_mois"), 1);
    rule.appraisalForHorsClasse
        = node.OptionalFlag(QStringLiteral("appreciation_hors_classe"), false);
    CheckEchelon(grid, CareerGrade::ClasseNormale, node, QStringLiteral("echelon"), rule.echelon);
    // A window of a whole year gives each teacher exactly one school year.
    if (rule.toMonths != rule.fromMonths + 12)
        node.Fail(QStringLiteral("a_mois"),
            QStringLiteral("doit valoir douze mois de plus que « de_mois »"));
    return rule;
}

CareerGrid ReadGrid(const JsonNode& node)
{
    CareerGrid grid;
    grid.since = node.Date(QStringLiteral("en_vigueur_depuis"));
    grid.title = node.Text(QStringLiteral("titre"));
    grid.source = node.Text(QStringLiteral("source"));
    grid.point = ReadPointValue(node.Object(QStringLiteral("valeur_du_point")));
    const JsonNode grades = node.Object(QStringLiteral("grades"));
    for (const CareerGrade grade : kAllGrades)
        grid.grades.push_back(ReadScale(grade, grades.Object(GradeKey(grade))));
    grid.horsClasse = ReadPromotion(grid, CareerGrade::ClasseNormale, CareerGrade::HorsClasse,
        node.Object(QStringLiteral("hors_classe")));
    // Optional: a grid from before them gives none.
    if (const auto bareme = node.OptionalObject(QStringLiteral("bareme_hors_classe")))
        grid.horsClasseBareme = ReadBareme(grid, *bareme);
    if (const auto exceptionnelle = node.OptionalObject(QStringLiteral("classe_exceptionnelle")))
        grid.classeExceptionnelle = ReadPromotion(
            grid, CareerGrade::HorsClasse, CareerGrade::ClasseExceptionnelle, *exceptionnelle);
    const JsonNode meetings = node.Object(QStringLiteral("rendez_vous_de_carriere"));
    grid.rendezVous.source = meetings.Text(QStringLiteral("source"));
    for (const JsonNode& meeting : meetings.Items(QStringLiteral("rendez_vous")))
        grid.rendezVous.meetings.push_back(ReadRendezVous(grid, meeting));
    return grid;
}

// Each item takes effect after the one before it.
template <typename Item>
void CheckOrder(const std::vector<Item>& items, const JsonNode& node, const QString& what)
{
    if (items.size() > 1 && items.back().since <= items[items.size() - 2].since)
        node.Fail(QStringLiteral("doit prendre effet après %1 qui la précède (elles vont de la "
                                 "plus ancienne à la plus récente)")
                      .arg(what));
}

} // namespace

GridDocument ReadGridDocument(const QByteArray& json, const QString& origin)
{
    const JsonNode top = TopNode(json, origin);
    GridDocument document;
    for (const JsonNode& grid : top.Items(QStringLiteral("grilles"))) {
        document.grids.push_back(ReadGrid(grid));
        CheckOrder(document.grids, grid, QStringLiteral("la grille"));
    }
    // Optional: a file of grids alone computes no pay.
    for (const JsonNode& rules : top.OptionalItems(QStringLiteral("remunerations"))) {
        document.pay.push_back(ReadPayRules(rules));
        CheckOrder(document.pay, rules, QStringLiteral("la rémunération"));
    }
    return document;
}
