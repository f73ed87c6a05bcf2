#pragma once

#include <QListWidget>

#include "core/fixed_texts.h"
#include "core/unit_catalogue.h"

namespace ploxen {

// One of the two unit lists: the catalogue's rows in order, so that a row's index is its
// UnitRow, at most one row selected, and the list's Tag beside it.
//
// "Selected" means the row the user sees highlighted; Qt's current row is ignored,
// since a list can have a current row with nothing selected.
class UnitList final : public QListWidget {
    Q_OBJECT

public:
    explicit UnitList(QWidget* parent);

    // The selected row, or kNoRow.
    [[nodiscard]] UnitRow ListIndex() const;

    // Selects the row from code (kNoRow for none) and brings it into view. A change of
    // selection is reported by itemSelectionChanged like a user's pick.
    void SetListIndex(UnitRow row);

    [[nodiscard]] CategoryTag Tag() const { return tag_; }
    void SetTag(CategoryTag tag) { tag_ = tag; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event) const override;

private:
    CategoryTag tag_ = texts::kInvalid;
};

}  // namespace ploxen
