/*
 * Writes a DriveRecord's nine selection fields into one table row as a single edit, set and update
 * sequence through a SelectionCursor. RecordStoreCursor forwards each cursor call to a project
 * RecordStore, so StoreSelection runs the same way on the working table or on any other
 * SelectionCursor. StoreSelectionInWorkingTable first positions the working table on the current
 * item, then wraps it in that cursor and passes the document's ProjectModified flag by reference.
 * On a CalculationError, StoreSelection cancels the edit if it is still open and shows an error
 * box.
 */
#include "selector/SelectionStore.h"

#include "numeric/CalculationError.h"
#include "project/DriveItemFields.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "project/RecordStore.h"

namespace torqa::selector {

void RecordStoreCursor::Edit() { store_.Edit(); }
void RecordStoreCursor::SetValue(const QString& field, const QVariant& value) { store_.SetValue(field, value); }
void RecordStoreCursor::Update() { store_.Update(); }
void RecordStoreCursor::CancelUpdate() { store_.CancelUpdate(); }
bool RecordStoreCursor::IsEditing() const { return store_.IsEditing(); }

// This order pairs index by index with the values array in StoreSelection: the four scale-mode
// group fields come first, then the profile, length, both diameters and inclination.
std::array<int, 9> SelectionFieldPositions() {
    namespace f = project::field;
    return {f::ComprimentoGrupo, f::DiametroMotorGrupo, f::DiametroEquipGrupo, f::InclinacaoGrupo, f::Perfil,
            f::Comprimento,      f::DiametroMotor,      f::DiametroEquip,      f::Inclinacao};
}

bool StoreSelection(SelectionCursor& cursor, const DriveRecord& record, bool& projectModified) {
    const std::array<int, 9> positions = SelectionFieldPositions();
    // The scale modes and profile index are converted to int before being wrapped. The length,
    // diameters and inclination are wrapped as they are.
    const std::array<QVariant, 9> values = {
        QVariant(static_cast<int>(record.LengthScaleMode)),
        QVariant(static_cast<int>(record.DriverDiameterScaleMode)),
        QVariant(static_cast<int>(record.DrivenDiameterScaleMode)),
        QVariant(static_cast<int>(record.InclinationScaleMode)),
        QVariant(static_cast<int>(record.ProfileIndex)),
        QVariant(record.BeltLength),
        QVariant(record.DriverPulleyDiameter),
        QVariant(record.DrivenPulleyDiameter),
        QVariant(record.Inclination),
    };
    // Edit, the nine SetValue calls and Update run in this order. projectModified is set only
    // after Update returns, so an error anywhere in the sequence leaves it unchanged.
    try {
        cursor.Edit();
        for (std::size_t i = 0; i < positions.size(); ++i)
            cursor.SetValue(project::FieldName(positions[i]), values[i]);
        cursor.Update();
        projectModified = true;
        return true;
    } catch (const CalculationError& e) {
        // The rollback has its own try block so that an error from IsEditing or CancelUpdate stays
        // inside the handler, and the error box below is still shown.
        try {
            if (cursor.IsEditing()) cursor.CancelUpdate();
        } catch (const CalculationError&) {
            // Nothing is pending any more; the row is as it was.
        }
        // The box text is message 4131, two carriage returns, then the details built from the
        // error's number and description.
        project::ShowErrorBox(project::Msg(4131) + QStringLiteral("\r\r") +
                              project::ErrorDetails(e.number(), QString::fromStdString(e.description())));
        return false;
    }
}

bool StoreSelectionInWorkingTable(const DriveRecord& record) {
    // A positioning error does not stop the store; whatever the following edit raises goes through
    // StoreSelection's error path.
    try {
        project::PositionOnCurrentItem();
    } catch (const CalculationError&) {
        // Edit then reports the missing row.
    }
    RecordStoreCursor cursor(project::WorkingDatabase());
    // The document's flag is passed by reference, so a successful store sets ProjectModified
    // directly.
    return StoreSelection(cursor, record, project::Document().ProjectModified);
}

}  // namespace torqa::selector
