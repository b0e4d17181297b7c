#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;

// What the program prints, on a printer or into a PDF file: the record sheet, the career.
using PagePainter = std::function<void(QPagedPaintDevice& device)>;

// One A4 page: the body, drawn smaller when it would run into what follows it; under the body, a
// figure in the share of the page's height it asks for; and the foot at the bottom under a rule.
// Body and foot are HTML, laid out in the device's own dots.
struct SheetPage {
    QString bodyHtml;
    QString footHtml;
    std::function<void(QPainter& painter, const QRectF& room)> figure; // none: no figure
    double figureShare = 0;
};

// The pages one after the other; `failure` is raised when the device cannot be painted on.
void PaintPages(
    QPagedPaintDevice& device, const std::vector<SheetPage>& pages, const QString& failure);

// One page of a body and a foot.
void PaintOnePage(QPagedPaintDevice& device, const QString& bodyHtml, const QString& footHtml,
    const QString& failure);

// What a PDF's writing is told with, "%1" the file's name, both as a sentence begins: `failed`
// ("La fiche n'a pas pu être enregistrée dans « %1 »") comes before the reason; `made` ("La
// fiche est enregistrée dans « %1 »") says that the file is in place but that the disk did not
// confirm it.
struct PdfMessages {
    QString failed;
    QString made;
};

// Writes the pages as a PDF file, whole or not at all: made in memory, then replaced as the data
// file is (a temporary file of its own, flushed to disk before it takes the name, the folder
// flushed after; a read-only file refused, a file that appears meanwhile never replaced). A
// failure is raised with its reason.
void WritePdfFile(const QString& fileName, const QString& title, const PagePainter& paint,
    const PdfMessages& messages);

// Prints on the printer the user chooses in Qt's print dialog, in A4; a cancelled dialog
// prints nothing.
void PrintPages(
    QWidget* window, const QString& caption, const QString& documentName, const PagePainter& paint);

// What a printed page offers the user, the record sheet and the career page alike: printed on
// the printer chosen in Qt's print dialog, a print to a file offered under the name of the
// suggested file; or saved as a PDF where Qt's file dialog says, starting from the suggested
// file, ".pdf" added to a name without it. A cancelled dialog does nothing.
struct PageOutput {
    QString printCaption; // "Imprimer la fiche"
    QString pdfCaption; // "Enregistrer la fiche en PDF"
    PagePainter paint;
    std::function<void(const QString& fileName)> writePdf;

    void print(QWidget* window, const QString& suggested) const;
    void savePdf(QWidget* window, const QString& suggested) const;
};

// Asks with Qt's file dialog, in French, where to save a PDF, starting from `suggested`; ".pdf"
// is added to a name without it. Empty when the user gives up.
std::optional<QString> ChoosePdfFile(
    QWidget* window, const QString& caption, const QString& suggested);

// "Fiche Dupont Émilie 2026-12-11.pdf": the prefix, the name without what a file name cannot
// hold, and the day.
QString DefaultPdfFileName(const QString& prefix, const QString& name, const QString& isoDay);

// Where a PDF is offered to be saved, or a print to a file: the current folder when it lies in
// the home folder, the home folder otherwise (Qt's print dialog has the same rule, so that
// both offer one place).
QString DefaultPdfFolder(const QString& current, const QString& home);

// The file a PDF or a print to a file is offered under: DefaultPdfFileName in DefaultPdfFolder,
// for the current folder and home of this moment.
QString SuggestedPdfFile(const QString& prefix, const QString& name, QDate today);
