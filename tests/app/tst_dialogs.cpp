/*
 * Exercises the program's message, name-query and error dialogs by showing each one, driving it as
 * a user would through a Gesture (a button click, a key, the close box or an Alt accelerator), and
 * checking the result code it closes with, along with its captions, button order, focus and
 * placement. Most tests build a MessageDialog or NameQueryDialog directly and hand it to answered,
 * which shows it, waits for it to activate and applies the gesture. Tests of the free functions
 * AskDialog, NoticeDialog, NameQuery, AskToSaveDialog and RunGuarded instead set up a
 * ScriptedAnswers object and read back its seen and boxes lists. init and cleanup swap the
 * application title around every test, so the Custom kind and the error report show a known
 * caption.
 */
#include "ScriptedAnswers.h"
#include "app/dialogs/ApplicationTitle.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/ErrorReport.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/NameQueryDialog.h"
#include "app/dialogs/ScreenPresenter.h"
#include "app/sheets/PagedOutput.h"
#include "conventions/Errors.h"

#include <QAccessible>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

using Gesture = std::function<void(QWidget*)>;

// The button is found by its object name, such as "Yes" or "OK", not by its caption. The lambda
// keeps the raw C string, so it must outlive the gesture, as the string literals passed here do.
Gesture click(const char* button)
{
    return [button](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
}

// A key typed at whatever has the focus in the dialog.
void pressKey(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // When nothing has the focus, the key goes to the dialog itself, so it can still reach the
    // dialog's own Enter and Escape handling.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
    QTest::keyClick(target, key, modifiers);
}

Gesture key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Key and modifiers are captured by value, so the gesture can be stored in a test data row and
    // run later.
    return [key, modifiers](QWidget* dialog) { pressKey(dialog, key, modifiers); };
}

Gesture closeBox()
{
    // Stands for the window's close box. The rows that use it expect 2, the same code Escape gives
    // where a Cancel button exists.
    return [](QWidget* dialog) { dialog->close(); };
}

// Ten buttons combined, used to check the fixed button order and the default and cancel rules.
const DialogButtons kEveryButton = DialogButton::Yes | DialogButton::No | DialogButton::OK
    | DialogButton::Cancel | DialogButton::Abort | DialogButton::Retry | DialogButton::Ignore
    | DialogButton::All | DialogButton::NoToAll | DialogButton::YesToAll;

// The button whose accelerator is Alt and that letter, as its caption underlines it, pressed.
// (Qt's shortcut map itself does not answer synthesized keys under the test platform.)
Gesture accelerator(Qt::Key letter)
{
    return [letter](QWidget* dialog) {
        // Only the first button whose shortcut matches is clicked. If none matches, the test fails
        // instead of silently doing nothing.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->shortcut() == QKeySequence(Qt::ALT | letter)) {
                button->click();
                return;
            }
        }
        QTest::qFail("aucun bouton n'a ce raccourci", __FILE__, __LINE__);
    };
}

// Shows the dialog as its presenter would, acts on it as the user would, and gives what closed
// it; -1 when it is still open.
int answered(QDialog& dialog, const Gesture& gesture)
{
    // The dialog must be active before the gesture runs, so that focus and key events land in it.
    // If activation times out, the test fails and -1 is returned.
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        QTest::qFail("le dialogue ne s'est pas activé", __FILE__, __LINE__);
        return -1;
    }
    gesture(&dialog);
    // result() is read only once the dialog has closed. For example, Escape on a dialog without a
    // cancel button leaves it open and yields -1, as defaultAndCancelButtons expects.
    return dialog.isVisible() ? -1 : dialog.result();
}

MessageRequest request(const QString& message, DialogKind kind, DialogButtons buttons)
{
    // The fourth member of the request is left at zero in every test here.
    return { message, kind, buttons, 0 };
}

} // namespace

// Lets a Gesture be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Gesture)

