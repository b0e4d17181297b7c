#include "ScriptedAnswers.h"
#include "Unit1.h"
#include "app/OuterPlacement.h"
#include "app/Startup.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The main window's controls, as the form builds them, with where each one is.
QMap<QString, QRect> controlPlaces(const QWidget& form)
{
    QMap<QString, QRect> places;
    for (const QWidget* control : form.findChildren<QWidget*>())
        if (!control->isWindow() && !control->objectName().isEmpty()
            && !control->objectName().startsWith(u"qt_"))
            places.insert(control->objectName(), control->geometry());
    return places;
}

// The controls the Tab key visits, in its order, from the window.
QStringList tabChain(QWidget& form, const QMap<QString, QRect>& controls)
{
    QStringList chain;
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if (controls.contains(w->objectName()) && (w->focusPolicy() & Qt::TabFocus))
            chain << w->objectName();
    return chain;
}

QWidget* control(QWidget& form, const char* name)
{
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
    // No box is expected.
    ScriptedAnswers m_noBoxExpected;
    QTemporaryDir m_directory;

private slots:
    void initTestCase()
    {
        // No data file: the window keeps the texts it starts with.
        QVERIFY(QDir::setCurrent(m_directory.path()));
        prepareApplication(*qApp);
    }

    // Where the window goes for a frame and a screen: centred, its client the outer size less
    // the frame. On a screen too small, it is cut to the area, one pixel short, and grows the
    // other way by a scroll bar (14 pixels here) where there is room.
    void outerPlace_data()
    {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("frameTopLeft");
        QTest::addColumn<QSize>("client");
        QTest::newRow("sans cadre")
            << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(322, 242) << QSize(636, 540);
        QTest::newRow("cadre d'openbox") << QMargins(1, 20, 1, 5) << QRect(0, 0, 1280, 1024)
                                         << QPoint(322, 242) << QSize(634, 515);
        QTest::newRow("tableau de bord en haut") << QMargins(1, 20, 1, 5) << QRect(0, 30, 1280, 994)
                                                 << QPoint(322, 257) << QSize(634, 515);
        QTest::newRow("écran juste assez haut")
            << QMargins(1, 10, 1, 3) << QRect(0, 0, 960, 540) << QPoint(162, 0) << QSize(634, 527);
        QTest::newRow("écran trop bas : réduite, plus large d'une barre")
            << QMargins(1, 13, 1, 3) << QRect(0, 0, 910, 512) << QPoint(130, 0) << QSize(648, 495);
        QTest::newRow("écran trop bas, tableau de bord en haut") << QMargins(1, 13, 1,
            3) << QRect(0, 40, 910, 472) << QPoint(130, 40) << QSize(648, 455);
        QTest::newRow("écran trop bas, sans place pour la barre")
            << QMargins(1, 13, 1, 3) << QRect(0, 0, 640, 500) << QPoint(0, 0) << QSize(637, 483);
        QTest::newRow("écran trop étroit : réduite, plus haute d'une barre")
            << QMargins(1, 20, 1, 5) << QRect(0, 0, 600, 1000) << QPoint(0, 223) << QSize(597, 529);
        QTest::newRow("écran trop petit, tableau de bord à gauche")
            << QMargins(1, 13, 1, 3) << QRect(48, 0, 500, 400) << QPoint(48, 0) << QSize(497, 383);
    }
    void outerPlace()
    {
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, frameTopLeft);
        QFETCH(QSize, client);
        const OuterPlace place = PlaceOuter(QSize(636, 540), frame, available, 14);
        QCOMPARE(place.frameTopLeft, frameTopLeft);
        QCOMPARE(place.client, client);
        // Whatever the screen, the whole window is on it.
        const QRect outer(place.frameTopLeft,
            place.client + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
        QVERIFY(available.contains(outer));
    }

    // Without a window manager there is no frame to wait for: the window is placed as it shows,
    // and once moved, stays where it was put.
    void placedOnceThenLeftAlone()
    {
        QWidget window;
        new OuterPlacement(&window, QSize(400, 300));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect centred(QPoint(), QSize(400, 300));
        centred.moveCenter(window.screen()->availableGeometry().center());
        QCOMPARE(window.frameGeometry(), centred);
        const QPoint moved = centred.topLeft() - QPoint(30, 20);
        window.move(moved);
        // Long enough for anything that would still put the window back to do so.
        QTest::qWait(300);
        QCOMPARE(window.pos(), moved);
        QCOMPARE(window.frameGeometry().size(), QSize(400, 300));
    }

    // Cut smaller than its layout, the window lets its content scroll, with a scroll bar only
    // across what is cut; its controls keep their places, the focus and the Tab order. As large
    // as its layout or larger, it is left as it was built.
    void cutWindowScrolls_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("à la taille de sa disposition") << QSize(628, 513) << false << false;
        QTest::newRow("plus grande") << QSize(900, 700) << false << false;
        QTest::newRow("trop basse") << QSize(700, 400) << true << false;
        QTest::newRow("trop étroite") << QSize(500, 600) << false << true;
        QTest::newRow("trop petite") << QSize(500, 400) << true << true;
    }
    void cutWindowScrolls()
    {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The first showing's work, which writes some captions, is done.
        QCoreApplication::processEvents();
        const QMap<QString, QRect> places = controlPlaces(form);
        const QStringList tabOrder = tabChain(form, places);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);

        form.resize(size);
        QCoreApplication::processEvents();

        auto* area = form.findChild<QScrollArea*>();
        QCOMPARE(area != nullptr, vertical || horizontal);
        if (area) {
            QCOMPARE(area->geometry(), form.rect());
            QCOMPARE(area->verticalScrollBar()->isVisible(), vertical);
            QCOMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
        }
        const QMap<QString, QRect> after = controlPlaces(form);
        QCOMPARE(after.keys(), places.keys());
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            QWidget* moved = control(form, qPrintable(place.key()));
            QVERIFY2(moved->geometry() == place.value() && moved->isVisible(),
                qPrintable(QStringLiteral("%1 en %2,%3 %4x%5")
                               .arg(place.key())
                               .arg(moved->x())
                               .arg(moved->y())
                               .arg(moved->width())
                               .arg(moved->height())));
        }
        QCOMPARE(tabChain(form, places), tabOrder);
        QCOMPARE(QApplication::focusWidget(), focused);
        // The window keeps its own colours behind its controls.
        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.pixelColor(form.width() - 30, 3), QColor(204, 255, 204));
    }

    // In a cut window, the control that takes the focus comes into view, whichever way it
    // came: by the keyboard or by the program (a refused date puts the focus back).
    void focusComesIntoView_data()
    {
        QTest::addColumn<QString>("from"); // where the focus is first
        QTest::addColumn<bool>("fromTheEnd"); // the content scrolled to its end first
        QTest::addColumn<bool>("byTab"); // then Tab is pressed, or else the program moves it
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab jusqu'au N° Dos., en bas à droite")
            << "Edit13" << false << true << "Edit14";
        QTest::newRow("Tab jusqu'à la lettre, à droite")
            << "RadioButton1" << false << true << "Edit15";
        QTest::newRow("par le programme, en bas à gauche")
            << "Edit9" << false << false << "Button2";
        QTest::newRow("par le programme, retour en haut") << "Edit14" << true << false << "Edit9";
    }
    void focusComesIntoView()
    {
        QFETCH(QString, from);
        QFETCH(bool, fromTheEnd);
        QFETCH(bool, byTab);
        QFETCH(QString, to);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.resize(300, 200);
        QCoreApplication::processEvents();
        auto* area = form.findChild<QScrollArea*>();
        QVERIFY(area);
        QWidget* start = control(form, qPrintable(from));
        QWidget* target = control(form, qPrintable(to));
        start->setFocus(Qt::OtherFocusReason);
        if (fromTheEnd) {
            for (QScrollBar* bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
                bar->setValue(bar->maximum());
        }
        if (byTab)
            QTest::keyClick(start, Qt::Key_Tab);
        else
            target->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        const QRect shown(target->mapTo(area->viewport(), QPoint()), target->size());
        QVERIFY2(area->viewport()->rect().contains(shown),
            qPrintable(QStringLiteral("%1 en %2,%3").arg(to).arg(shown.x()).arg(shown.y())));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
