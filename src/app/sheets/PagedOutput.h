#pragma once

#include "app/dialogs/DialogTypes.h"

#include <QByteArray>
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

// A table over as many landscape pages as it needs, in `points`: its rows, each one whole on a
// page under the table's headings; the text before it on the first page, the text after it at
// the end. Each page ends with the foot, whose two placeholders take the page's number and the
// number of pages.
struct PagedTable {
    QString beforeHtml;
    std::function<QString(const QString& rowsHtml)> tableHtml; // the headings and these rows
    std::vector<QString> rows;
    QString afterHtml;
};
void PaintTablePages(QPagedPaintDevice& device, const PagedTable& table, qreal points,
    const QString& footHtml, const QString& failure);

// What the writing of a file the user chose (a PDF, a spreadsheet) is told with, "%1" the file's
// name, both as a sentence begins: `failed` ("La fiche n'a pas pu être enregistrée dans « %1 »")
// comes before the reason; `made` ("La fiche est enregistrée dans « %1 »") says that the file is
// in place but that the disk did not confirm it.
struct SaveMessages {
    QString failed;
    QString made;
};

// Writes the bytes as the file, whole or not at all: replaced as the data file is (a temporary
// file of its own, flushed to disk before it takes the name, the folder flushed after; a
// read-only file refused, a file that appears meanwhile never replaced). A failure is raised with
// its reason; a file in place whose folder the disk did not confirm is an UnconfirmedChangeError.
void WriteChosenFile(
    const QString& fileName, const QByteArray& bytes, const SaveMessages& messages);

// Writes the pages as a PDF file, made in memory, then written by WriteChosenFile.
void WritePdfFile(const QString& fileName, const QString& title, const PagePainter& paint,
    const SaveMessages& messages);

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

// The PDF documents, as the file dialog offers them.
const SavedFileType& PdfFileType();

// Asks with Qt's file dialog, in French, where to save a file of this type, starting from
// `suggested`; the type's suffix is added to a name without one. Empty when the user gives up.
std::optional<QString> ChooseSavedFile(
    QWidget* window, const QString& caption, const QString& suggested, const SavedFileType& type);

// "Fiche Dupont Émilie 2026-12-11.pdf": the prefix, the name without what a file name cannot
// hold, the day, and the suffix.
QString DefaultPdfFileName(const QString& prefix, const QString& name, const QString& isoDay,
    const QString& suffix = QStringLiteral("pdf"));

// Where a PDF is offered to be saved, or a print to a file: the current folder when it lies in
// the home folder, the home folder otherwise (Qt's print dialog has the same rule, so that
// both offer one place).
QString DefaultPdfFolder(const QString& current, const QString& home);

// The file a PDF or a print to a file is offered under: DefaultPdfFileName in DefaultPdfFolder,
// for the current folder and home of this moment.
QString SuggestedPdfFile(const QString& prefix, const QString& name, QDate today,
    const QString& suffix = QStringLiteral("pdf"));