class TestDialogs : public QObject {
    Q_OBJECT
    QString m_title;

private slots:
    // The caption of the Custom kind and of the error report.
    void init()
    {
        // The current title is saved so that cleanup can restore it after every test.
        m_title = applicationTitle();
        SetApplicationTitle(QStringLiteral("Parcoval"));
    }
    void cleanup() { SetApplicationTitle(m_title); }

    void ask_data()
    {
        // Expected codes are 6 for Yes, 7 for No and 2 for the close box. Enter, Space and Escape
        // all give No, because the dialog opens with No focused. Backtab moves the focus back from
        // No to Yes before Space presses it.
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("result");
        QTest::newRow("&Oui") << click("Yes") << 6;
        QTest::newRow("&Non") << click("No") << 7;
        QTest::newRow("Entrée sur &Non") << key(Qt::Key_Return) << 7;
        QTest::newRow("Échap") << key(Qt::Key_Escape) << 7;
        QTest::newRow("Espace sur &Non") << key(Qt::Key_Space) << 7;
        QTest::newRow("Alt+O") << accelerator(Qt::Key_O) << 6;
        QTest::newRow("Alt+N") << accelerator(Qt::Key_N) << 7;
        QTest::newRow("case de fermeture") << closeBox() << 2;
        QTest::newRow("Tab puis Espace sur &Oui") << Gesture([](QWidget* dialog) {
            pressKey(dialog, Qt::Key_Backtab);
            pressKey(dialog, Qt::Key_Space);
        }) << 6;
    }
    void ask()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, result);
        // ForAsk is given No as the button to focus and -1 for both coordinates, unlike
        // askPlacesItsEdges, which passes a real position.
        const auto dialog = MessageDialog::ForAsk(nullptr,
            request(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette identité ?"),
                DialogKind::Warning, DialogButton::Yes | DialogButton::No),
            DialogResult::No, -1, -1);
        QString focused;
        // The focus is read inside the gesture, after activation, because it is only settled once
        // the dialog is shown. Every row must find No focused.
        QCOMPARE(answered(*dialog,
                     [&](QWidget* shown) {
                         focused = QApplication::focusWidget()->objectName();
                         gesture(shown);
                     }),
            result);
        QCOMPARE(focused, QStringLiteral("No"));
    }

    // AskDialog, NoticeDialog and NameQuery ask the presenter, with their own arguments.
    void dialogsGoThroughThePresenter()
    {
        // The three scripted answers are used in call order: Yes for the question, OK for the
        // notice, and a typed name for the query.
        ScriptedAnswers answers({ ClickButton(QStringLiteral("Yes")),
            ClickButton(QStringLiteral("OK")), EnterName(QStringLiteral("Durand")) });
        QCOMPARE(AskDialog(nullptr, QStringLiteral("Question"), DialogKind::Warning,
                     DialogButton::Yes | DialogButton::No, DialogResult::No, 0),
            DialogResult::Yes);
        QCOMPARE(NoticeDialog(
                     nullptr, QStringLiteral("Avis"), DialogKind::Information, DialogButton::OK, 0),
            DialogResult::OK);
        QString name = QStringLiteral("Martin");
        QVERIFY(NameQuery(nullptr, QStringLiteral("Titre"), QStringLiteral("Nom :"), name));
        QCOMPARE(name, QStringLiteral("Durand"));
        // seen records each box's text in call order. For the name query it records the title, not
        // the prompt.
        QCOMPARE(answers.seen, (QStringList { "Question", "Avis", "Titre" }));
        // boxes keeps what each call was given: the focus passed to AskDialog and the starting
        // text of the name query.
        QCOMPARE(answers.boxes[0].focus, DialogResult::No);
        QCOMPARE(answers.boxes[2].text, QStringLiteral("Martin"));
    }

    void askLooks()
    {
        MessageDialog dialog(nullptr,
            request(QStringLiteral("Avez-vous enregistré vos données ?"), DialogKind::Warning,
                DialogButton::No | DialogButton::Yes));
        QString captions;
        QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        // Buttons are sorted by x so the captions read as they appear on screen. Yes comes before
        // No even though the request lists No first, and both carry an & accelerator.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (QPushButton* button : buttons)
            captions += button->text() + u'|';
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Avertissement"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Message"))->text(),
            QStringLiteral("Avez-vous enregistré vos données ?"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Image")));
        QCOMPARE(captions, QStringLiteral("&Oui|&Non|"));
    }

    void kinds_data()
    {
        // Every kind but Custom has a fixed French caption and an image label. Custom shows the
        // title set in init and has no image.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("icon");
        QTest::newRow("Warning") << int(DialogKind::Warning) << "Avertissement" << true;
        QTest::newRow("Error") << int(DialogKind::Error) << "Erreur" << true;
        QTest::newRow("Information") << int(DialogKind::Information) << "Information" << true;
        QTest::newRow("Confirmation") << int(DialogKind::Confirmation) << "Confirmation" << true;
        QTest::newRow("Custom") << int(DialogKind::Custom) << "Parcoval" << false;
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(bool, icon);
        MessageDialog dialog(
            nullptr, request(QStringLiteral("Texte"), DialogKind(kind), DialogButton::OK));
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Image")) != nullptr, icon);
        // OK closes with 1 whatever the kind.
        QCOMPARE(answered(dialog, click("OK")), 1);
    }

    void notice_data()
    {
        // With only an OK button, Enter, Escape and Space all answer OK (1). Only the close box
        // gives a different code, 2.
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << click("OK") << 1;
        QTest::newRow("Entrée") << key(Qt::Key_Return) << 1;
        QTest::newRow("Échap") << key(Qt::Key_Escape) << 1;
        QTest::newRow("Espace") << key(Qt::Key_Space) << 1;
        QTest::newRow("case de fermeture") << closeBox() << 2;
    }
    void notice()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, result);
        MessageDialog dialog(nullptr,
            request(QStringLiteral("L'identité n'a pas été supprimée !"), DialogKind::Information,
                DialogButton::OK));
        QCOMPARE(answered(dialog, gesture), result);
    }

    // Buttons come in their fixed order with their captions and results; the default and
    // cancel buttons follow their rule.
    void buttonOrderAndRoles()
    {
        const auto dialog = MessageDialog::ForAsk(nullptr,
            request(QStringLiteral("?"), DialogKind::Confirmation, kEveryButton),
            DialogResult::None, -1, -1);
        QStringList names;
        QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        // Sorting by x gives the order the user sees, which is what the list below fixes.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (QPushButton* button : buttons)
            names << button->objectName() + u'=' + button->text();
        // The names are collected before the dialog is answered; clicking Abort then closes it
        // with 3.
        QCOMPARE(answered(*dialog, click("Abort")), 3);
        // Captions with an & carry their Alt letter; OK and Annuler have none.
        QCOMPARE(names,
            (QStringList { "Yes=&Oui", "No=&Non", "OK=OK", "Cancel=Annuler", "Abort=&Abandon",
                "Retry=&Retenter", "Ignore=I&gnorer", "All=&Tout", "NoToAll=Non &pour tout",
                "YesToAll=O&ui pour tout" }));
    }

    // The question before unsaved data is lost names its answers with their own words, wide
    // enough to be read whole, each with its letter; Escape still answers Annuler.
    void askToSaveNamesItsAnswers_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("result");
        // Yes is Enregistrer, and Alt+P reaches Ne pas enregistrer. Escape answers Cancel, and
        // Enter answers Yes.
        QTest::newRow("Enregistrer") << click("Yes") << int(DialogResult::Yes);
        QTest::newRow("Alt+P, ne pas enregistrer")
            << accelerator(Qt::Key_P) << int(DialogResult::No);
        QTest::newRow("Échap") << key(Qt::Key_Escape) << int(DialogResult::Cancel);
        QTest::newRow("Entrée, sur Enregistrer") << key(Qt::Key_Return) << int(DialogResult::Yes);
    }
    void askToSaveNamesItsAnswers()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, result);
        std::unique_ptr<MessageDialog> shown;
        // Replaces the scripted answer with a real dialog. Its Ask override builds the
        // MessageDialog the presenter would, answers it with the row's gesture, and stores it in
        // the caller's pointer so its buttons can be inspected after AskToSaveDialog returns. The
        // reference member requires shown to outlive it, and both live in this function.
        struct OnScreen : ScriptedAnswers {
            std::unique_ptr<MessageDialog>& dialog;
            Gesture gesture;
            int result = -1;
            OnScreen(std::unique_ptr<MessageDialog>& dialog, Gesture gesture)
                : dialog(dialog)
                , gesture(std::move(gesture))
            {
            }
            DialogResult Ask(QWidget* parent, const MessageRequest& request, DialogResult focus,
                int x, int y) override
            {
                dialog = MessageDialog::ForAsk(parent, request, focus, x, y);
                result = answered(*dialog, gesture);
                return DialogResult(result);
            }
        } screen(shown, gesture);
        // The buttons AskToSaveDialog asks for can only be seen through OnScreen, which is how the
        // captions below are checked.
        QCOMPARE(int(AskToSaveDialog(nullptr, QStringLiteral("Enregistrer ?"))), result);
        QVERIFY(shown);
        QStringList names;
        QList<QPushButton*> buttons = shown->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (QPushButton* button : buttons) {
            names << button->objectName() + u'=' + button->text();
            // The & is removed before measuring because it is not drawn. The caption must be
            // strictly narrower than its button.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text().remove(u'&'))
                    < button->width(),
                qPrintable(button->text()));
        }
        QCOMPARE(names,
            (QStringList { "Yes=&Enregistrer", "No=Ne &pas enregistrer", "Cancel=Annuler" }));
    }

    // With the focus on no button, Enter presses the default button: OK, else Yes, else Retry.
    // Escape presses the cancel button: Cancel, else No, else OK.
    void defaultAndCancelButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("escape");
        // Enter codes: OK gives 1, Yes 6 and Retry 4. Escape codes: Cancel gives 2 and No 7. -1
        // means there is no cancel button and the dialog stays open. With every button present, OK
        // and Cancel win over Yes and No.
        QTest::newRow("toutes") << int(kEveryButton) << 1 << 2;
        QTest::newRow("Oui, Non") << int(DialogButton::Yes | DialogButton::No) << 6 << 7;
        QTest::newRow("Abandon, Retenter, Ignorer")
            << int(DialogButton::Abort | DialogButton::Retry | DialogButton::Ignore) << 4 << -1;
        QTest::newRow("OK, Annuler") << int(DialogButton::OK | DialogButton::Cancel) << 1 << 2;
    }
    void defaultAndCancelButtons()
    {
        QFETCH(int, buttons);
        QFETCH(int, enter);
        QFETCH(int, escape);
        const MessageRequest shown
            = request(QStringLiteral("?"), DialogKind::Custom, DialogButtons(buttons));
        const auto forEnter = MessageDialog::ForAsk(nullptr, shown, DialogResult::None, -1, -1);
        QCOMPARE(answered(*forEnter,
                     [](QWidget* dialog) {
                         // The focus is put on the dialog itself, not on a button, so Enter goes
                         // to the default button rather than a focused one.
                         dialog->setFocus();
                         pressKey(dialog, Qt::Key_Return);
                     }),
            enter);
        // A fresh dialog is needed for Escape, since the first one was closed by Enter.
        const auto forEscape = MessageDialog::ForAsk(nullptr, shown, DialogResult::None, -1, -1);
        QCOMPARE(answered(*forEscape, key(Qt::Key_Escape)), escape);
    }

    void askPlacesItsEdges()
    {
        const auto dialog = MessageDialog::ForAsk(nullptr,
            request(QStringLiteral("Ici"), DialogKind::Information, DialogButton::OK),
            DialogResult::OK, 40, 30);
        // pos() is the frame's top-left corner, placed exactly at the coordinates passed to
        // ForAsk.
        QCOMPARE(dialog->pos(), QPoint(40, 30));
        QCOMPARE(answered(*dialog, click("OK")), 1);
    }

    void nameQuery_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        // The typed text keeps its leading and trailing spaces, and the accepted rows expect it
        // back unchanged.
        const Gesture typeName = [](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral(" Dupont  "));
        };
        QTest::newRow("OK") << Gesture([=](QWidget* d) {
            typeName(d);
            click("OK")(d);
        }) << true << " Dupont  ";
        QTest::newRow("Entrée") << Gesture([=](QWidget* d) {
            typeName(d);
            pressKey(d, Qt::Key_Return);
        }) << true << " Dupont  ";
        // Delete removes the selected starting text, so OK accepts an empty name.
        QTest::newRow("vide") << Gesture([](QWidget* d) {
            pressKey(d, Qt::Key_Delete);
            click("OK")(d);
        }) << true << "";
        // Cancel, Escape and the close box all reject the dialog after typing, so the caller's
        // starting text stays.
        QTest::newRow("Annuler") << Gesture([=](QWidget* d) {
            typeName(d);
            click("Cancel")(d);
        }) << false << "Martin";
        QTest::newRow("Échap") << Gesture([=](QWidget* d) {
            typeName(d);
            pressKey(d, Qt::Key_Escape);
        }) << false << "Martin";
        QTest::newRow("case de fermeture") << Gesture([=](QWidget* d) {
            typeName(d);
            d->close();
        }) << false << "Martin";
    }
    void nameQuery()
    {
        QFETCH(Gesture, gesture);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        NameQueryDialog dialog(nullptr, QStringLiteral("Nom d'enregitrement"),
            QStringLiteral("Saisissez votre nom :"), QStringLiteral("Martin"));
        auto* edit = dialog.findChild<QLineEdit*>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nom d'enregitrement"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Saisissez votre nom :"));
        // The starting text is selected, so typing replaces it instead of adding to it.
        QCOMPARE(edit->selectedText(), QStringLiteral("Martin"));
        QCOMPARE(edit->maxLength(), 255);
        // A screen reader names the field by its prompt.
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
            QStringLiteral("Saisissez votre nom"));
        const int result = answered(dialog, gesture);
        QCOMPARE(result == int(DialogResult::OK), accepted);
        // dialog.text() is compared only when the dialog was accepted; otherwise the row must hold
        // the starting text.
        QCOMPARE(accepted ? dialog.text() : QStringLiteral("Martin"), text);
    }

    void errorReportText_data()
    {
        // Only the last character decides. A period is added after a letter, a digit, a question
        // mark or a slash, so "Vraiment ?" becomes "Vraiment ?.". Text ending in a period,
        // exclamation mark, parenthesis, space or comma, and empty text, is left as it is. The
        // validation row has a period inside but ends with a letter, so it still gets one.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lettre") << "Disque plein"
                                << "Disque plein.";
        QTest::newRow("chiffre") << "Erreur E/S 103"
                                 << "Erreur E/S 103.";
        QTest::newRow("point d'interrogation") << "Vraiment ?"
                                               << "Vraiment ?.";
        QTest::newRow("apostrophe") << "'  /  /  ' n'est pas une date correcte"
                                    << "'  /  /  ' n'est pas une date correcte.";
        QTest::newRow("point") << "Le fichier de données contient plus de 100 identités."
                               << "Le fichier de données contient plus de 100 identités.";
        QTest::newRow("point d'exclamation") << "Attention !"
                                             << "Attention !";
        QTest::newRow("parenthèse") << "(fin)"
                                    << "(fin)";
        QTest::newRow("blanc") << "Fin "
                               << "Fin ";
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("barre oblique") << "a/"
                                       << "a/.";
        QTest::newRow("virgule") << "a,"
                                 << "a,";
        QTest::newRow("validation")
            << "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"
            << "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.";
    }
    void errorReportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReportText(message), shown);
    }

    // An error escaping a handler ends it, shows the report, and the program goes on.
    void guardReportsAndGoesOn()
    {
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        bool after = false;
        // RunGuarded catches the thrown error, so the assignment after the throw never runs.
        RunGuarded(nullptr, [&] {
            throw ConversionError(QStringLiteral("'x' n'est pas une date correcte"));
            after = true;
        });
        QVERIFY(!after);
        // The report shows the message with the closing period that ErrorReportText adds, and the
        // box is recorded as an error report.
        QCOMPARE(answers.seen, QStringList { "'x' n'est pas une date correcte." });
        QCOMPARE(answers.boxes[0].kind, ScriptedAnswers::Box::ErrorReport);
    }

    void errorReportBox()
    {
        // A QMessageBox with a single button and plain-text format, so any markup in an error
        // message is shown literally.
        const auto box = MakeErrorReportBox(nullptr, QStringLiteral("Disque plein."));
        QCOMPARE(box->windowTitle(), QStringLiteral("Parcoval"));
        QCOMPARE(box->text(), QStringLiteral("Disque plein."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(answered(*box, [&](QWidget*) { box->button(QMessageBox::Ok)->click(); }),
            int(QMessageBox::Ok));
    }

    // The record sheet's dialogs: Qt's own file dialog, saving a PDF from the name offered,
    // and the print dialog that may print to a file.
    void sheetDialogs()
    {
        const auto files
            = MakeSheetFileDialog(nullptr, QStringLiteral("Enregistrer la fiche en PDF"),
                QDir::temp().absoluteFilePath(QStringLiteral("Fiche Albert 2026-12-10.pdf")),
                PdfFileType());
        QCOMPARE(files->windowTitle(), QStringLiteral("Enregistrer la fiche en PDF"));
        QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(files->defaultSuffix(), QStringLiteral("pdf"));
        QCOMPARE(files->nameFilters(), QStringList { "Documents PDF (*.pdf)" });
        // Only the file name is compared, since the temporary folder differs from one machine to
        // another.
        QCOMPARE(QFileInfo(files->selectedFiles().value(0)).fileName(),
            QStringLiteral("Fiche Albert 2026-12-10.pdf"));
        QPrinter printer;
        const auto print
            = MakeSheetPrintDialog(nullptr, QStringLiteral("Imprimer la fiche"), printer);
        QCOMPARE(print->windowTitle(), QStringLiteral("Imprimer la fiche"));
        // The print dialog must work on the caller's printer object itself.
        QCOMPARE(print->printer(), &printer);
        QVERIFY(print->testOption(QAbstractPrintDialog::PrintToFile));
    }

    void titleFromExecutable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("nom simple") << "/usr/bin/parcoval"
                                    << "parcoval";
        QTest::newRow("majuscules et extension") << "C:\\Programmes\\PARCOVAL.EXE"
                                                 << "Parcoval";
        QTest::newRow("casse mêlée") << "/opt/ParCoVal"
                                     << "Parcoval";
        QTest::newRow("deux points") << "./Mon.Outil.exe"
                                     << "Mon";
        QTest::newRow("point d'abord") << "/tmp/.cache"
                                       << "";
        QTest::newRow("sans dossier") << "Outil"
                                      << "Outil";
    }
    void titleFromExecutable()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFrom(path), title);
    }
};

// Creates the QApplication the dialogs need and runs every test slot of the class.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
