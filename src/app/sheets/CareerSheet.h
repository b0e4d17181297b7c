#pragma once

#include "app/career/CareerChart.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// A table as the window shows it: its headings, its rows of texts, its numbers right-aligned.
struct SheetTableTexts {
    QStringList headings;
    QList<bool> rightAligned; // per heading
    std::vector<QStringList> rows; // as many texts as headings
};

// What the printed career shows: the career window's texts at the moment it is printed, as the
// window shows them, on three pages: the échelons and their outlooks with the rules, then the
// pay, the promotions to a grade and the picture, then the sources of the amounts and of the
// barème. The sheet computes nothing of its own.
struct CareerSheet {
    QString name; // empty when the main window showed none
    QString grade;
    QString step; // "6e échelon"
    QString since; // "01/09/2022"
    QString kept; // "4 mois 10 jours", "aucune"
    QString bonification; // "obtenue", "non obtenue", "sans objet"
    QString nextStep; // "Prochain échelon : …", empty at the top of the grade
    SheetTableTexts steps; // headed by the échelon
    QStringList outlook; // the hors classe, rendez-vous, classe exceptionnelle: their lines
    QString rules;
    QString printedOn; // "10/12/2026"

    std::vector<std::pair<QString, QString>> payInputs; // label and value, as shown
    QString payHeading; // empty when the grade has no known pay
    SheetTableTexts pay;
    QString net;
    QString payNote;
    QString paySources;

    std::vector<std::pair<QString, QString>> promotionInputs;
    QString noPromotion;
    SheetTableTexts bareme;
    QString baremeSentence;
    QString opinion;
    QString promotionSources;

    CareerChartData chart;
    QString chartTitle;
};

// The sentence every career the program shows carries.
extern const QString kIndicativeDates;

// Lays the career out on A4 pages of the device, a printer or a PDF writer, in French.
// ParcovalError when the device cannot be painted on.
void PaintCareerSheet(const CareerSheet& sheet, QPagedPaintDevice& device);

// Writes it as a PDF, whole or not at all; ParcovalError naming the file when it cannot be
// written.
void WriteCareerSheetPdf(const CareerSheet& sheet, const QString& fileName);
