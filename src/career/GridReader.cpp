#include "GridReader.h"

#include "CareerErrors.h"
#include "GradeKeys.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>

namespace {

QString Child(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString Item(const QString& path, qsizetype index)
{
    return path + QStringLiteral("[%1]").arg(index);
}

// Reads fields and names the faulty one, by its path from the top of the file, in the message.
class Reader {
public:
    explicit Reader(QString origin)
        : m_origin(std::move(origin))
    {
    }

    [[noreturn]] void Fail(const QString& path, const QString& what) const
    {
        throw CareerDataError(QStringLiteral("Fichier des grilles de carrière « %1 » incorrect : "
                                             "« %2 » %3.")
                                  .arg(m_origin, path, what));
    }

    [[noreturn]] void FailFile(const QString& what) const
    {
        throw CareerDataError(
            QStringLiteral("Fichier des grilles de carrière « %1 » incorrect : %2.")
                .arg(m_origin, what));
    }

    QJsonValue Required(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            Fail(path, QStringLiteral("manque"));
        return value;
    }

    QJsonObject Object(const QJsonValue& value, const QString& path) const
    {
        if (!value.isObject())
            Fail(path, QStringLiteral("doit être un objet { … }"));
        return value.toObject();
    }

    QJsonArray Array(const QJsonValue& value, const QString& path) const
    {
        if (!value.isArray() || value.toArray().isEmpty())
            Fail(path, QStringLiteral("doit être une liste [ … ] non vide"));
        return value.toArray();
    }

    QString Text(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const QString at = Child(path, key);
        const QJsonValue value = Required(object, key, at);
        if (!value.isString() || value.toString().trimmed().isEmpty())
            Fail(at, QStringLiteral("doit être un texte non vide"));
        return value.toString();
    }

    bool Flag(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const QString at = Child(path, key);
        const QJsonValue value = Required(object, key, at);
        if (!value.isBool())
            Fail(at, QStringLiteral("doit valoir true ou false"));
        return value.toBool();
    }

    DateValue Date(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const QString at = Child(path, key);
        const QJsonValue value = Required(object, key, at);
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        const auto encoded = date.isValid() && value.toString().size() == 10
            ? EncodeDateParts(
                std::uint16_t(date.year()), std::uint16_t(date.month()), std::uint16_t(date.day()))
            : std::nullopt;
        if (!value.isString() || !encoded)
            Fail(at, QStringLiteral("doit être une date écrite \"AAAA-MM-JJ\""));
        return *encoded;
    }

    std::optional<int> OptionalCount(
        const QJsonObject& object, const QString& key, const QString& path, int minimum) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::floor(number) || number < minimum
            || number > 1000000)
            Fail(Child(path, key),
                QStringLiteral("doit être un nombre entier d'au moins %1").arg(minimum));
        return int(number);
    }

    int Count(const QJsonObject& object, const QString& key, const QString& path, int minimum) const
    {
        Required(object, key, Child(path, key));
        return *OptionalCount(object, key, path, minimum);
    }

private:
    QString m_origin;
};

DatedSource ReadDatedSource(const Reader& reader, const QJsonObject& object, const QString& path)
{
    return { reader.Date(object, QStringLiteral("depuis"), path),
        reader.Text(object, QStringLiteral("source"), path) };
}

PointValue ReadPointValue(const Reader& reader, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    const QString at = Child(path, QStringLiteral("euros_par_mois"));
    const QJsonValue euros = reader.Required(object, QStringLiteral("euros_par_mois"), at);
    // Exact to the hundred-thousandth of a euro, the precision the value is published with.
    const double scaled = euros.toDouble() * 100000;
    const double rounded = std::round(scaled);
    if (!euros.isDouble() || rounded < 1 || rounded > 1e12 || std::fabs(scaled - rounded) > 1e-4)
        reader.Fail(at, QStringLiteral("doit être un montant positif d'au plus cinq décimales"));
    return { std::int64_t(rounded), ReadDatedSource(reader, object, path) };
}

