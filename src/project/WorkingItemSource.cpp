/*
 * Puts the record store behind the drive calculation's item-source interface. MoveToItem counts
 * rows from the first row to reach an item number. Field finds a field's position by name and
 * turns the stored QVariant into an ItemFieldValue. WorkingItemSource returns one shared instance
 * over the working database.
 */
#include "project/WorkingItemSource.h"

#include "project/DriveItemFields.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace torqa::project {
namespace {

// Positions of the item fields by their exact UTF-8 names, built once.
int PositionOf(std::string_view name) {
    // Built once, on the first call. The keys view the field table's names, and the row key is
    // left out.
    static const std::unordered_map<std::string_view, int> positions = [] {
        std::unordered_map<std::string_view, int> map;
        for (const FieldDef& f : DriveItemFieldTable())
            if (f.position > 0) map.emplace(f.name, f.position);
        return map;
    }();
    const auto it = positions.find(name);
    if (it != positions.end()) return it->second;
    // Names that are not an exact match go to RecordStore::Position, which raises StoreError 3265
    // when no field matches.
    return RecordStore::Position(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

int RecordStoreItemSource::RowCount() const { return store_.RecordCount(); }

void RecordStoreItemSource::MoveToItem(int itemNumber) {
    store_.MoveFirst();
    // Below item 1 there is no row: one step back from the first row is as far as any.
    const long long forward = static_cast<long long>(itemNumber) - 1;
    if (forward != 0) store_.Move(static_cast<int>(std::max(forward, -1LL)));
    if (!store_.HasCurrentRow()) throw StoreError(StoreError::kNoCurrentRow, Msg(74006).toStdString());
}

ItemFieldValue RecordStoreItemSource::Field(std::string_view name) const {
    const QVariant value = store_.Value(PositionOf(name));
    if (!value.isValid() || value.isNull()) return ItemFieldValue{};
    switch (value.typeId()) {
    // A boolean is passed as the number 1.0 or 0.0.
    case QMetaType::Bool: return value.toBool() ? 1.0 : 0.0;
    case QMetaType::QString: return value.toString().toStdString();
    default: break;
    }
    // Other types are read as numbers when they convert; values that do not convert are passed as
    // text.
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) return number;
    return value.toString().toStdString();
}

RecordStoreItemSource& WorkingItemSource() {
    // Created on the first call and bound to the store that WorkingDatabase() returns then.
    static RecordStoreItemSource source(WorkingDatabase());
    return source;
}

}  // namespace torqa::project
