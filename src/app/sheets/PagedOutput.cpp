/*
 * Lays HTML pages out on A4 paged devices and writes files the user chose. PaintPages and
 * PaintTablePages open a QPainter on the device, lay bodies and feet out with QTextDocument in the
 * device's dots through prepare, and draw each foot with paintFoot. WritePdfFile runs a
 * PagePainter on a QPdfWriter in memory and hands the bytes to WriteChosenFile. PageOutput ties a
 * painter and a PDF writer to the presenter's print and file dialogs, and the last functions build
 * the suggested file name and folder.
 */
#include "PagedOutput.h"

#include "ParcovalError.h"
#include "app/dialogs/Presenter.h"
#include "files/FileReplacement.h"
#include "files/UnconfirmedChange.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace {

const QMarginsF kMargins(18, 16, 18, 16);

// A document laid out for the device, in its dots, the given width.
void prepare(QTextDocument& document, QPaintDevice& device, qreal width, qreal points)
{
    // Laying the document out against the device puts sizes and the text width in its dots, so the
    // heights measured here match what is drawn.
    document.documentLayout()->setPaintDevice(&device);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    document.setDefaultFont(font);
    document.setTextWidth(width);
}

} // namespace

namespace {

// The foot at the bottom of the page, under a rule.
void paintFoot(QPainter& painter, QTextDocument& footnote, qreal width, qreal height)
{
    // The foot is drawn from height minus its own height, so its last line ends at the bottom of
    // the printable area, with the grey rule on its top edge.
    const qreal footHeight = footnote.size().height();
    painter.save();
    painter.translate(0, height - footHeight);
    painter.setPen(QColor(0x88, 0x88, 0x88));
    painter.drawLine(QPointF(0, 0), QPointF(width, 0));
    footnote.drawContents(&painter, QRectF(0, 0, width, footHeight));
    painter.restore();
}

void paintPage(QPainter& painter, QPagedPaintDevice& device, const SheetPage& page)
{
    const qreal width = device.width();
    const qreal height = device.height();

    QTextDocument footnote;
    prepare(footnote, device, width, 8.5);
    footnote.setHtml(page.footHtml);
    const qreal footHeight = footnote.size().height();
    // The figure takes the asked share of the page height: 0.34 of a 3300-dot page gives 1122
    // dots.
    const qreal figureHeight = page.figure ? height * page.figureShare : 0;

    // One page, whatever the texts: a body that would run into the figure or the foot is drawn
    // smaller.
    QTextDocument text;
    prepare(text, device, width, 11);
    text.setHtml(page.bodyHtml);
    // The body's room leaves out the foot's height plus a fifth of it as a gap, and then the
    // figure. With height 3300, a foot of 200 and a figure of 1122, room is 3300 - 240 - 1122 =
    // 1938.
    const qreal room = height - footHeight * 1.2 - figureHeight;
    // The scale only shrinks. A body of 2584 dots in a room of 1938 gets 0.75, and a short body
    // keeps 1.
    const qreal scale = std::min(1.0, room / text.size().height());
    painter.save();
    painter.scale(scale, scale);
    // Under the scale the text width grows by 1/scale, so the shrunken body still spans the page
    // width; the clip rectangle is in the same scaled units.
    text.setTextWidth(width / scale);
    text.drawContents(&painter, QRectF(0, 0, width / scale, room / scale));
    painter.restore();

    if (page.figure) {
        // The figure starts where the scaled body ends, measured after the wider re-layout, and
        // never lower than room.
        const qreal top = std::min(room, text.size().height() * scale);
        painter.save();
        page.figure(painter, QRectF(0, top, width, figureHeight));
        painter.restore();
    }

    paintFoot(painter, footnote, width, height);
}

} // namespace

void PaintPages(
    QPagedPaintDevice& device, const std::vector<SheetPage>& pages, const QString& failure)
{
    QPainter painter;
    // If painting cannot start, the failure is raised before any page is drawn.
    if (!painter.begin(&device))
        throw ParcovalError(failure);
    // Each page after the first asks for a new page first; a refused page raises the failure, and
    // nothing further is painted.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw ParcovalError(failure);
        paintPage(painter, device, pages[i]);
    }
}

namespace {

// The bodies of the table's pages: as many rows on each as it holds under its headings, the
// text before the table on the first page, the text after it on the last, or on a page of its
// own when it does not fit there. A row is never cut between two pages.
std::vector<QString> tablePageBodies(
    const PagedTable& table, const std::function<bool(const QString&)>& fits)
{
    std::vector<QString> bodies;
    const std::size_t count = table.rows.size();
    std::size_t next = 0;
    do {
        // Only the first page carries the text before the table.
        const QString before = bodies.empty() ? table.beforeHtml : QString();
        const auto body = [&](std::size_t end) {
            QString rows;
            for (std::size_t r = next; r < end; ++r)
                rows += table.rows[r];
            return before + table.tableHtml(rows);
        };
        // Every page gets at least one row, even one that overflows alone, so the loop always
        // moves on. More rows are added while the next one still fits. With no rows at all, a
        // single page holds the before text and an empty table.
        std::size_t end = std::min(next + 1, count);
        while (end < count && fits(body(end + 1)))
            ++end;
        bodies.push_back(body(end));
        next = end;
    } while (next < count);
    // The after text joins the last page when both fit together; otherwise it takes a page of its
    // own.
    if (fits(bodies.back() + table.afterHtml))
        bodies.back() += table.afterHtml;
    else
        bodies.push_back(table.afterHtml);
    return bodies;
}

} // namespace

