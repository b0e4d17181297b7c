/*
 * Shows each box on the screen, modal, and turns its exec result into the presenter's answer;
 * every method first takes a FocusReturn, so the control focused before the box gets the focus
 * back once the box has closed. The two factories build the save and print dialogs that
 * ChooseSheetFile and ChoosePrinter run.
 */
#include "ScreenPresenter.h"

#include "app/dialogs/ErrorReport.h"
#include "app/dialogs/FocusReturn.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/NameQueryDialog.h"

#include <QFileDialog>
#include <QPrintDialog>

void ScreenPresenter::ShowErrorReport(QWidget* window, const QString& text)
{
    // Taken before the box opens, so it records the focus beforehand; its destructor runs after
    // exec and gives that focus back.
    const FocusReturn focusReturn;
    // The box is destroyed at the end of this statement, once exec has returned.
    MakeErrorReportBox(window, text)->exec();
}

DialogResult ScreenPresenter::Ask(
    QWidget* parent, const MessageRequest& request, DialogResult focus, int x, int y)
{
    const FocusReturn focusReturn;
    // exec's value is already a DialogResult: buttons close with their result and reject with
    // Cancel.
    return DialogResult(MessageDialog::ForAsk(parent, request, focus, x, y)->exec());
}

DialogResult ScreenPresenter::Notify(QWidget* parent, const MessageRequest& request)
{
    const FocusReturn focusReturn;
    MessageDialog dialog(parent, request);
    return DialogResult(dialog.exec());
}

bool ScreenPresenter::QueryName(
    QWidget* parent, const QString& caption, const QString& prompt, QString& text)
{
    const FocusReturn focusReturn;
    NameQueryDialog dialog(parent, caption, prompt, text);
    // Any answer but OK, the close box included, leaves `text` as it was.
    if (dialog.exec() != int(DialogResult::OK))
        return false;
    text = dialog.text();
    return true;
}

std::optional<QString> ScreenPresenter::ChooseSheetFile(
    QWidget* parent, const QString& caption, const QString& suggested, const SavedFileType& type)
{
    const FocusReturn focusReturn;
    const auto dialog = MakeSheetFileDialog(parent, caption, suggested, type);
    // A cancelled dialog and an empty selection both give no file.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

bool ScreenPresenter::ChoosePrinter(QWidget* parent, const QString& caption, QPrinter& printer)
{
    const FocusReturn focusReturn;
    return MakeSheetPrintDialog(parent, caption, printer)->exec() == QDialog::Accepted;
}

std::unique_ptr<QFileDialog> MakeSheetFileDialog(
    QWidget* parent, const QString& caption, const QString& suggested, const SavedFileType& type)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption);
    dialog->setObjectName(QStringLiteral("SheetFileDialog"));
    // Qt's own dialog, so the object name, filter and suffix apply to the widget that is shown.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AcceptSave with AnyFile accepts a name that does not exist yet; a name typed without a
    // suffix gets type.suffix.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(type.filter);
    dialog->setDefaultSuffix(type.suffix);
    // The suggested name starts out selected in the dialog.
    dialog->selectFile(suggested);
    return dialog;
}

std::unique_ptr<QPrintDialog> MakeSheetPrintDialog(
    QWidget* parent, const QString& caption, QPrinter& printer)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setObjectName(QStringLiteral("SheetPrintDialog"));
    dialog->setWindowTitle(caption);
    // Lets the user choose to print to a file.
    dialog->setOption(QAbstractPrintDialog::PrintToFile);
    return dialog;
}
