/*
 * Builds the language dialog at fixed positions, translates it, and fills its combo box from the
 * language files. The combo box index points into paths_, which ListLanguageFiles fills in step
 * with the list entries. Select shows the file name and translator of an entry and enables OK.
 * Accept stores the chosen path, closes the dialog and calls the application shell. Band paints
 * the decorative strip on the left, and F1 or the toolbar action opens the help text in a message
 * window.
 */
#include "gui/LanguageDialog.h"

#include "gui/IconRegistry.h"
#include "gui/LanguageTexts.h"
#include "gui/MessageBox.h"
#include "gui/PictureBox.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "platform/AppShell.h"
#include "platform/Beeper.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace torqa::gui {

namespace {

// The band on the left: blue, with a quiet pattern of belt drives drawn over it.
class Band final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The band is painted in three layers: flat blue, then a translucent gradient from white at
    // the top to dark blue at the bottom, then outline motifs.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor blue(48, 120, 255);
        p.fillRect(rect(), blue);
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, QColor(255, 255, 255, 50));
        shade.setColorAt(1, QColor(0, 0, 60, 60));
        p.fillRect(rect(), shade);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 60), 2));
        p.setBrush(Qt::NoBrush);
        const int w = width();
        // The motifs repeat every 46 pixels upward, starting 18 above the bottom, while y stays
        // above 56; this keeps the top of the band clear for the picture.
        for (int y = height() - 18; y > 56; y -= 46) {
            // Each motif is a circle of radius 10 at 32% of the width and one of radius 6 at 72%,
            // placed 14 higher. Two lines join their top edges (y-10 to y-20) and their bottom
            // edges (y+10 to y-8).
            p.drawEllipse(QPointF(w * 0.32, y), 10, 10);
            p.drawEllipse(QPointF(w * 0.72, y - 14), 6, 6);
            p.drawLine(QPointF(w * 0.32, y - 10), QPointF(w * 0.72, y - 20));
            p.drawLine(QPointF(w * 0.32, y + 10), QPointF(w * 0.72, y - 8));
        }
    }
};

QString LineOf(int labelKey, const QString& value) {
    // Gives "Label:  value", with the label taken from section "lbl" by the given key.
    return Tr(QStringLiteral("lbl"), labelKey, QString(), true) + QStringLiteral(":  ") + value;
}

}  // namespace

