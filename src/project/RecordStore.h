#pragma once
// The record store of the working item table: a private copy of the template
// database, opened with an exclusive lock, and one cursor over the rows of
// table "Projeto" in item order.
//
// Cursor: positions 0 .. RecordCount()-1; before the first row (BOF) and after
// the last (EOF). An empty table is both. After Delete the cursor stands on
// the gap the row left: MoveNext goes to the row that followed, MovePrevious
// to the row before, Move(0) to the row that took its place (or the new last
// row).
//
// Values: a QVariant per field; an invalid (null) QVariant is "no value".
// Every value written is checked against its field's kind; a text that is not
// a number in a numeric field, a number out of range or an unknown field is a
// StoreError. Every failure is a StoreError with a number and a description.

#include "project/DriveItemFields.h"
#include "project/StoreError.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace torqa::project {

// One item's values by position (index 0, the row key, is ignored when written).
using ItemValues = std::array<QVariant, kStoreFieldCount>;

// Converts a value to what a field of `kind` keeps: an invalid QVariant stays
// "no value"; numbers and texts that are numbers go to numeric kinds; anything
// else that the kind cannot take raises StoreError (3421 conversion, 6 overflow).
// Texts given to numeric kinds are read with "." as decimal separator.
QVariant ConvertForField(FieldKind kind, const QVariant& value);
// The same as ConvertForField with the text as a string value, without making one.
QVariant ConvertTextForField(FieldKind kind, QStringView text);

class RecordStore {
public:
    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Copies the template into a new private temporary file (mode 0600) and
    // opens it exclusively. Fails when the template is missing or not one of
    // ours, or when `password` does not match the digest it keeps.
    void Open(const QString& templatePath, const QString& password);
    // Releases and deletes the working file. Safe to call when not open.
    void Close();
    bool IsOpen() const;
    // Path of the private working file (empty when closed).
    QString WorkingFilePath() const;

    // Cursor.
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // at EOF: error 3021
    void MovePrevious();  // at BOF: error 3021
    void Move(int rows);  // relative to the current row; beyond either end gives EOF or BOF
    bool IsBOF() const;
    bool IsEOF() const;
    bool HasCurrentRow() const;
    // 0-based position of the current row, -1 when there is none.
    int AbsolutePosition() const;
    int RecordCount() const;
    // Called after every cursor move (also Move(0)).
    void SetMoveListener(std::function<void()> listener);

    // Rows.
    void AddNew();        // starts a new row, every field without value
    void Edit();          // starts editing the current row (error 3021 without one)
    void Update();        // saves the added or edited row (error 3020 without AddNew/Edit)
    void CancelUpdate();  // drops a pending add or edit (error 3020 without one)
    void Delete();        // deletes the current row (error 3021 without one)
    // Deletes every row; the cursor is then before the first row.
    void DeleteAllRows();
    bool IsEditing() const;

    // Transactions around several row operations.
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();  // the rows are as before BeginTransaction; cursor before the first row
    bool InTransaction() const;

    // Fields: position 0 is the row key, 1 to 46 the item's fields.
    int FieldCount() const { return kStoreFieldCount; }
    static FieldKind Kind(int position);    // error 3265 outside 0..46
    static int Position(const QString& name);  // error 3265 when no field has that name
    QVariant Value(int position) const;
    QVariant Value(const QString& name) const;
    bool IsNull(int position) const { return !Value(position).isValid(); }
    void SetValue(int position, const QVariant& value);
    void SetValue(const QString& name, const QVariant& value);

    // The current row's values (all 47), read in one go.
    ItemValues CurrentValues() const;
    // Every row's values in item order, read in one pass; the cursor stays.
    std::vector<ItemValues> AllValues() const;
    // Appends rows at the end (each as AddNew, SetValue for 1..46, Update),
    // without moving the cursor; used to fill the table in bulk.
    void AppendRows(const std::vector<ItemValues>& rows);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace torqa::project
