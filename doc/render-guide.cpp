// Renders the user guide from its Markdown source to an A4 PDF: a title page from the first
// heading and the line under it, then the text with its headings, lists and tables, a running
// head and page numbers. Qt's own text layout does the work; nothing else is needed.
// Usage: render-guide GUIDE.md OUT.pdf VERSION DATE ICON.png FONTS
// FONTS is the folder of the Liberation fonts. fontconfig is given that folder alone, without
// the machine's configuration: neither the fonts the machine has beside them nor its
// preferences (which font a family or "monospace" means, how glyphs are hinted) can change
// the PDF.
// With SOURCE_DATE_EPOCH in the environment, the PDF's creation date is that moment, so that
// two renderings of the same sources give the same bytes (QT_HASH_SEED=0 keeps the order of
// the fonts in the file the same too).
#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <cstdio>

namespace {

const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kPaleGreen(0xcc, 0xff, 0xcc);
const QColor kBlue(0x00, 0x00, 0xb0);
const QString kFamily = QStringLiteral("Liberation Sans");
// For code and keys, which Markdown would give the platform's fixed font.
const QString kFixedFamily = QStringLiteral("Liberation Mono");
constexpr int kDotsPerInch = 300;

// Frame and block measures are in the device's dots.
constexpr qreal millimetres(qreal length) { return length * kDotsPerInch / 25.4; }

struct Source {
    QString title;
    QString subtitle;
    QString body;
};

// The first heading and the line under it make the title page; the rest is the text.
Source split(const QString& markdown)
{
    Source source;
    QStringList lines = markdown.split(u'\n');
    while (!lines.isEmpty() && !lines.front().startsWith(u"# "))
        lines.removeFirst();
    if (!lines.isEmpty())
        source.title = lines.takeFirst().mid(2).trimmed();
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && !lines.front().startsWith(u'#')) {
        source.subtitle = lines.takeFirst().trimmed();
        source.subtitle.remove(u'*');
    }
    source.body = lines.join(u'\n');
    return source;
}

QFont font(qreal points, bool bold = false)
{
    QFont result(kFamily);
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

// The text Markdown marks as code (keys, commands, file names) is set in the fixed font of the
// guide at the size of the text around it.
void styleCode(QTextDocument& document)
{
    QList<QTextFragment> code;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontFixedPitch())
                code.append(fragment.fragment());
        }
    }
    QTextCharFormat fixed;
    fixed.setFontFamilies({ kFixedFamily });
    fixed.setFontPointSize(document.defaultFont().pointSizeF());
    for (const QTextFragment& fragment : code) {
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(fixed);
    }
}

// Headings in the program's green, sized by level, with room above them.
void styleHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(millimetres(level == 2 ? 5 : 3));
        format.setBottomMargin(millimetres(1.5));
        cursor.setBlockFormat(format);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat characters;
        characters.setFont(font(level == 2 ? 16 : 12.5, true));
        characters.setForeground(level == 2 ? kGreen : kBlue);
        cursor.mergeCharFormat(characters);
    }
}

// Thin ruled tables, the heading row on the window's pale green.
void styleTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(millimetres(0.2));
            format.setBorderBrush(QColor(0x88, 0x88, 0x88));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellPadding(millimetres(0.7));
            format.setCellSpacing(0);
            format.setHeaderRowCount(1);
            format.setTopMargin(millimetres(1.5));
            format.setBottomMargin(millimetres(1));
            table->setFormat(format);
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextCharFormat heading = cell.format();
                heading.setBackground(kPaleGreen);
                heading.setFontWeight(QFont::Bold);
                cell.setFormat(heading);
            }
        }
        styleTables(child);
    }
}

// Qt lays a document out lazily, and a block's format changed while it is still at it may leave
// blocks further on with no lines at all: they would be measured at the wrong place and never
// drawn. The whole document is laid out again, to its end (counting its pages finishes it).
void layOutAgain(QTextDocument& document)
{
    document.markContentsDirty(0, document.characterCount());
    document.pageCount();
}

