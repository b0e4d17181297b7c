/*
 * Packs each caller's arguments into a MessageRequest and hands it to whichever presenter is in
 * place, so the screen or a test script gives the answer.
 */
#include "Dialogs.h"

#include "app/dialogs/Presenter.h"

DialogResult AskDialog(QWidget* parent, const QString& message, DialogKind kind,
    DialogButtons buttons, DialogResult defaultResult, int helpContext, int x, int y)
{
    // The request carries no captions of its own, so every button keeps its usual words.
    return presenter().Ask(parent, { message, kind, buttons, helpContext }, defaultResult, x, y);
}

DialogResult NoticeDialog(QWidget* parent, const QString& message, DialogKind kind,
    DialogButtons buttons, int helpContext)
{
    return presenter().Notify(parent, { message, kind, buttons, helpContext });
}

DialogResult AskToSaveDialog(QWidget* parent, const QString& message)
{
    // helpContext stays 0 in this request.
    MessageRequest request { message, DialogKind::Warning,
        DialogButton::Yes | DialogButton::No | DialogButton::Cancel };
    request.captions = { { DialogButton::Yes, QStringLiteral("&Enregistrer") },
        { DialogButton::No, QStringLiteral("Ne &pas enregistrer") } };
    // Focus starts on Yes, and -1 for both edges leaves the dialog where it opened, centred.
    return presenter().Ask(parent, request, DialogResult::Yes, -1, -1);
}

bool NameQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& text)
{
    return presenter().QueryName(parent, caption, prompt, text);
}