GridStep ReadStep(const Reader& reader, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    GridStep step;
    step.step.echelon = reader.Count(object, QStringLiteral("echelon"), path, 1);
    step.step.chevron
        = reader.OptionalCount(object, QStringLiteral("chevron"), path, 1).value_or(0);
    step.durationMonths = reader.OptionalCount(object, QStringLiteral("duree_mois"), path, 1);
    step.bonificationMonths
        = reader.OptionalCount(object, QStringLiteral("bonification_mois"), path, 0).value_or(0);
    step.indice = reader.OptionalCount(object, QStringLiteral("indice"), path, 1);
    if (step.bonificationMonths > 0 && step.bonificationMonths >= step.durationMonths.value_or(0))
        reader.Fail(Child(path, QStringLiteral("bonification_mois")),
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

void CheckSteps(const Reader& reader, const GradeScale& scale, const QString& path)
{
    for (std::size_t i = 0; i < scale.steps.size(); ++i) {
        const GridStep& step = scale.steps[i];
        const QString at = Item(path, qsizetype(i));
        const bool first = i == 0;
        const bool top = i + 1 == scale.steps.size();
        if (first ? step.step.echelon != 1 || step.step.chevron > 1
                  : !Follows(step.step, scale.steps[i - 1].step))
            reader.Fail(at,
                QStringLiteral(
                    "ne suit pas l'échelon précédent (les échelons vont de 1 au dernier, "
                    "les chevrons de 1 au dernier)"));
        if (top && step.durationMonths)
            reader.Fail(Child(at, QStringLiteral("duree_mois")),
                QStringLiteral("ne doit pas figurer au dernier échelon du grade"));
        if (!top && !step.durationMonths)
            reader.Fail(Child(at, QStringLiteral("duree_mois")), QStringLiteral("manque"));
        if (step.indice.has_value() != scale.indices.has_value())
            reader.Fail(Child(at, QStringLiteral("indice")),
                scale.indices ? QStringLiteral("manque alors que le grade a des indices datés")
                              : QStringLiteral("figure sans « indices » daté pour le grade"));
    }
}

GradeScale ReadScale(
    const Reader& reader, CareerGrade grade, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    GradeScale scale;
    scale.grade = grade;
    scale.effectOnFirstOfNextMonth
        = reader.Flag(object, QStringLiteral("effet_au_premier_du_mois_suivant"), path);
    const QJsonValue indices = object.value(QStringLiteral("indices"));
    if (!indices.isUndefined() && !indices.isNull()) {
        const QString at = Child(path, QStringLiteral("indices"));
        scale.indices = ReadDatedSource(reader, reader.Object(indices, at), at);
    }
    const QString stepsPath = Child(path, QStringLiteral("echelons"));
    const QJsonArray steps
        = reader.Array(reader.Required(object, QStringLiteral("echelons"), stepsPath), stepsPath);
    for (qsizetype i = 0; i < steps.size(); ++i)
        scale.steps.push_back(ReadStep(reader, steps[i], Item(stepsPath, i)));
    CheckSteps(reader, scale, stepsPath);
    return scale;
}

bool HasEchelon(const GradeScale& scale, int echelon) { return scale.IndexOf({ echelon, 0 }) >= 0; }

HorsClassePlacement ReadPlacement(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    HorsClassePlacement placement;
    placement.fromEchelon = reader.Count(object, QStringLiteral("depuis_echelon"), path, 1);
    placement.toEchelon = reader.Count(object, QStringLiteral("vers_echelon"), path, 1);
    placement.deductedMonths
        = reader.Count(object, QStringLiteral("anciennete_deduite_mois"), path, 0);
    if (!HasEchelon(grid.Scale(CareerGrade::ClasseNormale), placement.fromEchelon))
        reader.Fail(Child(path, QStringLiteral("depuis_echelon")),
            QStringLiteral("n'est pas un échelon de la classe normale"));
    if (!HasEchelon(grid.Scale(CareerGrade::HorsClasse), placement.toEchelon))
        reader.Fail(Child(path, QStringLiteral("vers_echelon")),
            QStringLiteral("n'est pas un échelon de la hors classe"));
    return placement;
}

HorsClasseRule ReadHorsClasse(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    HorsClasseRule rule;
    rule.requiredEchelon = reader.Count(object, QStringLiteral("echelon_requis"), path, 1);
    rule.requiredMonths = reader.Count(object, QStringLiteral("anciennete_requise_mois"), path, 1);
    if (!HasEchelon(grid.Scale(CareerGrade::ClasseNormale), rule.requiredEchelon))
        reader.Fail(Child(path, QStringLiteral("echelon_requis")),
            QStringLiteral("n'est pas un échelon de la classe normale"));
    const QString at = Child(path, QStringLiteral("classements"));
    const QJsonArray placements
        = reader.Array(reader.Required(object, QStringLiteral("classements"), at), at);
    for (qsizetype i = 0; i < placements.size(); ++i)
        rule.placements.push_back(ReadPlacement(reader, grid, placements[i], Item(at, i)));
    // Every échelon from the required one to the top must say where it leads.
    const GradeScale& normale = grid.Scale(CareerGrade::ClasseNormale);
    for (int echelon = rule.requiredEchelon; HasEchelon(normale, echelon); ++echelon) {
        if (!rule.PlacementFrom(echelon))
            reader.Fail(at,
                QStringLiteral("ne dit pas où est classé un professeur du %1e échelon")
                    .arg(echelon));
    }
    return rule;
}

ClasseExceptionnellePlacement ReadExceptionnellePlacement(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    ClasseExceptionnellePlacement placement;
    placement.fromEchelon = reader.Count(object, QStringLiteral("depuis_echelon"), path, 1);
    placement.toEchelon = reader.Count(object, QStringLiteral("vers_echelon"), path, 1);
    placement.keepsTime = reader.Flag(object, QStringLiteral("anciennete_conservee"), path);
    if (!HasEchelon(grid.Scale(CareerGrade::HorsClasse), placement.fromEchelon))
        reader.Fail(Child(path, QStringLiteral("depuis_echelon")),
            QStringLiteral("n'est pas un échelon de la hors classe"));
    if (!HasEchelon(grid.Scale(CareerGrade::ClasseExceptionnelle), placement.toEchelon))
        reader.Fail(Child(path, QStringLiteral("vers_echelon")),
            QStringLiteral("n'est pas un échelon de la classe exceptionnelle"));
    return placement;
}

ClasseExceptionnelleRule ReadClasseExceptionnelle(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    ClasseExceptionnelleRule rule;
    rule.requiredEchelon = reader.Count(object, QStringLiteral("echelon_requis"), path, 1);
    rule.source = reader.Text(object, QStringLiteral("source"), path);
    const GradeScale& horsClasse = grid.Scale(CareerGrade::HorsClasse);
    if (!HasEchelon(horsClasse, rule.requiredEchelon))
        reader.Fail(Child(path, QStringLiteral("echelon_requis")),
            QStringLiteral("n'est pas un échelon de la hors classe"));
    const QString at = Child(path, QStringLiteral("classements"));
    const QJsonArray placements
        = reader.Array(reader.Required(object, QStringLiteral("classements"), at), at);
    for (qsizetype i = 0; i < placements.size(); ++i)
        rule.placements.push_back(
            ReadExceptionnellePlacement(reader, grid, placements[i], Item(at, i)));
    // Every échelon from the required one to the top must say where it leads.
    for (int echelon = rule.requiredEchelon; HasEchelon(horsClasse, echelon); ++echelon) {
        if (!rule.PlacementFrom(echelon))
            reader.Fail(at,
                QStringLiteral("ne dit pas où est classé un professeur du %1e échelon de la hors "
                               "classe")
                    .arg(echelon));
    }
    return rule;
}

RendezVousRule ReadRendezVous(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    RendezVousRule rule;
    rule.echelon = reader.Count(object, QStringLiteral("echelon"), path, 1);
    rule.fromMonths = reader.Count(object, QStringLiteral("de_mois"), path, 0);
    rule.toMonths = reader.Count(object, QStringLiteral("a_mois"), path, 1);
    const QString forHorsClasse = QStringLiteral("appreciation_hors_classe");
    rule.appraisalForHorsClasse
        = object.contains(forHorsClasse) && reader.Flag(object, forHorsClasse, path);
    if (!HasEchelon(grid.Scale(CareerGrade::ClasseNormale), rule.echelon))
        reader.Fail(Child(path, QStringLiteral("echelon")),
            QStringLiteral("n'est pas un échelon de la classe normale"));
    // A window of a whole year gives each teacher exactly one school year.
    if (rule.toMonths != rule.fromMonths + 12)
        reader.Fail(Child(path, QStringLiteral("a_mois")),
            QStringLiteral("doit valoir douze mois de plus que « de_mois »"));
    return rule;
}

RendezVousRules ReadRendezVousRules(
    const Reader& reader, const CareerGrid& grid, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    RendezVousRules rules;
    rules.source = reader.Text(object, QStringLiteral("source"), path);
    const QString at = Child(path, QStringLiteral("rendez_vous"));
    const QJsonArray meetings
        = reader.Array(reader.Required(object, QStringLiteral("rendez_vous"), at), at);
    for (qsizetype i = 0; i < meetings.size(); ++i)
        rules.meetings.push_back(ReadRendezVous(reader, grid, meetings[i], Item(at, i)));
    return rules;
}

CareerGrid ReadGrid(const Reader& reader, const QJsonValue& value, const QString& path)
{
    const QJsonObject object = reader.Object(value, path);
    CareerGrid grid;
    grid.since = reader.Date(object, QStringLiteral("en_vigueur_depuis"), path);
    grid.title = reader.Text(object, QStringLiteral("titre"), path);
    grid.source = reader.Text(object, QStringLiteral("source"), path);
    const QString pointPath = Child(path, QStringLiteral("valeur_du_point"));
    grid.point = ReadPointValue(
        reader, reader.Required(object, QStringLiteral("valeur_du_point"), pointPath), pointPath);
    const QString gradesPath = Child(path, QStringLiteral("grades"));
    const QJsonObject grades
        = reader.Object(reader.Required(object, QStringLiteral("grades"), gradesPath), gradesPath);
    for (const CareerGrade grade : kAllGrades) {
        const QString key = GradeKey(grade);
        const QString at = Child(gradesPath, key);
        grid.grades.push_back(ReadScale(reader, grade, reader.Required(grades, key, at), at));
    }
    const QString horsClassePath = Child(path, QStringLiteral("hors_classe"));
    grid.horsClasse = ReadHorsClasse(reader, grid,
        reader.Required(object, QStringLiteral("hors_classe"), horsClassePath), horsClassePath);
    // Optional: a grid from before the rule gives none.
    const QJsonValue exceptionnelle = object.value(QStringLiteral("classe_exceptionnelle"));
    if (!exceptionnelle.isUndefined())
        grid.classeExceptionnelle = ReadClasseExceptionnelle(
            reader, grid, exceptionnelle, Child(path, QStringLiteral("classe_exceptionnelle")));
    const QString rendezVousPath = Child(path, QStringLiteral("rendez_vous_de_carriere"));
    grid.rendezVous = ReadRendezVousRules(reader, grid,
        reader.Required(object, QStringLiteral("rendez_vous_de_carriere"), rendezVousPath),
        rendezVousPath);
    return grid;
}

} // namespace

std::vector<CareerGrid> ReadGridDocument(const QByteArray& json, const QString& origin)
{
    const Reader reader(origin);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        reader.FailFile(QStringLiteral("le texte JSON est mal formé vers le caractère %1")
                            .arg(parseError.offset + 1));
    if (!document.isObject())
        reader.FailFile(QStringLiteral("le texte doit être un objet { \"grilles\": [ … ] }"));
    const QString path = QStringLiteral("grilles");
    const QJsonArray grids
        = reader.Array(reader.Required(document.object(), QStringLiteral("grilles"), path), path);
    std::vector<CareerGrid> result;
    for (qsizetype i = 0; i < grids.size(); ++i) {
        result.push_back(ReadGrid(reader, grids[i], Item(path, i)));
        if (i > 0 && result[std::size_t(i)].since <= result[std::size_t(i) - 1].since)
            reader.Fail(Item(path, i),
                QStringLiteral("doit prendre effet après la grille qui la précède (les grilles "
                               "vont de la plus ancienne à la plus récente)"));
    }
    return result;
}
