/*
 * Checks the main window TForm1 as the program shows it: its size, colours and icon, and the
 * geometry, text, font and colour of each named control. It also covers edit limits, tab order,
 * the context menu and its shortcuts, accessible names, the close question, and legibility on a
 * dark desktop. initTestCase moves into an empty temporary folder and prepares the application
 * once. init then builds and shows a fresh window before every test, and cleanup destroys it.
 * Tests that need their own state build a local TForm1, and ScriptedAnswers objects stand in for
 * the message boxes, recording what each box was asked to show.
 */
#include "FakeOpener.h"
#include "ScriptedAnswers.h"
#include "Unit1.h"
#include "app/Startup.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Sets the look a control row expects: B rows get an 11-pixel font and the others 13, while V rows
// get blue text and the others black.
enum FontKey { L, V, B };

QWidget* control(const QWidget& form, const QString& name)
{
    // Searches every descendant by object name and returns null when none matches, which callers
    // check with QVERIFY.
    return form.findChild<QWidget*>(name);
}

QString textOf(QWidget* widget)
{
    // The order matters. MaskDateEdit is tried before QLineEdit, so a date field reports its
    // dateText rather than its raw text. Widgets of any other kind give an empty string.
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* date = qobject_cast<MaskDateEdit*>(widget))
        return date->dateText();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return QString();
}

// A desktop theme of light text on dark grey.
QPalette darkPalette()
{
    // Applied to the whole application in textsReadOnADarkDesktop, where the window's texts must
    // stay readable in spite of it.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The relative luminance of a colour, and the contrast of two, as WCAG 2 defines them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        // Converts an 8-bit channel to linear light. 255 gives 1.0 and 0 gives 0, and channels up
        // to about 10 out of 255 are scaled linearly.
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
        + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // For example, white on black gives (1 + 0.05) / (0 + 0.05) = 21, the highest possible ratio;
    // two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's contrast as the control paints it: the pixels that change when its text goes
// are the text's; the strongest of them against what is under it there is the text's colour.
double textContrast(
    QWidget* widget, const std::function<void(const QString&)>& setText, const QString& text)
{
    setText(text);
    // Both grabs are converted to RGB32, so pixels compare as plain colours.
    const QImage with = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    setText(QString());
    const QImage without = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The text is restored after the empty grab, so the widget ends as it started.
    setText(text);
    double strongest = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest = std::max(strongest, contrast(with.pixel(x, y), without.pixel(x, y)));
        }
    }
    return strongest;
}

} // namespace

Q_DECLARE_METATYPE(FontKey)

