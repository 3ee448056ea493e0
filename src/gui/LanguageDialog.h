#pragma once
// The language choice dialog: lists the valid language files of the
// languages folder by their language names, shows the file name and the
// translator of the selected entry, and on OK makes the selected file the one
// in use; the main window then translates itself again and the active page is
// shown again.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QAction;

namespace torqa::gui {

class PictureBox;

class LanguageDialog final : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* owner = nullptr);

    QComboBox* LanguageList() const { return comboIdioma_; }
    QLabel* FileLabel() const { return labelArquivo_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QAction* HelpButton() const { return help_; }
    // The full paths, entry for entry parallel to the language list.
    const QStringList& Paths() const { return paths_; }
    // The help text the help button shows.
    static QString HelpText();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ListLanguageFiles();
    void Select(int index);
    void Accept();
    void ShowHelp();

    QWidget* band_ = nullptr;
    PictureBox* imageIdioma_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* comboIdioma_ = nullptr;
    QLabel* labelArquivo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QAction* help_ = nullptr;
    QStringList paths_;
};

// Opens the dialog modally over the main window.
void ShowLanguageDialog(QWidget* owner);

}  // namespace torqa::gui
