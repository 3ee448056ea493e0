#pragma once
// The project information sheet: the twelve header values of the project
// (from, to, title, date, number, revision, footnote, description, category,
// status, comments, additional information) on two tabs. Opened from Edit >
// Project Information, and by File > New in its new-project mode. OK copies the
// fields into the project header, marks the project modified and refreshes the
// active report page; Cancel changes nothing but what the history commands did.

#include "sheets/InputSheet.h"

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;

namespace torqa::sheets {

class HistoryCombo;
class HistoryField;
class MultiLineBox;

class FichaProjeto final : public InputSheet {
    Q_OBJECT
public:
    // Builds and loads the sheet; the mode comes from the document's CreatingProject.
    explicit FichaProjeto(QWidget* owner = nullptr);
    ~FichaProjeto() override;

    static constexpr int kHistoryFields = 8;
    // ComboH(i) and its field, i = 1..8.
    HistoryField* History(int i) const { return history_[static_cast<size_t>(i - 1)]; }
    HistoryCombo* Combo(int i) const;
    QLabel* Label(int i) const { return labels_[static_cast<size_t>(i - 1)]; }
    // TextMultilinha(i), i = 1..3.
    MultiLineBox* MultiLine(int i) const { return multiLine_[static_cast<size_t>(i - 1)]; }
    QDateEdit* DatePicker() const { return date_; }

    void PrepareProjectSheet();
    void LoadProjectInfo();
    void StoreProjectInfo();
    void ShowHelp() override;

    // The maximum lengths of the eight history fields.
    static constexpr std::array<int, kHistoryFields> kMaxLengths{50, 50, 50, 25, 25, 100, 50, 50};

protected:
    int TabOfPage(int index) const override { return index / (index >= 10 ? 10 : 1); }
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int result) override;

private:
    void Accept();

    std::array<HistoryField*, kHistoryFields> history_{};
    std::array<QLabel*, kHistoryFields> labels_{};
    std::array<MultiLineBox*, 3> multiLine_{};
    QDateEdit* date_ = nullptr;
    bool creating_ = false;
    bool focusedOnce_ = false;
};

// Shows the sheet modally over the owner (Edit > Project Information, File > New).
void ShowProjectSheet(QWidget* owner);

}  // namespace torqa::sheets
