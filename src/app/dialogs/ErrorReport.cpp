/*
 * Builds the error report's text and its message box, and shows the report through the presenter
 * in place.
 */
#include "ErrorReport.h"

#include "app/dialogs/ApplicationTitle.h"
#include "app/dialogs/Presenter.h"

QString ErrorReportText(const QString& message)
{
    // Compares character codes: "Fichier absent" ends in 't' and gains a "."; an ending of "!",
    // ")" or a space sorts before "." and is left alone, as is "." itself.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

std::unique_ptr<QMessageBox> MakeErrorReportBox(QWidget* window, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("ErrorReport"));
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowErrorReport(QWidget* window, const QString& message)
{
    // A widget still grabbing the mouse would keep mouse input from the modal report, so the grab
    // is released first.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    presenter().ShowErrorReport(window, ErrorReportText(message));
}