// Without an owner the dialog belongs to MainWindow(). The hints leave only a title bar and a
// close button.
LanguageDialog::LanguageDialog(QWidget* owner)
    : QDialog(owner ? owner : MainWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint) {
    setProperty("tag", QStringLiteral("58"));
    setWindowTitle(QStringLiteral("Idioma"));
    setFixedSize(PixelsX(5295), PixelsY(3015));

    band_ = new Band(this);
    band_->setGeometry(PixelsX(120), PixelsY(120), PixelsX(855), PixelsY(2295));
    // The band takes no input; it is not disabled, which would grey its picture.
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    band_->setFocusPolicy(Qt::NoFocus);
    // The picture is a child of the band so it moves with it; its position is set only after the
    // picture is loaded.
    imageIdioma_ = new PictureBox(band_);
    imageIdioma_->setFixedSize(PixelsX(480), PixelsY(480));

    frame_ = new QGroupBox(QStringLiteral("Idioma"), this);
    frame_->setProperty("tag", QStringLiteral("5811"));
    frame_->setGeometry(PixelsX(1080), PixelsY(120), PixelsX(4095), PixelsY(2295));

    label1_ = new QLabel(QStringLiteral("&Idioma:"), frame_);
    label1_->setProperty("tag", QStringLiteral("581101"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->move(PixelsX(120), PixelsY(360));

    comboIdioma_ = new QComboBox(frame_);
    comboIdioma_->setEditable(false);
    comboIdioma_->setGeometry(PixelsX(120), PixelsY(640), PixelsX(3855), PixelsY(315));
    label1_->setBuddy(comboIdioma_);

    labelArquivo_ = new QLabel(frame_);
    labelArquivo_->setTextFormat(Qt::PlainText);
    labelArquivo_->setWordWrap(true);
    labelArquivo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelArquivo_->setProperty("tag", QStringLiteral("100"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setProperty("tag", QStringLiteral("11"));
    ok_->setGeometry(PixelsX(2880), PixelsY(2520), PixelsX(1095), PixelsY(375));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel_->setProperty("tag", QStringLiteral("12"));
    cancel_->setGeometry(PixelsX(4080), PixelsY(2520), PixelsX(1095), PixelsY(375));

    toolbar_ = new QToolBar(this);
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The action starts with no text; its icon is set later from the 24-pixel list.
    help_ = toolbar_->addAction(QString());
    help_->setProperty("tag", QStringLiteral("911"));
    help_->setProperty("key", QStringLiteral("Ajuda"));
    help_->setToolTip(QStringLiteral("Ajuda"));

    // Loading, in order: icon, interface font, translation, layout, cues and frames, the list.
    setWindowIcon(CurrentIcons().Icon(QStringLiteral("Idioma")));
    // When a 16-pixel picture exists it replaces the multi-size icon set just above, so the window
    // icon becomes that single picture.
    const QPixmap icon16 = CurrentIcons().Picture(ImageList::Icons16, QStringLiteral("Idioma"));
    if (!icon16.isNull()) setWindowIcon(QIcon(icon16));
    ApplyInterfaceFont(this);
    // Translation runs before adjustSize, so label1_ is sized to its translated caption.
    TranslateForm(this);
    label1_->adjustSize();

    // The picture centred across the band, as far from the top as from the sides.
    imageIdioma_->setPixmap(CurrentIcons().Picture(ImageList::Icons32, QStringLiteral("Idioma")));
    // Example: a band 60 pixels wide and a 32-pixel picture give 14, so the picture sits at (14,
    // 14).
    const int imageLeft = (band_->width() - imageIdioma_->width()) / 2;
    imageIdioma_->move(imageLeft, imageLeft);

    // The help button in the 24-pixel icons, centred on the OK button.
    toolbar_->setIconSize(QSize(24, 24));
    help_->setIcon(QIcon(CurrentIcons().Picture(ImageList::Icons24, QStringLiteral("Ajuda"))));
    toolbar_->adjustSize();
    // The height is taken from the size hint after the 24-pixel icon is set. Example: OK at y 168
    // and 25 high with a toolbar 30 high gives 168 + (25 - 30) / 2 = 166.
    const int toolbarHeight = toolbar_->sizeHint().height();
    toolbar_->setGeometry(PixelsX(120), ok_->y() + (ok_->height() - toolbarHeight) / 2, toolbar_->sizeHint().width(),
                          toolbarHeight);

    // The file label takes two lines and sits at the bottom of the frame.
    labelArquivo_->setText(QStringLiteral(" \n "));
    const int labelLeft = PixelsX(120);
    const int labelWidth = PixelsX(3855);
    const int labelHeight = labelArquivo_->heightForWidth(labelWidth);
    // The label sits at the frame's bottom, leaving the same gap below it as on its left.
    labelArquivo_->setGeometry(labelLeft, frame_->height() - labelHeight - labelLeft, labelWidth, labelHeight);

    ShowKeyboardCues(this);
    FixThemedFrames(this);

    // Connected before the list is filled, so Select runs for the entry that ListLanguageFiles
    // selects.
    connect(comboIdioma_, &QComboBox::currentIndexChanged, this, &LanguageDialog::Select);
    connect(ok_, &QPushButton::clicked, this, &LanguageDialog::Accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QAction::triggered, this, &LanguageDialog::ShowHelp);
    ListLanguageFiles();
    comboIdioma_->setFocus();
}

void LanguageDialog::ListLanguageFiles() {
    // Clearing with signals blocked keeps Select from running against the old paths_.
    comboIdioma_->blockSignals(true);
    comboIdioma_->clear();
    comboIdioma_->setCurrentIndex(-1);
    comboIdioma_->blockSignals(false);
    paths_.clear();
    const QString folder = LanguagesFolderPath();
    const QString inUse = LanguageFileInUse();
    int selected = -1;
    for (const QString& name : ListLanguageFileNames(folder)) {
        const QString path = folder + name;
        const LanguageFileFacts facts = ReadLanguageFileFacts(path);
        // Invalid files get neither a path nor an entry, which keeps paths_ and the list index for
        // index.
        if (!facts.valid) continue;
        paths_ << path;
        comboIdioma_->blockSignals(true);
        comboIdioma_->addItem(facts.language);
        // A combo box selects its first entry by itself; the list has no selection until the file in use comes.
        comboIdioma_->setCurrentIndex(selected);
        comboIdioma_->blockSignals(false);
        // This is a plain string comparison, so it matches only when the stored path is exactly
        // the folder plus the file name.
        if (path == inUse) {
            selected = comboIdioma_->count() - 1;
            comboIdioma_->setCurrentIndex(selected);
        }
    }
    // No selection signal fired in this case, so Select is called by hand to disable OK.
    if (selected < 0) Select(-1);  // no entry selected: OK stays disabled
    // With no valid files the file label is hidden, and OK was already disabled by the call above.
    if (comboIdioma_->count() == 0) labelArquivo_->hide();
}

void LanguageDialog::Select(int index) {
    // OK needs a selected entry: without one there is nothing to make the file in use.
    ok_->setEnabled(index >= 0 && index < paths_.size());
    if (index < 0 || index >= paths_.size()) return;
    const QString path = paths_[index];
    // Every occurrence of the folder path is removed, which leaves the bare file name.
    const QString name = QString(path).remove(LanguagesFolderPath());
    // The file is read again here; the facts from listing are not kept.
    const LanguageFileFacts facts = ReadLanguageFileFacts(path);
    const QString fileLine = LineOf(581201, name);
    const QString translatorLine = LineOf(581202, facts.translator);
    labelArquivo_->setText(fileLine + QLatin1Char('\n') + translatorLine);
}

void LanguageDialog::Accept() {
    const int index = comboIdioma_->currentIndex();
    // Without a valid entry nothing happens and the dialog stays open.
    if (index < 0 || index >= paths_.size()) return;
    SetLanguageFileInUse(paths_[index]);
    // The dialog closes before TraduzirPai and Exibir run, so both see the new file in use.
    accept();
    platform::AppShell& shell = platform::CurrentShell();
    shell.TraduzirPai();
    shell.Exibir();
}

// Four blocks, each a heading and two bullets, joined by carriage returns; the second block ends
// with the languages folder path. The message window turns the carriage returns into line breaks.
QString LanguageDialog::HelpText() {
    const QString cr = QStringLiteral("\r");
    const QString bullet = QStringLiteral("•  ");
    auto t = [](int n) { return Tr(QStringLiteral("hlp"), n); };
    QString s;
    s += cr + t(5810) + cr + bullet + t(5811) + cr + bullet + t(5812) + cr;
    s += cr + t(5820) + cr + bullet + t(5821) + cr + bullet + t(5822) + cr + LanguagesFolderPath() + cr;
    s += cr + t(5830) + cr + bullet + t(5831) + cr + bullet + t(5832) + cr;
    s += cr + t(5840) + cr + bullet + t(5841) + cr + bullet + t(5842);
    return s;
}

void LanguageDialog::ShowHelp() {
    // The message's title is the help tooltip and its topic is the dialog title, with the "Ajuda"
    // window icon, the "Idioma" picture and the information beep.
    ShowMessage(help_->toolTip(), windowTitle(), HelpText(), QStringLiteral("Ajuda"), QStringLiteral("Idioma"),
                platform::kBeepInformation);
}

void LanguageDialog::keyPressEvent(QKeyEvent* event) {
    // Only Shift, Ctrl and Alt are checked, so F1 with any of them goes on to QDialog.
    if (event->key() == Qt::Key_F1 && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        ShowHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowLanguageDialog(QWidget* owner) {
    // The dialog lives on the stack, and exec blocks until it is closed.
    LanguageDialog dialog(owner);
    dialog.exec();
}

}  // namespace torqa::gui
