#include "ui/qt/main_window/unit_list.h"

#include <QItemSelectionModel>
#include <QString>

namespace ploxen {

UnitList::UnitList(QWidget* parent) : QListWidget(parent) {
    for (const std::string_view row : kUnitRowTexts) {
        addItem(QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

UnitRow UnitList::ListIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? kNoRow : static_cast<UnitRow>(selected.front().row());
}

void UnitList::SetListIndex(UnitRow row) {
    setCurrentRow(row);
}

void UnitList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Qt makes the first row current when the keyboard brings the focus, so the first
    // Down would pick the second row. With nothing picked yet there is no current row
    // either, and the first Down picks the first row.
    if (ListIndex() == kNoRow) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

QItemSelectionModel::SelectionFlags UnitList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Qt lets Ctrl+click unselect the selected row; a unit, once picked, stays picked
    // until another is picked or Clear runs.
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                           : command;
}

}  // namespace ploxen
