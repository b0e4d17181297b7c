/*
 * Turns the saved career inputs of every name into the career file's JSON text and back, and keeps
 * nothing between calls. CareerFileText builds a root holding version and personnes, and objectOf
 * makes each name's object from its unknown fields with the known keys laid over them.
 * ReadCareerFileText checks the root, then inputsOf reads each name through countOf and textOf,
 * and readLaterInputs adds the optional keys and puts every key outside kKnownKeys into unknown.
 * Every failed check raises the same unreadable CareerFileError, naming the key and a shortened
 * name, so one bad entry refuses the whole file.
 */
#include "CareerFileFormat.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Written as the root's version, and a read text must match it exactly: a text of any other
// version is refused, not read in part.
constexpr int kVersion = 1;
// Far beyond any true value, so that a number that means nothing is caught here.
constexpr int kLargestCount = 9999;
// The largest monthly amount in cents that otherAllowancesCents may be read with; countOf gets it
// for that key alone, instead of kLargestCount.
constexpr int kLargestCents = 9999999;

const QString kFile = QString::fromLatin1(kCareerFileName);

// The keys of a name's inputs that this version knows; any other is kept as it is.
const QStringList kKnownKeys { QStringLiteral("grade"), QStringLiteral("echelon"),
    QStringLiteral("chevron"), QStringLiteral("depuis"), QStringLiteral("anciennete_conservee"),
    QStringLiteral("bonification"), QStringLiteral("zone_residence"), QStringLiteral("enfants"),
    QStringLiteral("points_nbi"), QStringLiteral("autres_indemnites_centimes"),
    QStringLiteral("appreciation_hors_classe"), QStringLiteral("bareme_dernier_promu"),
    QStringLiteral("avis_classe_exceptionnelle") };
// How much of a name a message quotes: a name of a million characters would take seconds to
// show, or never show, in a message box.
constexpr int kQuotedLength = 40;

// Every reading failure goes through here, so each message tells the user the file stays unchanged
// and must be moved before a save; reason is the specific part, already in French.
CareerFileError unreadable(const QString& reason)
{
    return CareerFileError(
        QStringLiteral("Le fichier «\u00a0%1\u00a0» ne peut pas être lu comme un fichier "
                       "de carrière (%2). Il ne sera pas modifié\u00a0: pour "
                       "enregistrer, déplacez-le ou renommez-le d'abord.")
            .arg(kFile, reason));
}

int countOf(
    const QJsonObject& object, const QString& key, const QString& name, int largest = kLargestCount)
{
    const QJsonValue value = object.value(key);
    // Any value that is not a number is refused by the isDouble test. For example, 3 passes; 3.5
    // fails because its floor is 3; 10000 fails the default range; the string "3" fails because it
    // is no JSON number; a missing key is undefined and fails as well.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > largest || std::floor(number) != number)
        throw unreadable(QStringLiteral(
            "«\u00a0%1\u00a0» de «\u00a0%2\u00a0» n'est pas un nombre entier de 0 à %3")
                             .arg(key, name)
                             .arg(largest));
    // The checks above keep number whole and within 0 to largest, so this cast neither overflows
    // nor truncates.
    return int(number);
}

QString textOf(const QJsonObject& object, const QString& key, const QString& name)
{
    const QJsonValue value = object.value(key);
    // Only a JSON string passes: a number or null under a text key is refused, not turned into
    // text.
    if (!value.isString())
        throw unreadable(QStringLiteral("«\u00a0%1\u00a0» de «\u00a0%2\u00a0» n'est pas un texte")
                             .arg(key, name));
    return value.toString();
}

// An input added after the first version: absent, it keeps its default.
int optionalCountOf(const QJsonObject& object, const QString& key, const QString& name, int absent,
    int largest = kLargestCount)
{
    // A key that is present with a bad value still raises; only a missing key gets the default.
    // For bareme_dernier_promu the default is -1, which no present value can be (0 to 9999), so a
    // missing key can be told apart from a given one.
    return object.contains(key) ? countOf(object, key, name, largest) : absent;
}