void PaintTablePages(QPagedPaintDevice& device, const PagedTable& table, qreal points,
    const QString& footHtml, const QString& failure)
{
    // Landscape is set before the painter begins on the device.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        throw ParcovalError(failure);
    const qreal width = device.width();
    const qreal height = device.height();
    QTextDocument footnote;
    prepare(footnote, device, width, 8.5);
    // The foot is measured with both placeholders filled by a two-digit number, so the body's room
    // is fixed before the page count is known.
    footnote.setHtml(footHtml.arg(99).arg(99));
    const qreal room = height - footnote.size().height() * 1.2;

    QTextDocument body;
    prepare(body, device, width, points);
    // fits lays each candidate body out in the same document and compares its height with the
    // room, so pages are split by the same layout they are drawn with.
    const std::vector<QString> pages = tablePageBodies(table, [&](const QString& html) {
        body.setHtml(html);
        return body.size().height() <= room;
    });
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            throw ParcovalError(failure);
        body.setHtml(pages[page]);
        body.drawContents(&painter, QRectF(0, 0, width, room));
        // Each page's foot gets its real number and the page count.
        footnote.setHtml(footHtml.arg(page + 1).arg(pages.size()));
        paintFoot(painter, footnote, width, height);
    }
}

void PaintOnePage(QPagedPaintDevice& device, const QString& bodyHtml, const QString& footHtml,
    const QString& failure)
{
    PaintPages(device, { SheetPage { bodyHtml, footHtml, {}, 0 } }, failure);
}

void WritePdfFile(const QString& fileName, const QString& title, const PagePainter& paint,
    const SaveMessages& messages)
{
    // Made in memory, then saved whole: QPdfWriter alone would not say that a write failed.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner block, so it is gone before the buffer's bytes are read.
        // A paint failure throws out of here before any file is touched.
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(kMargins, QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("parcoval"));
        paint(writer);
    }
    WriteChosenFile(fileName, pdf.data(), messages);
}

void WriteChosenFile(const QString& fileName, const QByteArray& bytes, const SaveMessages& messages)
{
    try {
        const QByteArray target = PathBytes(fileName);
        WriteWholeFile(target, bytes, ReplaceableMode(target));
    } catch (const FolderFlushError& error) {
        throw UnconfirmedChangeError(messages.made.arg(fileName), error);
    } catch (const AccessError& error) {
        throw ParcovalError(
            QStringLiteral("%1 : %2.").arg(messages.failed.arg(fileName), error.message()));
    }
}

void PrintPages(
    QWidget* window, const QString& caption, const QString& documentName, const PagePainter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    printer.setDocName(documentName);
    // When the printer dialog is cancelled it returns false, and nothing is painted.
    if (presenter().ChoosePrinter(window, caption, printer))
        paint(printer);
}

// The document name is the suggested file's name without its folder and last suffix.
void PageOutput::print(QWidget* window, const QString& suggested) const
{
    // The print dialog makes the name of a print to a file from the document's name.
    PrintPages(window, printCaption, QFileInfo(suggested).completeBaseName(), paint);
}

void PageOutput::savePdf(QWidget* window, const QString& suggested) const
{
    // Nothing is written when the file dialog is given up.
    if (const std::optional<QString> file
        = ChooseSavedFile(window, pdfCaption, suggested, PdfFileType()))
        writePdf(*file);
}

const SavedFileType& PdfFileType()
{
    // A function-local static, built once on first use.
    static const SavedFileType pdf { QStringLiteral("Documents PDF (*.pdf)"),
        QStringLiteral("pdf") };
    return pdf;
}

std::optional<QString> ChooseSavedFile(
    QWidget* window, const QString& caption, const QString& suggested, const SavedFileType& type)
{
    const std::optional<QString> file
        = presenter().ChooseSheetFile(window, caption, suggested, type);
    if (!file)
        return std::nullopt;
    // Only a name without a suffix gets one: "fiche" becomes "fiche.pdf", while "fiche.txt" is
    // kept as typed.
    return QFileInfo(*file).suffix().isEmpty() ? *file + u'.' + type.suffix : *file;
}

QString DefaultPdfFileName(
    const QString& prefix, const QString& name, const QString& isoDay, const QString& suffix)
{
    QString usable = name;
    // Slashes, backslashes, the characters : * ? " < > | and control characters each become a
    // space. simplified then collapses runs and trims the ends, so "A/B" gives "A B".
    static const QRegularExpression unusable(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    usable.replace(unusable, QStringLiteral(" "));
    usable = usable.simplified();
    // When nothing usable is left of the name, it drops out, leaving "prefix day.suffix".
    return usable.isEmpty() ? QStringLiteral("%1 %2.%3").arg(prefix, isoDay, suffix)
                            : QStringLiteral("%1 %2 %3.%4").arg(prefix, usable, isoDay, suffix);
}

QString DefaultPdfFolder(const QString& current, const QString& home)
{
    // A slash is appended on both sides, so a sibling such as /h/a2 does not count as inside /h/a,
    // while the home folder itself still matches.
    const QString inside = QDir::cleanPath(home) + u'/';
    return (QDir::cleanPath(current) + u'/').startsWith(inside) ? QDir::cleanPath(current)
                                                                : QDir::cleanPath(home);
}

QString SuggestedPdfFile(
    const QString& prefix, const QString& name, QDate today, const QString& suffix)
{
    // The current and home folders are read at each call, so the suggestion follows the folder of
    // that moment.
    return QDir(DefaultPdfFolder(QDir::currentPath(), QDir::homePath()))
        .absoluteFilePath(DefaultPdfFileName(prefix, name, today.toString(Qt::ISODate), suffix));
}
