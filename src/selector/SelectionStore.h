#pragma once
// Writing an accepted selection into the current item's row: the four scale
// modes, the profile, the belt length, both pulley diameters and the
// inclination, in one edit of the row. "Perfil Grupo" and the other fields of
// the row are never touched. A failure cancels the pending edit, so the row
// keeps its previous values, and leaves ProjectModified as it was.

#include "engineering/DriveRecord.h"

#include <QString>
#include <QVariant>

#include <array>

namespace torqa::project {
class RecordStore;
}

namespace torqa::selector {

// The cursor operations the store uses: on the working item table the record
// store's own; tests put a failing one in its place.
class SelectionCursor {
public:
    virtual ~SelectionCursor() = default;
    virtual void Edit() = 0;
    virtual void SetValue(const QString& field, const QVariant& value) = 0;
    virtual void Update() = 0;
    virtual void CancelUpdate() = 0;
    virtual bool IsEditing() const = 0;
};

// The record store's cursor as it stands.
class RecordStoreCursor final : public SelectionCursor {
public:
    explicit RecordStoreCursor(project::RecordStore& store) : store_(store) {}
    void Edit() override;
    void SetValue(const QString& field, const QVariant& value) override;
    void Update() override;
    void CancelUpdate() override;
    bool IsEditing() const override;

private:
    project::RecordStore& store_;
};

// The nine fields the selection writes, in the order they are written.
std::array<int, 9> SelectionFieldPositions();

// Edits the row under the cursor, sets the nine fields from `record`, updates
// the row and sets `projectModified`. On an error (a CalculationError, as the
// record store raises them) the edit is cancelled, the error box shows
// "msg" 4131 with the error number and description, `projectModified` is left
// alone and the result is false.
bool StoreSelection(SelectionCursor& cursor, const DriveRecord& record, bool& projectModified);

// The same on the program's working item table: the cursor is first placed
// on the current item's row and the document's ProjectModified is set.
bool StoreSelectionInWorkingTable(const DriveRecord& record);

}  // namespace torqa::selector
