#pragma once

#include "app/dialogs/DialogTypes.h"

#include <QString>

class QWidget;

// A modal message dialog whose focus starts on the button answering `defaultResult`
// (the first button when none does). x and y, when not -1, place its left and top edges.
DialogResult AskDialog(QWidget* parent, const QString& message, DialogKind kind,
    DialogButtons buttons, DialogResult defaultResult, int helpContext, int x = -1, int y = -1);

// A modal message dialog, centred, its focus on the first button.
DialogResult NoticeDialog(QWidget* parent, const QString& message, DialogKind kind,
    DialogButtons buttons, int helpContext);

// Asks whether to save what changed before it is lost: "&Enregistrer" (Yes), "Ne &pas
// enregistrer" (No) and "Annuler" (Cancel), the focus on the first.
DialogResult AskToSaveDialog(QWidget* parent, const QString& message);

// Asks for a text of at most 255 characters, shown preset and selected. True only on OK,
// `text` then holding exactly what was typed; otherwise `text` is left as it was.
// All three go through the presenter (app/Presenter.h).
bool NameQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& text);