bool startsPage(const QTextBlock& block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// A few lines of text: the least a heading keeps under it on its page, and the least a page
// keeps above a block that a break moves off it.
qreal fewLines(const QTextDocument& document)
{
    return QFontMetricsF(document.defaultFont(), document.documentLayout()->paintDevice()).height()
        * 5;
}

// A block near the top of its page stays there: a break before it would leave its page blank.
bool farFromPageTop(const QTextBlock& block, const QTextDocument& document)
{
    const qreal page = document.pageSize().height();
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    return top - std::floor(top / page) * page > fewLines(document);
}

// Qt has no "keep with next": a heading that would end a page, with less than a few lines
// under it, must start the next page instead. A heading right under it (a section's first
// subsection) goes with it.
bool endsItsPage(const QTextBlock& heading, const QTextDocument& document)
{
    const qreal page = document.pageSize().height();
    QTextBlock last = heading;
    while (last.next().isValid() && last.next().blockFormat().headingLevel() > 0)
        last = last.next();
    const qreal top = document.documentLayout()->blockBoundingRect(heading).top();
    const qreal bottom = document.documentLayout()->blockBoundingRect(last).bottom();
    const qreal pageEnd = (std::floor(top / page) + 1) * page;
    return bottom + fewLines(document) > pageEnd && farFromPageTop(heading, document);
}

// A paragraph or list item cut by a page break would be drawn whole on both pages, its far part
// only hidden by the page's edge: a search or a screen reader would read it twice. It must
// start the next page instead. Table cells are left to Qt, which breaks tables between rows.
bool isCut(const QTextBlock& block, const QTextDocument& document)
{
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() < 2 || QTextCursor(block).currentTable())
        return false;
    const qreal page = document.pageSize().height();
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const qreal top = box.top() + layout->lineAt(0).y();
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    const qreal bottom = box.top() + last.y() + last.height();
    return std::floor(top / page) != std::floor((bottom - 1) / page) && box.height() < page;
}

// A table that a page's end would cut goes whole to the next page with the block that introduces
// it: Qt would carry its next rows over into the next page's top margin.
bool introducesCutTable(const QTextBlock& block, const QTextDocument& document)
{
    const QTextBlock next = block.next();
    if (!next.isValid() || QTextCursor(block).currentTable())
        return false;
    const QTextTable* table = QTextCursor(next).currentTable();
    if (!table)
        return false;
    const qreal page = document.pageSize().height();
    const QRectF box = document.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(table));
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    return std::floor(top / page) != std::floor((box.bottom() - 1) / page)
        && box.bottom() - top < page - fewLines(document);
}

// The first block that a page's end parts from the text it belongs with, or an invalid block.
QTextBlock firstMisplaced(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (startsPage(block))
            continue;
        if (introducesCutTable(block, document))
            return block;
        if (block.blockFormat().headingLevel() > 0 ? endsItsPage(block, document)
                                                   : isCut(block, document))
            return block;
    }
    return {};
}

// A block that starts the next page takes the headings right above it along, unless they
// already start their page: a heading does not end a page with its text on the next one.
QTextBlock withItsHeadings(const QTextBlock& block, const QTextDocument& document)
{
    QTextBlock first = block;
    while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0)
        first = first.previous();
    return first == block || startsPage(first) || !farFromPageTop(first, document) ? block : first;
}

// A page break before the block, which begins its page as the text of any page does, without
// the room above it. (A taller margin above it would not do: Qt carries a margin that does not
// fit over to the next page, and the page would begin with a wide blank.)
void breakBefore(const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setTopMargin(0);
    QTextCursor(block).setBlockFormat(format);
}

// Breaks pages before the blocks a page's end would part from their text, one at a time and in
// the order of the text: each break moves everything after it, so the next one is looked for
// on the layout redone, and the blocks before it stay where they are. Each block is moved at
// most once, so this ends.
void keepTextTogether(QTextDocument& document)
{
    layOutAgain(document);
    for (QTextBlock block = firstMisplaced(document); block.isValid();
         block = firstMisplaced(document)) {
        breakBefore(withItsHeadings(block, document));
        layOutAgain(document);
    }
}

// The number of blocks of the text that have no lines, and would not be drawn.
int blocksLeftOut(const QTextDocument& document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        count += block.layout()->lineCount() == 0;
    return count;
}

void drawTitlePage(QPainter& painter, const QRectF& page, const Source& source,
    const QString& version, const QString& date, const QImage& icon)
{
    painter.fillRect(
        QRectF(page.left(), page.top(), page.width(), page.height() * 0.42), kPaleGreen);
    const qreal unit = page.width() / 100;
    if (!icon.isNull())
        painter.drawImage(
            QRectF(page.center().x() - 12 * unit, page.height() * 0.12, 24 * unit, 24 * unit),
            icon);
    painter.setPen(kGreen);
    painter.setFont(font(30, true));
    QRectF titleBox(page.left(), page.height() * 0.46, page.width(), page.height() * 0.12);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, source.title);
    painter.setPen(Qt::black);
    painter.setFont(font(14));
    QRectF subtitleBox(page.left() + 8 * unit, page.height() * 0.60, page.width() - 16 * unit,
        page.height() * 0.1);
    painter.drawText(
        subtitleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, source.subtitle);
    painter.setFont(font(12));
    painter.drawText(QRectF(page.left(), page.height() * 0.80, page.width(), page.height() * 0.05),
        Qt::AlignHCenter, QStringLiteral("Version %1 — %2").arg(version, date));
}

