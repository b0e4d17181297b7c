#pragma once

// An object of the grid file and where it stands in it, read field by field: a field that is
// missing or not of its kind fails with a French message that names the file and the field by
// its path from the top ("grilles[0].grades.classe_normale.echelons[1].duree_mois").

#include "conventions/Calendar.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class JsonNode {
public:
    JsonNode(QString origin, QJsonObject object, QString path);

    // CareerDataError naming the field `key` of this object, or the object itself.
    [[noreturn]] void Fail(const QString& key, const QString& what) const;
    [[noreturn]] void Fail(const QString& what) const;

    JsonNode Object(const QString& key) const;
    std::optional<JsonNode> OptionalObject(const QString& key) const;
    // A list of objects, never empty.
    std::vector<JsonNode> Items(const QString& key) const;
    std::vector<JsonNode> OptionalItems(const QString& key) const; // none when absent
    QString Text(const QString& key) const; // never blank
    std::vector<QString> Texts(const QString& key) const; // a list of them, never empty
    bool Flag(const QString& key) const;
    bool OptionalFlag(const QString& key, bool absent) const;
    DateValue Date(const QString& key) const; // written "AAAA-MM-JJ"
    int Count(const QString& key, int minimum) const; // a whole number
    std::optional<int> OptionalCount(const QString& key, int minimum) const;
    // Euros with at most two decimals, in cents; at least 0.
    std::int64_t Cents(const QString& key) const;
    // A percentage with at most three decimals, in hundred-thousandths (11,1 % is 11100).
    std::int64_t Percent(const QString& key) const;

    QString PathOf(const QString& key) const;

private:
    QJsonValue Required(const QString& key) const;
    // A number that is a whole count of 10^-decimals, scaled by 10^decimals.
    std::int64_t Scaled(const QString& key, int decimals, const QString& what) const;

    QString m_origin;
    QJsonObject m_object;
    QString m_path;
};

// The top object of a grid file's text; CareerDataError when it is not one.
JsonNode TopNode(const QByteArray& json, const QString& origin);
