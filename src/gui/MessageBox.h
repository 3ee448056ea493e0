#pragma once
// Torqa's own message window: a title, up to four rows of a 32-pixel picture,
// a bold topic and a wrapped text, and one OK button. In generic mode it shows
// one message (ShowMessage); in status mode the four design checks of the
// current drive item (ShowDriveStatus).

#include "engineering/DriveRecord.h"
#include "gui/IconRegistry.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace torqa::gui {

// The process-wide request that the opener fills and the window reads while it loads.
struct MessageRequest {
    bool genericMode = false;
    QString title;
    QString topic;
    QString text;        // carriage returns start new lines
    QString iconKey;     // window icon, 16-pixel list; empty: none
    QString pictureKey;  // row-1 picture, 32-pixel lists; empty: none
    std::int16_t beepType = 0;
};
MessageRequest& CurrentMessageRequest();

// What the status view needs of the current drive item: the drive record as
// the last calculation left it (status codes, detail codes and standard-size
// flags of the slots; its texts, icons and sound follow the status-code rules
// of engineering/StatusTexts.h) and the item position.
struct DriveStatusFacts {
    DriveRecord record;
    int itemNumber = 0;
    int itemCount = 0;
};

// The picture of a status icon key in an image list; a missing key gives an empty picture.
QPixmap StatusPicture(ImageList images, const QString& iconKey);
// The picture of a code's icon key (by its level and whether its slot's size is listed).
QPixmap StatusPicture(ImageList images, const QString& code, const DriveStatusFacts& facts);

// Shows a message modally without an owner and returns when it was closed.
void ShowMessage(const QString& title, const QString& topic, const QString& text, const QString& windowIconKey,
                 const QString& pictureKey, int beepType);
// Shows the four-row status view of the current drive item modally over `owner`.
void ShowDriveStatus(QWidget* owner, const DriveStatusFacts& facts);

class MessageWindow final : public QDialog {
    Q_OBJECT
public:
    // Reads the process-wide request; in status mode also `status` (required then).
    explicit MessageWindow(QWidget* owner = nullptr, const DriveStatusFacts* status = nullptr);
    ~MessageWindow() override;

    // The text Ctrl+C puts on the clipboard.
    QString CopyText() const;

    QLabel* Picture(int row) const { return pictures_[row - 1]; }
    QLabel* Topic(int row) const { return topics_[row - 1]; }
    QLabel* Text(int row) const { return texts_[row - 1]; }
    QPushButton* OkButton() const { return ok_; }
    bool RowVisible(int row) const { return row == 1 || !generic_; }
    int BeepType() const { return beepType_; }
    // Allowances used when the title was measured.
    int CaptionIconAllowance() const { return captionIconAllowance_; }
    int CaptionButtonsAllowance() const { return captionButtonsAllowance_; }
    // The bottom of the white message area (top of the button strip).
    int MessageAreaBottom() const { return areaBottom_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool HandleKey(QKeyEvent* event);
    void SetFonts();
    void Fill(const DriveStatusFacts* status);
    void Layout();

    bool generic_ = true;
    std::array<QLabel*, 4> pictures_{};
    std::array<QLabel*, 4> topics_{};
    std::array<QLabel*, 4> texts_{};
    QLabel* titleLabel_ = nullptr;  // measures the title in the caption font
    QLabel* widthLabel_ = nullptr;  // measures unwrapped texts in the message font
    QPushButton* ok_ = nullptr;
    std::array<QString, 4> rawTexts_;  // the texts as given (line breaks as carriage returns)
    std::array<QString, 4> rawTopics_;
    int captionIconAllowance_ = 16;
    int captionButtonsAllowance_ = 24;
    int beepType_ = 0;
    int areaBottom_ = 0;
    bool beeped_ = false;
    bool cursorPushed_ = false;
};

}  // namespace torqa::gui