class TestMainWindow : public QObject {
    Q_OBJECT
    // No box is expected but where a test says so.
    ScriptedAnswers m_noBoxExpected;
    // Rebuilt by init before each test and destroyed by cleanup.
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<const TForm1> m_designed; // never shown
    // An empty folder that initTestCase makes the current one. QTemporaryDir deletes it when the
    // test object is destroyed.
    QTemporaryDir m_directory;

private slots:
    void initTestCase()
    {
        // No data file: the window keeps the texts it starts with.
        QVERIFY(QDir::setCurrent(m_directory.path()));
        // Runs once, after the folder change and before any window is built.
        prepareApplication(*qApp);
    }
    // Each test has a window of its own, as the program starts it: what one test does to it
    // is not what the next one finds. The tests look at it as it starts, filled as it is first
    // shown.
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        // Tests that send keys need the window active, so that events reach its focused control.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    void window()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Données de parcoval"));
        // frameGeometry includes the title bar and borders, so 636 by 540 is the outer size.
        QCOMPARE(m_form->frameGeometry().size(), QSize(636, 540));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(204, 255, 204));
        QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    }

    // The picture of the title bar and the task bar: each size read from its file, with its
    // transparent corners and its opaque middle.
    void windowIcon()
    {
        const QIcon icon = QApplication::windowIcon();
        const QList<QSize> sizes { { 32, 32 }, { 64, 64 }, { 128, 128 } };
        // Exactly these three sizes, in this order. At each size the corner pixel must be fully
        // transparent and the centre pixel fully opaque.
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize& size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FontKey>("font");
        const auto row = [](const char* name, const char* kind, QRect geometry, const QString& text,
                             FontKey font) {
            // The control's name also serves as the row's tag.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << geometry << text << font;
        };
        row("Label16", "QLabel", { 43, 21, 64, 16 }, "NUMEN :", L);
        row("Edit9", "QLineEdit", { 118, 17, 149, 24 }, "", V);
        row("Label1", "QLabel", { 109, 66, 18, 16 }, "Le", L);
        row("MaskEdit1", "MaskDateEdit", { 137, 62, 66, 24 }, "01/01/01", V);
        row("RadioGroup1", "RadioGroup", { 47, 95, 212, 238 }, " Vous avez été promu(e) au ", L);
        row("Label17", "QLabel", { 24, 349, 160, 16 }, "Ancienneté à partir du :", L);
        row("MaskEdit4", "MaskDateEdit", { 211, 345, 66, 24 }, "01/01/01", V);
        row("Label10", "QLabel", { 24, 377, 161, 16 }, "Dernière inspection le :", L);
        row("MaskEdit2", "MaskDateEdit", { 211, 373, 66, 24 }, "  /  /  ", V);
        row("Label11", "QLabel", { 24, 406, 102, 16 }, "Note obtenue :", L);
        row("Edit4", "QLineEdit", { 211, 402, 66, 24 }, "", V);
        row("Label12", "QLabel", { 24, 434, 176, 16 }, "Appréciation adverbiale :", L);
        row("Edit5", "QLineEdit", { 211, 430, 81, 24 }, "", V);
        row("Button2", "QPushButton", { 24, 471, 268, 25 }, "&Enregistrer vos données", B);
        row("Label9", "QLabel", { 312, 9, 120, 16 }, "Choisir l'identité :", L);
        row("ComboBox1", "NameComboBox", { 434, 5, 145, 24 }, "", V);
        row("Button3", "QPushButton", { 435, 39, 145, 25 }, "&Supprimer", B);
        row("RadioButton1", "QRadioButton", { 312, 74, 149, 17 }, "Professeur des écoles", B);
        row("RadioButton2", "QRadioButton", { 498, 74, 113, 17 }, "Instituteur(trice)", B);
        row("Label2", "QLabel", { 330, 109, 266, 16 }, "Vous êtes promouvable au 2e échelon", L);
        row("Label6", "QLabel", { 325, 137, 14, 16 }, "le", L);
        row("Edit1", "QLineEdit", { 359, 133, 80, 24 }, "", V);
        row("Label3", "QLabel", { 454, 137, 110, 16 }, "au grand choix ;", L);
        row("Label7", "QLabel", { 325, 171, 14, 16 }, "le", L);
        row("Edit2", "QLineEdit", { 359, 167, 80, 24 }, "", V);
        row("Label4", "QLabel", { 455, 171, 66, 16 }, "au choix ;", L);
        row("Label8", "QLabel", { 325, 205, 14, 16 }, "le", L);
        row("Edit3", "QLineEdit", { 359, 201, 80, 24 }, "", V);
        row("Label5", "QLabel", { 454, 205, 102, 16 }, "à l'ancienneté.", L);
        row("Label21", "QLabel", { 324, 245, 99, 16 }, "Ancienneté au", L);
        row("MaskEdit3", "CalendarDateEdit", { 430, 241, 121, 21 }, "  /  /  ", V);
        row("Edit6", "QLineEdit", { 324, 275, 24, 24 }, "", V);
        row("Label13", "QLabel", { 353, 279, 10, 16 }, "a", L);
        row("Edit7", "QLineEdit", { 377, 275, 24, 24 }, "", V);
        row("Label14", "QLabel", { 406, 279, 13, 16 }, "m", L);
        row("Edit8", "QLineEdit", { 430, 275, 24, 24 }, "", V);
        row("Label15", "QLabel", { 462, 279, 5, 16 }, "j", L);
        row("Label18", "QLabel", { 478, 279, 26, 16 }, "soit", L);
        row("Label19", "QLabel", { 514, 279, 9, 16 }, "0", V);
        row("Label20", "QLabel", { 568, 279, 26, 16 }, "ans", L);
        row("Button1", "QPushButton", { 324, 312, 278, 23 }, "&Calculer", B);
        row("Label22", "QLabel", { 435, 368, 105, 16 }, "AFFECTATION", L);
        row("Label24", "QLabel", { 355, 391, 62, 16 }, "Gestion :", L);
        row("Edit10", "QLineEdit", { 418, 389, 70, 24 }, "", V);
        row("Edit11", "QLineEdit", { 499, 389, 70, 24 }, "", V);
        row("Label23", "QLabel", { 355, 421, 49, 16 }, "Poste :", L);
        row("Edit12", "QLineEdit", { 418, 418, 70, 24 }, "", V);
        row("Edit15", "QLineEdit", { 499, 418, 23, 24 }, "", V);
        row("Label28", "QLabel", { 524, 415, 82, 26 }, "lettre\n(n°RNE école)", B);
        row("Label25", "QLabel", { 427, 451, 120, 16 }, "IDENTIFICATION", L);
        row("Label27", "QLabel", { 355, 475, 37, 16 }, "Min. :", L);
        row("Edit13", "QLineEdit", { 401, 471, 39, 24 }, "", V);
        row("Label26", "QLabel", { 471, 475, 61, 16 }, "N° Dos. :", L);
        row("Edit14", "QLineEdit", { 540, 471, 39, 24 }, "", V);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(FontKey, font);
        // As designed: the first showing fills the fields and sizes the labels to their texts.
        // One window never shown serves every row.
        if (!m_designed)
            m_designed = std::make_unique<TForm1>();
        QWidget* widget = control(*m_designed, name);
        QVERIFY(widget);
        // inherits accepts subclasses too. On failure, the actual class name is printed.
        QVERIFY2(widget->inherits(qPrintable(kind)), widget->metaObject()->className());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(textOf(widget), text);
        QCOMPARE(widget->font().family(), QStringLiteral("Liberation Sans"));
        QVERIFY(widget->font().bold());
        QCOMPARE(widget->font().pixelSize(), font == B ? 11 : 13);
        // Line edits and combo boxes paint their text with the Text role and other controls with
        // WindowText, so each is checked in the role it paints with.
        const QPalette::ColorRole role
            = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
            ? QPalette::Text
            : QPalette::WindowText;
        // The window's own colours, whatever the desktop's.
        QCOMPARE(widget->palette().color(role), font == V ? QColor(0, 0, 255) : QColor(0, 0, 0));
    }

    // Labels and buttons show their whole text within their size.
    void textsFit()
    {
        for (QLabel* label : m_form->findChildren<QLabel*>()) {
            // Only direct children of the window are checked; labels nested inside other widgets
            // are skipped.
            if (label->parent() != m_form.get())
                continue;
            const QSize needed
                = label->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, label->text()).size();
            // The width must fit fully, while one pixel of height slack is allowed.
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 1,
                qPrintable(label->objectName()));
        }
    }

    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Bevel1") << "Bevel1" << QRect(12, 7, 293, 500);
        QTest::newRow("Bevel2") << "Bevel2" << QRect(311, 100, 305, 252);
        QTest::newRow("Bevel3") << "Bevel3" << QRect(304, 359, 312, 148);
        QTest::newRow("Panel1") << "Panel1" << QRect(299, 360, 15, 146);
    }
    void frames()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* frame = m_form->findChild<QFrame*>(name);
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), geometry);
        // Frames are decoration and must never take the focus.
        QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    }

    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("readOnly");
        // 32767 is QLineEdit's default maximum length, so those fields have no limit of their own.
        // Edit4 holds 6 characters, Edit15 holds 1, and MaskEdit1 holds 8, the length of 01/01/01.
        QTest::newRow("Edit1") << "Edit1" << 32767 << true;
        QTest::newRow("Edit2") << "Edit2" << 32767 << true;
        QTest::newRow("Edit3") << "Edit3" << 32767 << true;
        QTest::newRow("Edit4") << "Edit4" << 6 << false;
        QTest::newRow("Edit5") << "Edit5" << 32767 << false;
        QTest::newRow("Edit6: pas de coupe des résultats") << "Edit6" << 32767 << true;
        QTest::newRow("Edit7: pas de coupe des résultats") << "Edit7" << 32767 << true;
        QTest::newRow("Edit8: pas de coupe des résultats") << "Edit8" << 32767 << true;
        QTest::newRow("Edit9") << "Edit9" << 32767 << false;
        QTest::newRow("Edit15") << "Edit15" << 1 << false;
        QTest::newRow("MaskEdit1") << "MaskEdit1" << 8 << false;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(int, maxLength);
        QFETCH(bool, readOnly);
        auto* edit = m_form->findChild<QLineEdit*>(name);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->isReadOnly(), readOnly);
    }

    void typingLimits()
    {
        auto* edit4 = m_form->findChild<QLineEdit*>(QStringLiteral("Edit4"));
        edit4->clear();
        // The seventh digit is dropped at the 6-character limit.
        QTest::keyClicks(edit4, QStringLiteral("1234567"));
        QCOMPARE(edit4->text(), QStringLiteral("123456"));
        edit4->clear();
        auto* edit15 = m_form->findChild<QLineEdit*>(QStringLiteral("Edit15"));
        QTest::keyClicks(edit15, QStringLiteral("ab"));
        QCOMPARE(edit15->text(), QStringLiteral("a"));
        edit15->clear();
        auto* edit9 = m_form->findChild<QLineEdit*>(QStringLiteral("Edit9"));
        QTest::keyClicks(edit9, QStringLiteral("ab1"));
        // é is sent as a key event with explicit text. Edit9 turns letters into upper case, so
        // typing ab1é gives AB1É.
        QTest::sendKeyEvent(
            QTest::Click, edit9, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QCOMPARE(edit9->text(), QStringLiteral("AB1É"));
        edit9->clear();
        auto* edit1 = m_form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        // Edit1 is read-only, so typing leaves it empty.
        QTest::keyClicks(edit1, QStringLiteral("12"));
        QCOMPARE(edit1->text(), QString());
    }

    void buttonsHaveTheHandCursor()
    {
        // Each of the three push buttons must show the pointing hand.
        for (const char* name : { "Button1", "Button2", "Button3" })
            QCOMPARE(control(*m_form, QString::fromLatin1(name))->cursor().shape(),
                Qt::PointingHandCursor);
    }

    void radioGroup()
    {
        auto* group = m_form->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"));
        // There are ten steps, and the first is selected both through itemIndex() and through the
        // itemIndex property. The first corps radio button starts checked and the second does not.
        QCOMPARE(group->items().size(), 10);
        QCOMPARE(group->items().first(), QStringLiteral("1er échelon"));
        QCOMPARE(group->items().last(), QStringLiteral("10e échelon"));
        QCOMPARE(group->itemIndex(), 0);
        QVERIFY(group->button(0)->isChecked());
        QCOMPARE(group->property("itemIndex").toInt(), 0);
        QVERIFY(m_form->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
        QVERIFY(!m_form->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
    }

    void nameListStartsEmptyAndEditable()
    {
        auto* combo = m_form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->count(), 0);
        // The list has no completer, so typing a name offers no automatic completion.
        QCOMPARE(combo->completer(), nullptr);
    }

    void popupMenu()
    {
        auto* menu = m_form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        const QList<std::tuple<const char*, const char*, QKeySequence>> items {
            { "Lisezmoi1", "Lisez-moi", QKeySequence(Qt::Key_F1) },
            { "Imprimerlafiche1", "Imprimer la fiche…", QKeySequence(QStringLiteral("Ctrl+P")) },
            { "EnregistrerlaficheenPDF1", "Enregistrer la fiche en PDF…",
                QKeySequence(QStringLiteral("Ctrl+Shift+P")) },
            { "Carriere1", "Carrière selon les règles actuelles…",
                QKeySequence(QStringLiteral("Ctrl+K")) },
            { "Tableaudescollegues1", "Tableau des collègues…",
                QKeySequence(QStringLiteral("Ctrl+T")) },
        };
        // The menu must have the same number of items, in the same order, as the list above.
        QCOMPARE(menu->actions().size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, shortcut] = items[i];
            QAction* item = menu->actions()[i];
            QCOMPARE(item->objectName(), QString::fromLatin1(name));
            QCOMPARE(item->text(), QString::fromUtf8(caption));
            QCOMPARE(item->shortcut(), shortcut);
            // The shortcuts work from the whole window, not only in the open menu.
            QVERIFY(m_form->actions().contains(item));
        }
        // With the custom policy, the window handles context-menu requests itself.
        QCOMPARE(m_form->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // The form's font stands in for the application's while the window is made: the windows it
    // does not hold (boxes, menus, the career window) keep the desktop's fonts, the application's
    // and those the desktop gives one kind of widget.
    void otherWindowsKeepTheDesktopFonts()
    {
        // The desktop's application font is captured, and a class font is set for QMessageBox
        // before the form is built. Afterwards, both must be as they were, while the form has its
        // 13-pixel font and its menu keeps the desktop's font.
        const QFont desktop = QApplication::font();
        const QFont boxes(QStringLiteral("Serif"), 11);
        QApplication::setFont(boxes, "QMessageBox");
        const auto form = std::make_unique<TForm1>();
        const QFont boxesAfter = QApplication::font("QMessageBox");
        // The override is removed right away, so a failing comparison below cannot leave it in
        // place for later tests.
        QApplication::setFont(desktop, "QMessageBox");
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(boxesAfter, boxes);
        QCOMPARE(form->findChild<QMenu*>(QStringLiteral("PopupMenu1"))->font(), desktop);
        QCOMPARE(form->font().pixelSize(), 13);
    }

    // F1 reaches the menu item from any control and hands the guide of the current folder to
    // the opener. When that fails, a notice says so instead of nothing, and where the guide is.
    void f1FromAControl()
    {
        SKIP_WITHOUT_OPENER();
        // An empty file is enough, since the guide only has to exist in the current folder.
        const QString guide = QDir::current().absoluteFilePath(QStringLiteral("Lisez-moi.pdf"));
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The opener is set up here so that opening fails, which is why the failure notice is
        // expected.
        const FakeOpener opener(QStringLiteral("exit 3"));
        auto* item = m_form->findChild<QAction*>(QStringLiteral("Lisezmoi1"));
        QSignalSpy triggered(item, &QAction::triggered);
        auto* edit = m_form->findChild<QLineEdit*>(QStringLiteral("Edit12"));
        edit->setFocus();
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        // The key is sent to an edit field, so the shortcut must work from a control and not only
        // from the window.
        QTest::keyClick(edit, Qt::Key_F1);
        QCOMPARE(triggered.count(), 1);
        // QTRY polls, because the opener call and the notice only happen once the event loop runs.
        QTRY_COMPARE(opener.given(), guide);
        QTRY_COMPARE(answers.seen,
            QStringList { QStringLiteral("Aucun programme n'a pu ouvrir le guide « %1 ». Installez "
                                         "un lecteur de fichiers PDF.")
                              .arg(guide) });
        // Removes the guide, so later tests find the folder empty again.
        QVERIFY(file.remove());
    }

    // A screen reader announces each field, result and button by its French caption.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        const QList<std::pair<const char*, const char*>> names {
            { "Edit9", "NUMEN" },
            { "MaskEdit1", "Date de promotion" },
            { "RadioGroup1", "Vous avez été promu(e) au" },
            { "MaskEdit4", "Ancienneté à partir du" },
            { "MaskEdit2", "Dernière inspection le" },
            { "Edit4", "Note obtenue" },
            { "Edit5", "Appréciation adverbiale" },
            { "Button2", "Enregistrer vos données" },
            { "ComboBox1", "Choisir l'identité" },
            { "Button3", "Supprimer" },
            { "RadioButton1", "Professeur des écoles" },
            { "RadioButton2", "Instituteur(trice)" },
            { "Edit1", "Promouvable au grand choix le" },
            { "Edit2", "Promouvable au choix le" },
            { "Edit3", "Promouvable à l'ancienneté le" },
            { "MaskEdit3", "Ancienneté au" },
            { "Edit6", "Ancienneté : années" },
            { "Edit7", "Ancienneté : mois" },
            { "Edit8", "Ancienneté : jours" },
            { "Button1", "Calculer" },
            { "Edit10", "Gestion : premier code" },
            { "Edit11", "Gestion : second code" },
            { "Edit12", "Poste" },
            { "Edit13", "Min." },
            { "Edit14", "N° Dos." },
            { "Edit15", "Lettre (n° RNE école)" },
        };
        for (const auto& [name, spoken] : names)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(spoken);
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QAccessibleInterface* accessible
            = QAccessible::queryAccessibleInterface(control(*m_form, name));
        QVERIFY(accessible);
        // The accessible name must match the French caption exactly, without the colon or & of the
        // visible text.
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    // The first two dates are announced with the rhythms of the corps chosen.
    void accessibleNamesFollowTheCorps()
    {
        // The calculation that the corps runs needs the reference date of the first activation.
        QTRY_VERIFY(m_form->findChild<CalendarDateEdit*>(QStringLiteral("MaskEdit3"))->date());
        auto* instituteur = m_form->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        auto* professeur = m_form->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        const auto spoken = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(
                control(*m_form, QString::fromLatin1(name)))
                ->text(QAccessible::Name);
        };
        // Choosing Instituteur shifts the first two captions by one rhythm: choix and mi-choix
        // instead of grand choix and choix.
        instituteur->click();
        QCOMPARE(spoken("Edit1"), QStringLiteral("Promouvable au choix le"));
        QCOMPARE(spoken("Edit2"), QStringLiteral("Promouvable au mi-choix le"));
        professeur->click();
        QCOMPARE(spoken("Edit1"), QStringLiteral("Promouvable au grand choix le"));
        QCOMPARE(spoken("Edit2"), QStringLiteral("Promouvable au choix le"));
        // The decimal years are read out as they show, and described.
        auto* decimalYears = m_form->findChild<QLabel*>(QStringLiteral("Label19"));
        // The decimal-years label is read out with the text it shows.
        QCOMPARE(spoken("Label19"), decimalYears->text());
        QCOMPARE(decimalYears->accessibleDescription(),
            QStringLiteral("Ancienneté en années décimales"));
    }

    void tabOrder()
    {
        // Button1 is last in the list, so the walk starts there and the first Tab wraps round to
        // Edit9. There is one Tab per expected name.
        const QStringList expected { "Edit9", "MaskEdit1", "MaskEdit4", "MaskEdit2", "Edit4",
            "Edit5", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit1", "RadioGroup1",
            "Edit2", "Edit3", "Button2", "ComboBox1", "Button3", "Edit6", "Edit7", "Edit8",
            "MaskEdit3", "RadioButton1", "Edit15", "Button1" };
        auto* button1 = control(*m_form, QStringLiteral("Button1"));
        button1->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // Each Tab goes to whatever has the focus now, since the previous Tab moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // A radio item of the group, and the combo box's edit part, stand for their control.
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentWidget();
            // A question mark marks a focus with no named ancestor.
            visited << (focus ? focus->objectName() : QStringLiteral("?"));
        }
        QCOMPARE(visited, expected);
    }

    // Tab from the first promotion date, and Shift+Tab from the second, land on the step held,
    // whatever item had the focus before.
    void tabLandsOnTheStepHeld_data()
    {
        QTest::addColumn<int>("clicked"); // an item the user clicked first, -1 for none
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("landing");
        // held -1 means no step is selected, and the focus then lands on the first step (index 0),
        // even after the user has clicked the sixth.
        QTest::newRow("3e échelon") << -1 << 2 << 2;
        QTest::newRow("10e échelon") << -1 << 9 << 9;
        QTest::newRow("1er échelon") << -1 << 0 << 0;
        QTest::newRow("aucun échelon : le premier") << -1 << -1 << 0;
        QTest::newRow("6e cliqué, puis 3e choisi par le programme") << 5 << 2 << 2;
        QTest::newRow("6e cliqué, puis aucun") << 5 << -1 << 0;
    }
    void tabLandsOnTheStepHeld()
    {
        QFETCH(int, clicked);
        QFETCH(int, held);
        QFETCH(int, landing);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* steps = form.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"));
        // A real mouse click on the step, before the program sets the step to hold.
        if (clicked >= 0)
            QTest::mouseClick(steps->button(clicked), Qt::LeftButton);
        steps->setItemIndex(held);
        // In the tab order, Edit1 comes just before RadioGroup1 and Edit2 just after it, so Tab
        // from Edit1 and Shift+Tab from Edit2 both enter the group.
        control(form, QStringLiteral("Edit1"))->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), steps->button(landing));
        control(form, QStringLiteral("Edit2"))->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), steps->button(landing));
    }

    // Shift+F10 opens the context menu as the Menu key does; in an edit field, the field's
    // own edit menu answers, as on other desktops.
    void shiftF10OpensTheContextMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("windowMenu");
        // From Button1 or a step, the window's menu opens. From Edit9, the line edit's own menu
        // opens, so a popup appears but it is not PopupMenu1.
        QTest::newRow("sur « Calculer »") << "Button1" << true;
        QTest::newRow("sur un échelon") << "RadioGroup1" << true;
        QTest::newRow("dans le NUMEN") << "Edit9" << false;
    }
    void shiftF10OpensTheContextMenu()
    {
        QFETCH(QString, focus);
        QFETCH(bool, windowMenu);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* target = control(form, focus);
        // For the group, the key goes to its first radio button, the widget the user would be on.
        if (auto* steps = qobject_cast<RadioGroup*>(target))
            target = steps->button(0);
        target->setFocus(Qt::TabFocusReason);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget() == menu, windowMenu);
        // The popup is closed before the local window is destroyed.
        QApplication::activePopupWidget()->close();
    }

    // On a dark desktop the window keeps its own light colours: every text of it reads at a
    // contrast of at least 4.5:1, measured on the pixels the control paints.
    void textsReadOnADarkDesktop()
    {
        // The desktop palette is saved here and restored only after the inner block has destroyed
        // the window.
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            TForm1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            int measured = 0;
            for (QWidget* widget : form.findChildren<QWidget*>()) {
                std::function<void(const QString&)> setText;
                QString text;
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    setText = [label](const QString& t) { label->setText(t); };
                    text = label->text();
                } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                    // The combo's editable text is set through setEditText, and its inner line
                    // edit is skipped below so it is not measured twice.
                    setText = [combo](const QString& t) { combo->setEditText(t); };
                    text = QStringLiteral("DUPONT JEAN");
                } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    if (qobject_cast<QComboBox*>(edit->parentWidget()))
                        continue;
                    setText = [edit](const QString& t) { edit->setText(t); };
                    // Sample texts fill the empty fields. Fields narrower than 40 pixels, such as
                    // the 24-pixel ancienneté fields, get the short -14; wider ones get a date.
                    text = edit->width() < 40 ? QStringLiteral("-14") : QStringLiteral("28/02/23");
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    setText = [button](const QString& t) { button->setText(t); };
                    text = button->text();
                }
                // Widgets of other kinds, widgets with no text, and hidden widgets are skipped.
                if (!setText || text.isEmpty() || !widget->isVisible())
                    continue;
                const double ratio = textContrast(widget, setText, text);
                ++measured;
                QVERIFY2(ratio >= 4.5,
                    qPrintable(QStringLiteral("%1 « %2 » : contraste %3:1")
                                   .arg(widget->objectName(), text)
                                   .arg(ratio, 0, 'f', 2)));
            }
            // At least 50 widgets must be measured, so the loop cannot pass by skipping almost
            // everything.
            QVERIFY(measured >= 50);
        }
        QApplication::setPalette(desktop);
    }

    void focusStartsOnButton1()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // No setFocus call is made, so Button1 must already have the focus when the window first
        // activates.
        QCOMPARE(QApplication::focusWidget(), control(form, QStringLiteral("Button1")));
    }

    // Only "&Oui" lets the window close; every other answer keeps it as it was.
    void closeQuestion_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("closes");
        // Escape and Enter answer "&Non" (the dialog's own test shows it).
        QTest::newRow("&Non") << "Non" << false;
        QTest::newRow("case de fermeture") << "close" << false;
        QTest::newRow("&Oui") << "Oui" << true;
    }
    void closeQuestion()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, closes);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit12"));
        // A changed field, which must survive when the close is refused.
        edit->setText(QStringLiteral("gardé"));
        // Each row scripts a single answer: Yes, No, or the close box.
        ScriptedAnswers answers({ gesture == "Oui" ? ClickButton(QStringLiteral("Yes"))
                : gesture == "Non"                 ? ClickButton(QStringLiteral("No"))
                                                   : CloseBox() });
        // close() returns whether the window actually closed. The question is asked once, with Yes
        // and No, and focuses No.
        QCOMPARE(form.close(), closes);
        QCOMPARE(answers.seen, QStringList { "Avez-vous enregistré vos données ?" });
        QCOMPARE(answers.boxes[0].focus, DialogResult::No);
        QCOMPARE(answers.boxes[0].buttons, DialogButton::Yes | DialogButton::No);
        QCOMPARE(form.isVisible(), !closes);
        QCOMPARE(edit->text(), QStringLiteral("gardé"));
    }

    void calendarButtonNeverTakesTheFocus()
    {
        auto* date = m_form->findChild<CalendarDateEdit*>(QStringLiteral("MaskEdit3"));
        QCOMPARE(date->calendarButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(date->calendarButton()->width(), 20);
        // The 20-pixel button sits flush with the right edge, so its x plus 20 equals the edit's
        // width.
        QCOMPARE(date->calendarButton()->x() + 20, date->width());
    }
};

// Creates the QApplication and runs every test slot of the class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
