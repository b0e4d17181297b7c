#pragma once

// Every person of the data file at once, under today's rules: one row each, sorted, filtered to
// this school year when asked, and each one opening the career window for that name. The table
// only reads: it never writes the data file or the career file.

#include "ColleagueSheet.h"
#include "ui_ColleaguesWindow.h"

#include <QDialog>

class ColleagueTableModel;
class ColleagueOrder;

class ColleaguesWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColleaguesWindow(QWidget* parent = nullptr);

    // Reads the data file and the career file again and computes every row, today being the
    // rules date. A file that cannot be read, or read whole, stops nothing: the status line says
    // why, and the rows read are shown.
    void Refresh();
    // The rows as the table shows them: in its order, filtered as it is.
    ColleagueSheet ShownSheet() const;

    // The buttons; the career also opens with Enter or a double click on a row.
    void CareerClick();
    void XlsxClick();
    void CsvClick();
    void PrintClick();
    void PdfClick();

private:
    void wireEvents();
    void showCounts();
    void selectRow(const QString& name);
    // The name of the row the table shows at this place.
    QString nameAt(int shownRow) const;

    Ui::ColleaguesWindow ui;
    ColleagueTableModel* m_rows;
    ColleagueOrder* m_order;
    DateValue m_today = 0;
    QString m_readProblems;
};

// Opens the table, modal to `window`, and fills it.
void OpenColleaguesWindow(QWidget* window);
