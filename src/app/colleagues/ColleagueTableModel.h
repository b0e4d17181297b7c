#pragma once

// The colleagues' rows for Qt's table view, and the order and filter the view shows them in.

#include "ColleagueColumns.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

class ColleagueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows, with `today` deciding which fall in this school year.
    void setRows(std::vector<ColleagueRow> rows, DateValue today);
    const ColleagueRow& row(int index) const { return m_rows.at(std::size_t(index)); }
    const Cell& cell(int row, int column) const;
    bool inThisSchoolYear(int row) const { return m_thisYear.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ColleagueRow> m_rows;
    std::vector<std::vector<Cell>> m_cells;
    std::vector<bool> m_thisYear;
};

// Sorts as the name list does for the names, and by value for dates and numbers, cells with
// nothing last; keeps, when asked, the rows of this school year alone.
class ColleagueOrder : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ColleagueOrder(ColleagueTableModel* rows, QObject* parent = nullptr);
    void setThisSchoolYearOnly(bool only);
    bool thisSchoolYearOnly() const { return m_thisYearOnly; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ColleagueTableModel* m_rows;
    bool m_thisYearOnly = false;
};
