#pragma once

// The career under the rules in force since 2017: for the step a teacher holds, the date each
// later step of the grade is reached, at the normal rhythm and with the bonifications, and
// for the classe normale the first tableau of the hors classe. The rules are the career
// layer's; this window only takes the inputs, shows what it computes, keeps the inputs for the
// name the main window shows, and prints it.

#include "app/CareerSheet.h"
#include "career/Career.h"
#include "records/CareerFile.h"
#include "ui_CareerWindow.h"

#include <QDialog>

#include <optional>

class CareerWindow : public QDialog {
    Q_OBJECT
public:
    // For `name` (empty: the main window shows none), with the default inputs.
    explicit CareerWindow(const QString& name, QWidget* parent = nullptr);
    ~CareerWindow() override;

    // The inputs saved for the name come back; none saved, the defaults stay. Raises what the
    // career file raises.
    void LoadSavedInputs();
    // Shows these inputs; a grade or a step the rules do not know is left at its default.
    void ShowInputs(const SavedCareerInputs& inputs);
    // The inputs as shown.
    SavedCareerInputs ShownInputs() const;
    // What the window shows now, as the printed career shows it; ParcovalError when the inputs
    // give no career.
    CareerSheet CurrentCareerSheet() const;

    // The buttons.
    void SaveClick();
    void PrintClick();
    void PdfClick();

private:
    void wireEvents();
    void fillSteps();
    void offerBonification();
    void recompute();
    void showTimeline(const CareerTimeline& timeline);
    void showRefusal(const QString& message);
    void announce(QLabel* label, const QString& text);
    void fitContents();
    void showEvent(QShowEvent* event) override;
    CareerGrade grade() const;
    CareerInput input() const;

    Ui::CareerWindow ui;
    QString m_name;
    std::optional<QString> m_refusal; // the library's message while the inputs give no career
};

// Opens the window for the name, modal to `window`, with the inputs saved for that name; a
// career file that cannot be read is reported, and the window opens with the defaults.
void OpenCareerWindow(QWidget* window, const QString& name);
