#pragma once

// The career under the rules in force since 2017: for the step a teacher holds, the date each
// later step of the grade is reached, at the normal rhythm and with the bonifications, and
// for the classe normale the first tableau of the hors classe. The rules are the career
// layer's; this window only takes the inputs, shows what it computes, keeps the inputs for the
// name the main window shows, and prints it.

#include "app/sheets/CareerSheet.h"
#include "career/Career.h"
#include "records/CareerFile.h"
#include "ui_CareerWindow.h"

class FitToContents;

#include <QDialog>

#include <optional>
#include <utility>

class CareerWindow : public QDialog {
    Q_OBJECT
public:
    // For `name` (empty: the main window shows none), with the default inputs.
    explicit CareerWindow(const QString& name, QWidget* parent = nullptr);
    ~CareerWindow() override;

    // The inputs saved for the name come back; none saved, the defaults stay. Raises what the
    // career file raises.
    void LoadSavedInputs();
    // Shows these inputs; those the grids in force cannot use are left at their defaults, and
    // named in the status line.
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

    // Fermer, Escape and the close box: with inputs changed since they were last saved or
    // brought back, asks whether to save them first, and stays open on Annuler or when the
    // save fails.
    void reject() override;

private:
    void wireEvents();
    void fillSteps();
    void showInput(const CareerInput& input);
    void offerBonification();
    void recompute();
    void showTimeline(const CareerTimeline& timeline);
    void fillTable(const CareerTimeline& timeline);
    void showRefusal(const QString& message);
    void showProblems(const QString& dateProblem);
    void showEvent(QShowEvent* event) override;
    CareerGrade grade() const;
    CareerInput input() const;
    // Why "Depuis le" holds no date the window can compute from; empty when it holds one.
    QString sinceProblem() const;
    // What would be lost on closing: the inputs and the date as typed.
    std::pair<SavedCareerInputs, QString> shownState() const;
    bool closeAfterAsking();
    QString suggestedPdfFile() const;

    Ui::CareerWindow ui;
    FitToContents* m_fit; // a child
    QString m_name;
    std::optional<QString> m_refusal; // the library's message while the inputs give no career
    std::optional<CareerTimeline> m_timeline; // the career shown, none while refused
    std::pair<SavedCareerInputs, QString> m_savedState; // as last saved or brought back
};

// Opens the window for the name, modal to `window`, with the inputs saved for that name; a
// career file that cannot be read is reported, and the window opens with the defaults.
void OpenCareerWindow(QWidget* window, const QString& name);