QString optionalTextOf(const QJsonObject& object, const QString& key, const QString& name)
{
    // A missing text reads as empty, which objectOf treats as not given, so it is not written
    // back.
    return object.contains(key) ? textOf(object, key, name) : QString();
}

void readLaterInputs(const QJsonObject& object, const QString& name, SavedCareerInputs& inputs)
{
    inputs.residenceZone = optionalCountOf(object, QStringLiteral("zone_residence"), name, 0);
    inputs.children = optionalCountOf(object, QStringLiteral("enfants"), name, 0);
    inputs.nbiPoints = optionalCountOf(object, QStringLiteral("points_nbi"), name, 0);
    inputs.otherAllowancesCents = optionalCountOf(
        object, QStringLiteral("autres_indemnites_centimes"), name, 0, kLargestCents);
    inputs.appraisal = optionalTextOf(object, QStringLiteral("appreciation_hors_classe"), name);
    inputs.lastPromoted = optionalCountOf(object, QStringLiteral("bareme_dernier_promu"), name, -1);
    inputs.opinion = optionalTextOf(object, QStringLiteral("avis_classe_exceptionnelle"), name);
    // Runs over every key, the required ones included; kKnownKeys filters those out, so unknown
    // holds only what this version cannot read, and objectOf writes it back.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!kKnownKeys.contains(it.key()))
            inputs.unknown.insert(it.key(), it.value());
}

SavedCareerInputs inputsOf(const QJsonValue& value, const QString& name)
{
    if (!value.isObject())
        throw unreadable(
            QStringLiteral("les données de «\u00a0%1\u00a0» ne sont pas un objet").arg(name));
    const QJsonObject object = value.toObject();
    SavedCareerInputs inputs;
    inputs.grade = textOf(object, QStringLiteral("grade"), name);
    inputs.echelon = countOf(object, QStringLiteral("echelon"), name);
    inputs.chevron = countOf(object, QStringLiteral("chevron"), name);
    inputs.since = textOf(object, QStringLiteral("depuis"), name);
    // Besides being text, depuis must parse as an ISO date: "2022-09-01" passes, while
    // "2022-13-01" or "01/09/2022" is refused.
    if (!QDate::fromString(inputs.since, Qt::ISODate).isValid())
        throw unreadable(
            QStringLiteral("«\u00a0depuis\u00a0» de «\u00a0%1\u00a0» n'est pas une date AAAA-MM-JJ")
                .arg(name));
    const QJsonValue kept = object.value(QStringLiteral("anciennete_conservee"));
    if (!kept.isObject())
        throw unreadable(QStringLiteral(
            "«\u00a0anciennete_conservee\u00a0» de «\u00a0%1\u00a0» n'est pas un objet")
                             .arg(name));
    // The three parts of the kept seniority come from the nested object, each checked as a count
    // from 0 to 9999; a missing part is refused.
    inputs.keptYears = countOf(kept.toObject(), QStringLiteral("annees"), name);
    inputs.keptMonths = countOf(kept.toObject(), QStringLiteral("mois"), name);
    inputs.keptDays = countOf(kept.toObject(), QStringLiteral("jours"), name);
    const QJsonValue bonification = object.value(QStringLiteral("bonification"));
    // Only true or false passes: 0, 1 or a string is refused, not converted.
    if (!bonification.isBool())
        throw unreadable(
            QStringLiteral("«\u00a0bonification\u00a0» de «\u00a0%1\u00a0» n'est ni true ni false")
                .arg(name));
    inputs.bonification = bonification.toBool();
    // Read last, once every required key has passed; these keys are optional and take their
    // defaults when missing.
    readLaterInputs(object, name, inputs);
    return inputs;
}

