#pragma once

// The career under the rules in force since 2017: for the step a teacher holds, the date each
// later step of the grade is reached, at the normal rhythm and with the bonifications, the
// month's pay as a payslip shows it, the barème of the hors classe at each campaign and the
// career in one picture. The rules are the career layer's; this window only takes the inputs,
// shows what it computes, keeps the inputs for the name the main window shows, and prints it.

#include "app/sheets/CareerSheet.h"
#include "career/CareerFigures.h"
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
    // Why each typed input is refused; empty where it is accepted.
    struct Problems {
        QString since;
        QString children;
        QString nbi;
        QString other;
        QString lastPromoted;
        bool Any() const;
        // "« Depuis le » : …", the first one, for a message.
        QString First() const;
    };

    void wireEvents();
    void fillChoices();
    void fillSteps();
    void showInput(
        const CareerInput& input, const PayInputs& pay, const PromotionInputs& promotion);
    void offerBonification();
    void recompute();
    void showFigures(const CareerFigures& figures);
    void showRefusal(const QString& message);
    void showProblems(const Problems& problems);
    void showEvent(QShowEvent* event) override;
    CareerGrade grade() const;
    CareerInput input() const;
    PayInputs payInputs() const;
    PromotionInputs promotionInputs() const;
    Problems problems() const;
    // What would be lost on closing: the inputs and the texts as typed.
    std::pair<SavedCareerInputs, QStringList> shownState() const;
    bool closeAfterAsking();
    QString suggestedPdfFile() const;

    Ui::CareerWindow ui;
    FitToContents* m_fit; // a child
    // The name as its record stores it, the key of its inputs in the career file; empty when
    // the main window shows none, or blanks alone.
    QString m_name;
    std::optional<QString> m_refusal; // the library's message while the inputs give no career
    std::optional<CareerFigures> m_figures; // the career shown, none while refused
    std::pair<SavedCareerInputs, QStringList> m_savedState; // as last saved or brought back
};

// Opens the window for the name, modal to `window`, with the inputs saved for that name; a
// career file that cannot be read is reported, and the window opens with the defaults.
CareerWindow* OpenCareerWindow(QWidget* window, const QString& name);
