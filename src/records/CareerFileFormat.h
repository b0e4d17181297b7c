#pragma once

#include "ParcovalError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

// The career file's format: the career window's inputs of each name, as JSON text, and back.
// Pure: it reads and writes no file.

// The file's name, the same in every folder as the data file's.
inline constexpr char kCareerFileName[] = "DatProf-carriere.json";

// The inputs of the career window as plain data: this layer stores them and knows nothing of
// the rules. The window gives them their meaning, and checks them when it takes them back.
struct SavedCareerInputs {
    QString grade; // the career layer's key of the grade (GradeKey)
    int echelon = 1;
    int chevron = 0; // 0: none
    QString since; // the date of effect of the step held, "2022-09-01"
    int keptYears = 0;
    int keptMonths = 0;
    int keptDays = 0;
    bool bonification = false;
    // What the pay and the promotions depend on. A file written before them has none of these,
    // and reads as nothing given.
    int residenceZone = 0; // 0: not given
    int children = 0;
    int nbiPoints = 0;
    qint64 otherAllowancesCents = 0; // a month
    QString appraisal; // the hors classe's appraisal, the grid's key; empty: not known
    int lastPromoted = -1; // the barème of the last teacher promoted; -1: not given
    QString opinion; // the classe exceptionnelle's opinion, the grid's key; empty: none
    // The fields of this name that this version does not know, kept as the file has them.
    QJsonObject unknown;
    friend bool operator==(const SavedCareerInputs&, const SavedCareerInputs&) = default;
};

using SavedCareers = QMap<QString, SavedCareerInputs>;

// A career file that exists but cannot be read, or is not one this program wrote: it is never
// replaced, so that nobody's inputs are lost. The message, in French, names the file and what
// is wrong with it.
class CareerFileError : public ParcovalError {
public:
    using ParcovalError::ParcovalError;
};

// The file's text for these inputs, and back. The version it is written in is 1; a text that is
// not a career file of a version this program knows raises a CareerFileError.
QByteArray CareerFileText(const SavedCareers& careers);
SavedCareers ReadCareerFileText(const QByteArray& text);

// The beginning of a name, as a message quotes it: a name from a file may be of any length.
QString NameInMessage(const QString& name);
