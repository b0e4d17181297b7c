#pragma once

#include "app/dialogs/DialogTypes.h"

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// What shows the program's modal boxes and waits for their answers: the screen in the
// program, a script in the tests. Every box the program opens goes through it.
class Presenter {
public:
    virtual ~Presenter() = default;
    // The error report, its text as it is to read.
    virtual void ShowErrorReport(QWidget* window, const QString& text) = 0;
    virtual DialogResult Ask(
        QWidget* parent, const MessageRequest& request, DialogResult focus, int x, int y)
        = 0;
    virtual DialogResult Notify(QWidget* parent, const MessageRequest& request) = 0;
    // True on OK, `text` then holding what was typed.
    virtual bool QueryName(
        QWidget* parent, const QString& caption, const QString& prompt, QString& text)
        = 0;
    // Where to save a file of this type (a printed page, a spreadsheet); empty when the user
    // gives up.
    virtual std::optional<QString> ChooseSheetFile(QWidget* parent, const QString& caption,
        const QString& suggested, const SavedFileType& type)
        = 0;
    // Sets the printer up for the record sheet; false when the user gives up.
    virtual bool ChoosePrinter(QWidget* parent, const QString& caption, QPrinter& printer) = 0;
};

// The presenter in place: the one start-up installed (the screen), unless a PresenterInPlace
// says otherwise. Asking for one when neither has given any is a fault of the program, and
// stops it.
Presenter& presenter();

// The presenter when no PresenterInPlace is alive; start-up gives the screen's. It has to live
// as long as boxes may be shown.
void InstallPresenter(Presenter& presenter);

// Puts a presenter in place for as long as it lives; the one before comes back after.
class PresenterInPlace {
public:
    explicit PresenterInPlace(Presenter& presenter);
    ~PresenterInPlace();
    PresenterInPlace(const PresenterInPlace&) = delete;
    PresenterInPlace& operator=(const PresenterInPlace&) = delete;

private:
    Presenter* m_previous;
};
