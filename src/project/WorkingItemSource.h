#pragma once
// The working item table as the drive calculation reads it: the record store's
// cursor and fields behind the calculation's item-source interface.

#include "engineering/DriveItemSource.h"
#include "project/RecordStore.h"

namespace torqa::project {

class RecordStoreItemSource final : public DriveItemSource {
public:
    explicit RecordStoreItemSource(RecordStore& store) : store_(store) {}

    int RowCount() const override;
    // First row, then itemNumber - 1 rows forward; StoreError 3021 when no row is there.
    void MoveToItem(int itemNumber) override;
    // The field of the current row by its exact name (a name that differs only in
    // letter case is accepted too); StoreError 3265 for a name the table lacks.
    ItemFieldValue Field(std::string_view name) const override;

private:
    RecordStore& store_;
};

// The working item table of the open project (WorkingDatabase()) as an item source.
RecordStoreItemSource& WorkingItemSource();

}  // namespace torqa::project