void drawFooter(QPainter& painter, const QRectF& page, const QString& title, int number, int count)
{
    painter.save();
    painter.setFont(font(8.5));
    painter.setPen(QColor(0x55, 0x55, 0x55));
    const qreal line = painter.fontMetrics().height();
    const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
    painter.drawLine(
        footer.topLeft() - QPointF(0, line * 0.4), footer.topRight() - QPointF(0, line * 0.4));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Page %1 sur %2").arg(number).arg(count));
    painter.restore();
}

// Qt writes the moment of writing as the creation date ("/CreationDate (D:20261210143000Z)").
// It is replaced in place, at the same length so that the file's offsets still hold, by the
// moment SOURCE_DATE_EPOCH gives; nothing is done without it.
bool stampCreationDate(const QString& path)
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty())
        return true;
    bool number = false;
    const qint64 seconds = epoch.toLongLong(&number);
    if (!number)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = bytes.indexOf(key);
    const QByteArray stamp = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                 .toString(QStringLiteral("yyyyMMddhhmmss"))
                                 .toLatin1();
    if (at < 0 || stamp.size() != 14 || bytes.mid(at + key.size() + 14, 2) != "Z)")
        return false;
    bytes.replace(at + key.size(), stamp.size(), stamp);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// Points fontconfig, for this process, at a configuration that knows one folder of fonts.
bool onlyFontsOf(const QString& folder, const QTemporaryDir& configurationFolder)
{
    QFile configuration(configurationFolder.filePath(QStringLiteral("fonts.conf")));
    if (!configurationFolder.isValid() || !configuration.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                            "<fontconfig><dir>"
        + folder.toHtmlEscaped().toUtf8() + "</dir></fontconfig>\n";
    if (configuration.write(text) != text.size() || !configuration.flush())
        return false;
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration.fileName()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fputs("usage: render-guide GUIDE.md OUT.pdf VERSION DATE ICON.png FONTS\n", stderr);
        return 2;
    }
    const QTemporaryDir fontConfiguration;
    if (!onlyFontsOf(QString::fromLocal8Bit(argv[6]), fontConfiguration)) {
        std::fputs("render-guide: configuration des polices impossible à écrire\n", stderr);
        return 1;
    }
    QGuiApplication application(argc, argv);
    for (const QString& family : { kFamily, kFixedFamily }) {
        if (!QFontDatabase::hasFamily(family)) {
            std::fprintf(
                stderr, "render-guide: police %s absente de %s\n", qPrintable(family), argv[6]);
            return 1;
        }
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render-guide: %s illisible\n", argv[1]);
        return 1;
    }
    const Source source = split(QString::fromUtf8(input.readAll()));
    const QImage icon(QString::fromLocal8Bit(argv[5]));

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    writer.setTitle(source.title);
    writer.setCreator(QStringLiteral("parcoval"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "render-guide: %s impossible à écrire\n", argv[2]);
        return 1;
    }
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(font(10.5));
    document.setMarkdown(source.body);
    styleCode(document);
    styleHeadings(document);
    styleTables(document.rootFrame());
    // The text runs above a footer line.
    const qreal footerRoom = QFontMetricsF(font(8.5), &writer).height() * 2.2;
    document.setPageSize(QSizeF(page.width(), page.height() - footerRoom));
    keepTextTogether(document);
    if (const int missing = blocksLeftOut(document)) {
        std::fprintf(stderr, "render-guide: %d paragraphes sans mise en page\n", missing);
        return 1;
    }
    const int bodyPages = document.pageCount();
    const int pages = bodyPages + 1;

    drawTitlePage(painter, page, source, QString::fromLocal8Bit(argv[3]),
        QString::fromLocal8Bit(argv[4]), icon);
    drawFooter(painter, page, source.title, 1, pages);
    const qreal height = document.pageSize().height();
    for (int index = 0; index < bodyPages; ++index) {
        writer.newPage();
        painter.save();
        painter.translate(0, -index * height);
        document.drawContents(&painter, QRectF(0, index * height, page.width(), height));
        painter.restore();
        drawFooter(painter, page, source.title, index + 2, pages);
    }
    painter.end();
    if (!stampCreationDate(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "render-guide: date de création de %s non fixée\n", argv[2]);
        return 1;
    }
    return 0;
}
