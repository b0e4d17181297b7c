#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// What the printed career shows: the career window's texts at the moment it is printed, as
// the window shows them. The sheet computes nothing of its own.
struct CareerSheet {
    QString name; // empty when the main window showed none
    QString grade;
    QString step; // "6e échelon"
    QString since; // "01/09/2022"
    QString kept; // "4 mois 10 jours", "aucune"
    QString bonification; // "obtenue", "non obtenue", "sans objet"
    QString nextStep; // "Prochain échelon : …", empty at the top of the grade
    QStringList headings; // the table's column titles
    QList<bool> rightAligned; // per heading: its numbers right-aligned, as on screen
    std::vector<QStringList> rows; // one per step, as many texts as headings
    QStringList outlook; // the hors classe, rendez-vous, classe exceptionnelle: their lines
    QString rules;
    QString printedOn; // "10/12/2026"
};

// The sentence every career the program shows carries.
extern const QString kIndicativeDates;

// Lays the career out on the current page of the device, a printer or a PDF writer: one A4
// page in French. ParcovalError when the device cannot be painted on.
void PaintCareerSheet(const CareerSheet& sheet, QPagedPaintDevice& device);

// Writes it as a one-page PDF, whole or not at all; ParcovalError naming the file when it
// cannot be written.
void WriteCareerSheetPdf(const CareerSheet& sheet, const QString& fileName);

// On the printer the user chooses; a cancelled dialog prints nothing. A print to a file is
// offered the name `suggested` without its folder, as the PDF is.
void PrintCareerSheet(QWidget* window, const CareerSheet& sheet, const QString& suggested);

// Where the user chooses, starting from `suggested`; a cancelled dialog writes nothing.
void SaveCareerSheetPdf(QWidget* window, const CareerSheet& sheet, const QString& suggested);
