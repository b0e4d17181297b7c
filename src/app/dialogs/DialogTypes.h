#pragma once

// What a box is asked with and answers with, shared by the code that asks (Dialogs.h), the
// presenter that shows it (Presenter.h) and the dialogs themselves: it includes nothing of
// the program, so that none of them needs another for its words.

#include <QFlags>
#include <QString>

#include <map>

enum class DialogKind { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message dialog, always shown in this order.
enum class DialogButton {
    Yes = 1 << 0,
    No = 1 << 1,
    OK = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

// What closed a dialog. The close box, Alt+F4, or the application ending give Cancel.
enum class DialogResult : int {
    None = 0,
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    All = 8,
    NoToAll = 9,
    YesToAll = 10,
};

// A kind of file a save dialog offers: the filter it shows, "Documents PDF (*.pdf)", and the
// suffix given to a name typed without one, "pdf".
struct SavedFileType {
    QString filter;
    QString suffix;
};

// A message box to show: its text, kind, buttons and help context.
struct MessageRequest {
    QString message;
    DialogKind kind = DialogKind::Custom;
    DialogButtons buttons;
    int helpContext = 0;
    // A button's own words where the usual ones would not answer the question ("&Enregistrer"
    // for Yes); the others keep theirs.
    std::map<DialogButton, QString> captions = {};
};
