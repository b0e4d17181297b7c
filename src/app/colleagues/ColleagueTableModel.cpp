/*
 * Keeps the computed rows with two parallel vectors built once in setRows: each row's cells, and
 * whether the row falls in the school year of `today`. data and headerData read those cells for
 * the view. ColleagueOrder sits between the model and the view: it filters with the stored
 * school-year flags and sorts by comparing the cells themselves rather than their display text.
 * cell and inThisSchoolYear use at(), which throws on an index past the end.
 */
#include "ColleagueTableModel.h"

#include "controls/NameComboBox.h"

void ColleagueTableModel::setRows(std::vector<ColleagueRow> rows, DateValue today)
{
    // The three vectors change together inside the reset, so the view and the proxy drop their
    // indexes before any of them changes.
    beginResetModel();
    m_rows = std::move(rows);
    m_cells.clear();
    m_thisYear.clear();
    for (const ColleagueRow& row : m_rows) {
        m_cells.push_back(CellsOf(row));
        m_thisYear.push_back(InSchoolYearOf(row, today));
    }
    endResetModel();
}

const Cell& ColleagueTableModel::cell(int row, int column) const
{
    return m_cells.at(std::size_t(row)).at(std::size_t(column));
}

int ColleagueTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so any valid parent gets 0 rows and 0 columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ColleagueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColleagueColumns().size());
}

QVariant ColleagueTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Cell& shown = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(shown);
    case Qt::ToolTipRole:
        // A long remark is cut in its column.
        return shown.kind == CellKind::Text && shown.text.size() > 30 ? shown.text : QVariant();
    case Qt::TextAlignmentRole:
        // Integers and euro amounts align right so their digits line up; dates and texts align
        // left.
        return shown.kind == CellKind::Integer || shown.kind == CellKind::Euros
            ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ColleagueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every role other than display fall to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColleagueColumns().at(std::size_t(section)).heading;
}

ColleagueOrder::ColleagueOrder(ColleagueTableModel* rows, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_rows(rows)
{
    // A typed pointer is kept beside the source model so that filterAcceptsRow and lessThan can
    // reach cell and inThisSchoolYear without a cast.
    setSourceModel(rows);
}

void ColleagueOrder::setThisSchoolYearOnly(bool only)
{
    m_thisYearOnly = only;
    // invalidateFilter makes the proxy ask filterAcceptsRow again for every source row; without
    // it, the shown rows would stay as they were.
    invalidateFilter();
}

bool ColleagueOrder::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // sourceRow is a row of the source model, so it indexes the model's stored flags directly.
    return !m_thisYearOnly || m_rows->inThisSchoolYear(sourceRow);
}

namespace {

// Numbers and dates before texts; within one kind, by value, texts as the name list sorts.
int rankOf(CellKind kind) { return kind == CellKind::Text ? 1 : 0; }

} // namespace

bool ColleagueOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Cell& a = m_rows->cell(left.row(), left.column());
    const Cell& b = m_rows->cell(right.row(), right.column());
    // Cells with nothing go last whichever way the column is sorted.
    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Ascending, Empty against 5 returns false and 5 against Empty returns true. Descending flips
    // both results, and the proxy then reverses the order, so empty cells end last either way.
    if ((a.kind == CellKind::Empty) != (b.kind == CellKind::Empty))
        return (a.kind == CellKind::Empty) == descending;
    // Two empty cells compare equal.
    if (a.kind == CellKind::Empty)
        return false;
    // One column can mix kinds, such as a number in one row and a remark in another; the rank
    // decides before any values are compared.
    if (rankOf(a.kind) != rankOf(b.kind))
        return rankOf(a.kind) < rankOf(b.kind);
    switch (a.kind) {
    case CellKind::Text:
        return ListedBefore(a.text, b.text);
    case CellKind::Date:
        return a.date < b.date;
    default:
        // Integer and Euros cells compare by their stored number.
        return a.number < b.number;
    }
}