QJsonObject objectOf(const SavedCareerInputs& inputs)
{
    // The unknown fields are copied first and the known ones inserted over them, so a known key
    // found in unknown never replaces the value taken from inputs.
    QJsonObject object = inputs.unknown;
    const QJsonObject known {
        { QStringLiteral("grade"), inputs.grade },
        { QStringLiteral("echelon"), inputs.echelon },
        { QStringLiteral("chevron"), inputs.chevron },
        { QStringLiteral("depuis"), inputs.since },
        { QStringLiteral("anciennete_conservee"),
            QJsonObject { { QStringLiteral("annees"), inputs.keptYears },
                { QStringLiteral("mois"), inputs.keptMonths },
                { QStringLiteral("jours"), inputs.keptDays } } },
        { QStringLiteral("bonification"), inputs.bonification },
    };
    for (auto it = known.begin(); it != known.end(); ++it)
        object.insert(it.key(), it.value());
    // The later inputs only when given, so that a file with none stays as the first version
    // wrote it.
    const auto given = [&object](const char* key, const QJsonValue& value, bool isGiven) {
        if (isGiven)
            object.insert(QLatin1String(key), value);
    };
    // Default values are left out: a zero zone, no children, no points, no allowance, an empty
    // text, a negative barème. A barème of 0 is written, since its test is >= 0.
    given("zone_residence", inputs.residenceZone, inputs.residenceZone != 0);
    given("enfants", inputs.children, inputs.children != 0);
    given("points_nbi", inputs.nbiPoints, inputs.nbiPoints != 0);
    // Converted to qint64 so the JSON value is built from the 64-bit field without narrowing it.
    given("autres_indemnites_centimes", qint64(inputs.otherAllowancesCents),
        inputs.otherAllowancesCents != 0);
    given("appreciation_hors_classe", inputs.appraisal, !inputs.appraisal.isEmpty());
    given("bareme_dernier_promu", inputs.lastPromoted, inputs.lastPromoted >= 0);
    given("avis_classe_exceptionnelle", inputs.opinion, !inputs.opinion.isEmpty());
    return object;
}

} // namespace

QByteArray CareerFileText(const SavedCareers& careers)
{
    QJsonObject people;
    // QMap runs in key order and QJsonObject keeps its keys sorted, so the same inputs always give
    // the same text.
    for (auto it = careers.begin(); it != careers.end(); ++it)
        people.insert(it.key(), objectOf(it.value()));
    const QJsonObject root { { QStringLiteral("version"), kVersion },
        { QStringLiteral("personnes"), people } };
    // Qt's reader drops a byte order mark that begins a text, so that a name written with one
    // would come back as another name, and take its place: it is written escaped. Its bytes
    // stand for that character alone, and only inside texts.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).replace("\xEF\xBB\xBF", "\\ufeff");
}

SavedCareers ReadCareerFileText(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // error.offset is the byte offset where Qt's parser stopped, quoted so the user can find the
    // fault in the text.
    if (error.error != QJsonParseError::NoError)
        throw unreadable(QStringLiteral("texte JSON incorrect vers l'octet %1").arg(error.offset));
    if (!document.isObject())
        throw unreadable(QStringLiteral("le texte n'est pas un objet JSON"));
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble())
        throw unreadable(QStringLiteral("il n'indique pas sa version"));
    // Compared as a double: 1.0 is accepted, while 1.5 or 2 is refused and its value quoted.
    if (version.toDouble() != kVersion)
        throw unreadable(
            QStringLiteral("version %1, que ce programme ne connaît pas").arg(version.toDouble()));
    const QJsonValue people = root.value(QStringLiteral("personnes"));
    if (!people.isObject())
        throw unreadable(QStringLiteral("«\u00a0personnes\u00a0» n'est pas un objet"));
    SavedCareers careers;
    const QJsonObject byName = people.toObject();
    for (auto it = byName.begin(); it != byName.end(); ++it)
        careers.insert(it.key(), inputsOf(it.value(), NameInMessage(it.key())));
    return careers;
}

QString NameInMessage(const QString& name)
{
    // For example, a name of 45 characters is shown as its first 40 and an ellipsis, 41 characters
    // in all; a name of 40 or fewer is shown whole.
    return name.size() <= kQuotedLength ? name : name.left(kQuotedLength) + u'…';
}
