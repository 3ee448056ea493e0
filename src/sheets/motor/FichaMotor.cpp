/*
 * Builds the motor sheet's window from design sizes in twips and then runs it as a view of a
 * MotorSheetModel. Every list pick, padlock click or load goes into the model, and Sync copies the
 * model's lists, texts, visibilities and pictures back into the controls. The constructor's order
 * matters: controls are created, translated and laid out before the model loads its defaults and
 * the first Sync fills them. OK writes the model into the drive data sheet and stores the
 * new-motor defaults. OK and Cancel only hide the dialog, while the close box marks it discarded
 * and deletes it, so MotorSheetLauncher builds a new one at the next opening.
 */
#include "sheets/motor/FichaMotor.h"

#include "core/Settings.h"
#include "gui/IconRegistry.h"
#include "gui/MessageBox.h"
#include "gui/PictureBox.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace torqa::sheets {
namespace {

using gui::PixelsX;
using gui::PixelsY;

// Design sizes, in twips.
constexpr int kClientWidth = 7500;
constexpr int kClientHeight = 5295;
// Frames start at x = 120, so a width of 7260 leaves the same 120 twips free on the right of the
// 7500-twip client area.
constexpr int kFrameWidth = 7260;
constexpr int kLeftPicture = 120;   // pictures of the left column
constexpr int kLeftField = 720;     // labels and fields of the left column
constexpr int kRightPicture = 4200;
constexpr int kRightField = 4800;
constexpr int kFullWidth = 6420;    // a field across both columns
constexpr int kLeftWidth = 3360;    // a field of the left column
constexpr int kRightWidth = 2340;   // a field of the right column
constexpr int kShortWidth = 1215;   // a number field or list with its unit beside it
// A unit label or list starts this far right of its short field: 1290 - 1215 leaves a 75-twip gap
// after the field.
constexpr int kUnitLeftOffset = 1290;
constexpr int kPictureSize = 480;
constexpr int kLabelHeight = 195;
constexpr int kFieldHeight = 315;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kFrameTop = 90;  // rows start below the frame's caption and border

// Converts each twip value to pixels per axis with PixelsX and PixelsY. The geometry is relative
// to the widget's parent, so controls inside a frame are positioned from the frame's corner.
void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(PixelsX(x), PixelsY(y), PixelsX(width), PixelsY(height));
}

// A control inside a frame, its top given from the frame's top row.
void PlaceInFrame(QWidget* w, int x, int y, int width, int height) { Place(w, x, y + kFrameTop, width, height); }

void SetTag(QObject* o, const QString& tag) { o->setProperty("tag", tag); }

// The sheet's output boxes and fixed lists are disabled, but what they show
// must stay readable: their disabled text takes the colour of enabled text.
void KeepTextReadable(QWidget* w) {
    // Only the Disabled colour group changes: for each of the three roles it takes the Active
    // colour. The palette is set on this widget alone.
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    w->setPalette(p);
}

}  // namespace

// The window flags give a fixed-size dialog with a title bar and a close box; the close box leads
// to closeEvent.
FichaMotor::FichaMotor(MotorDriveSheetFields& driveSheet, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      driveSheet_(driveSheet) {
    SetTag(this, QStringLiteral("45"));
    setWindowTitle(QStringLiteral("Dados do Motor Elétrico"));
    // The design size; ApplySheetLayout may narrow it later when field pictures are off.
    setFixedSize(PixelsX(kClientWidth), PixelsY(kClientHeight));
    // TranslateForm and the caption edits below work on these controls, so they must exist first.
    CreateControls();

    // Loading, in order: icon, interface font, translation, captions without
    // "&", the key label's caption kept, layout, preparation, defaults.
    setWindowIcon(gui::CurrentIcons().Icon(QStringLiteral("Motor")));
    gui::ApplyInterfaceFont(this);
    gui::TranslateForm(this);
    // These two labels have no buddy, so any "&" their translated caption carries is removed
    // rather than left to show a mnemonic that leads nowhere.
    speedLabel_->setText(speedLabel_->text().remove(QLatin1Char('&')));
    keyStandardLabel_->setText(keyStandardLabel_->text().remove(QLatin1Char('&')));
    // Saved before Sync first appends the unit, so each Sync builds the caption from this plain
    // text instead of appending to the previous result.
    keyLabelCaption_ = keyLabel_->text();
    // Runs on the design positions. PrepareMotorSheet then places the toolbars from the moved
    // positions of OK and the frame list, so these two steps cannot swap.
    ApplySheetLayout();
    // Must come before LoadDefaults. Selecting an institution sets the key-standard index, and
    // SetIndex rejects an index when the key-standard entries set here are not yet there.
    PrepareMotorSheet();
    gui::ShowKeyboardCues(this);
    gui::FixThemedFrames(this);
    // The model's shown flag is still false here, so no beep sounds while the defaults load.
    model_.LoadDefaults(core::AppSettings().OpNovoMotor, CurrentMotorUserUnits());
    Sync();
}

FichaMotor::~FichaMotor() = default;

// Every helper below registers its control in designed_, and each picture also in pictures_, so
// that ApplySheetLayout can move or hide them. Rows inside frames are given from the frame's top
// row through PlaceInFrame.
void FichaMotor::CreateControls() {
    const auto picture = [this](QWidget* parent, int x, int y) {
        auto* p = new gui::PictureBox(parent);
        PlaceInFrame(p, x, y, kPictureSize, kPictureSize);
        p->setAlignment(Qt::AlignCenter);
        pictures_ << p;
        designed_ << p;
        return p;
    };
    const auto label = [this](QWidget* parent, const char* tag, const QString& design, int x, int y, int width) {
        auto* l = new QLabel(design, parent);
        SetTag(l, QString::fromLatin1(tag));
        l->setTextFormat(Qt::PlainText);
        PlaceInFrame(l, x, y, width, kLabelHeight);
        designed_ << l;
        return l;
    };
    // The combo is stored in combos_ at its list id. It reports only the activated signal, which
    // Qt emits for user picks and not for setCurrentIndex, so Sync's own index changes never loop
    // back into Pick.
    const auto combo = [this](QWidget* parent, MotorListId id, int x, int y, int width) {
        auto* c = new QComboBox(parent);
        SetTag(c, QStringLiteral("100"));
        PlaceInFrame(c, x, y, width, kFieldHeight);
        combos_[static_cast<int>(id)] = c;
        designed_ << c;
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, id](int index) { Pick(id, index); });
        return c;
    };
    // An output box: disabled so the user cannot type in it, with its text kept readable.
    const auto box = [this](QWidget* parent, int x, int y, int width) {
        auto* t = new QLineEdit(parent);
        PlaceInFrame(t, x, y, width, kFieldHeight);
        t->setEnabled(false);
        KeepTextReadable(t);
        designed_ << t;
        return t;
    };

    // Frame 1: the motor.
    frame1_ = new QGroupBox(QStringLiteral("Motor Elétrico - Corrente Alternada - Assíncrono - Baixa Voltagem"), this);
    SetTag(frame1_, QStringLiteral("4511"));
    // The frame's height adds kFrameTop, because PlaceInFrame shifts every row down by that
    // amount.
    Place(frame1_, 120, 60, kFrameWidth, 2820 + kFrameTop);
    designed_ << frame1_;

    institutionImage_ = picture(frame1_, kLeftPicture, 300);
    auto* institutionLabel = label(frame1_, "411201", QStringLiteral("&Instituição Normativa"), kLeftField, 240, kFullWidth);
    institutionLabel->setBuddy(combo(frame1_, MotorListId::Institution, kLeftField, 450, kFullWidth));

    auto* typeImage = picture(frame1_, kLeftPicture, 930);
    // The two type captions share one place. Sync shows the first only for an IEC institution and
    // the second otherwise; both lead to the same list.
    typeLabel_[0] = label(frame1_, "451101", QStringLiteral("&Tipo de Motor - Grau de Proteção"), kLeftField, 870, kFullWidth);
    typeLabel_[1] = label(frame1_, "451102", QStringLiteral("&Tipo de Motor - Fechamento"), kLeftField, 870, kFullWidth);
    QComboBox* type = combo(frame1_, MotorListId::Type, kLeftField, 1080, kFullWidth);
    typeLabel_[0]->setBuddy(type);
    typeLabel_[1]->setBuddy(type);
    auto* efficiency = label(frame1_, "451103", QStringLiteral("Nível de &Eficiência"), kLeftField, 870, kFullWidth);
    efficiency->setVisible(false);

    hzImage_ = picture(frame1_, kLeftPicture, 1560);
    hzLabel_ = label(frame1_, "451104", QStringLiteral("&Freqüência"), kLeftField, 1500, kLeftWidth);
    hzLabel_->setBuddy(combo(frame1_, MotorListId::Frequency, kLeftField, 1710, kShortWidth));
    // The unit labels sit 45 twips lower than their fields (1755 against 1710), so their text
    // lines up with the field's text.
    label(frame1_, "100", QStringLiteral("Hz"), kLeftField + kUnitLeftOffset, 1755, 600);

    auto* polesImage = picture(frame1_, kRightPicture, 1560);
    auto* polesLabel = label(frame1_, "451105", QStringLiteral("&Número de Pólos"), kRightField, 1500, kRightWidth);
    polesLabel->setBuddy(combo(frame1_, MotorListId::Poles, kRightField, 1710, kShortWidth));
    label(frame1_, "451106", QStringLiteral("pólos"), kRightField + kUnitLeftOffset, 1755, 870);

    auto* powerImage = picture(frame1_, kLeftPicture, 2190);
    auto* powerLabel = label(frame1_, "412104", QStringLiteral("&Potência"), kLeftField, 2130, kLeftWidth);
    powerLabel->setBuddy(combo(frame1_, MotorListId::PowerKw, kLeftField, 2340, kShortWidth));
    // The kW and HP lists share one place. Sync shows only the one the model's unit choice makes
    // visible.
    combo(frame1_, MotorListId::PowerHp, kLeftField, 2340, kShortWidth);
    combo(frame1_, MotorListId::PowerUnit, kLeftField + kUnitLeftOffset, 2340, 840);

    auto* speedImage = picture(frame1_, kRightPicture, 2190);
    speedLabel_ = label(frame1_, "412105", QStringLiteral("Rotação"), kRightField, 2130, kRightWidth);
    speed_ = box(frame1_, kRightField, 2340, kShortWidth);
    label(frame1_, "100", QStringLiteral("rpm"), kRightField + kUnitLeftOffset, 2385, 870);

    // Frame 2: construction.
    frame2_ = new QGroupBox(QStringLiteral("Dados Construtivos"), this);
    SetTag(frame2_, QStringLiteral("4512"));
    Place(frame2_, 120, 3030, kFrameWidth, 1560 + kFrameTop);
    designed_ << frame2_;

    auto* frameImage = picture(frame2_, kLeftPicture, 300);
    auto* frameLabel = label(frame2_, "451201", QStringLiteral("&Carcaça do Motor"), kLeftField, 240, kLeftWidth);
    QComboBox* frameList = combo(frame2_, MotorListId::Frame, kLeftField, 450, kLeftWidth);
    frameLabel->setBuddy(frameList);
    // The padlock can disable this list, and its chosen frame must still be readable.
    KeepTextReadable(frameList);
    padlockBar_ = new QToolBar(frame2_);
    // The action is checkable. Its icon and the toolbar's place are set in PrepareMotorSheet, and
    // Sync keeps its checked state equal to the model's padlock.
    padlock_ = padlockBar_->addAction(QString());
    padlock_->setCheckable(true);
    SetTag(padlock_, QStringLiteral("4211"));
    padlock_->setToolTip(QStringLiteral("Seleção automática"));
    connect(padlock_, &QAction::triggered, this, [this] { ClickPadlock(); });
    designed_ << padlockBar_;

    auto* diameterImage = picture(frame2_, kRightPicture, 300);
    auto* diameterLabel = label(frame2_, "412151", QStringLiteral("&Diâmetro do Eixo"), kRightField, 240, kRightWidth);
    // The metric and inch boxes overlap, and Sync shows one pair. Since the boxes are disabled,
    // the label's mnemonic goes to the unit list instead.
    diameter_[0] = box(frame2_, kRightField, 450, kShortWidth);
    diameter_[1] = box(frame2_, kRightField, 450, kShortWidth);
    diameterLabel->setBuddy(combo(frame2_, MotorListId::DimensionUnit, kRightField + kUnitLeftOffset, 450, 870));

    keyStandardImage_ = picture(frame2_, kLeftPicture, 930);
    keyStandardLabel_ = label(frame2_, "412171", QStringLiteral("Norma da União (Chaveta)"), kLeftField, 870, kLeftWidth);
    QComboBox* keyStandards = combo(frame2_, MotorListId::KeyStandard, kLeftField, 1080, kLeftWidth);
    // The model keeps this list disabled too: the key standard follows the institution and is
    // never picked here.
    keyStandards->setEnabled(false);
    KeepTextReadable(keyStandards);

    auto* keyImage = picture(frame2_, kRightPicture, 930);
    keyLabel_ = label(frame2_, "412173", QStringLiteral("Perfil da Chaveta"), kRightField, 870, kRightWidth);
    keySection_[0] = box(frame2_, kRightField, 1080, kRightWidth);
    keySection_[1] = box(frame2_, kRightField, 1080, kRightWidth);

    // Bottom row.
    toolbar1_ = new QToolBar(this);
    // Each entry becomes one action of the bottom toolbar, stored in messageButtons_ at its
    // MotorSheetButton value. The key becomes the object name, which PrepareMotorSheet uses as the
    // icon key. Sync leaves only one of the three visible.
    const struct {
        const char* key;
        const char* tag;
        const char* tip;
        MotorSheetButton button;
    } buttons[] = {
        {"Informação", "913", "Informação", MotorSheetButton::Information},
        {"Exclamação", "914", "Aviso", MotorSheetButton::Warning},
        {"Erro", "914", "Aviso", MotorSheetButton::Error},
    };
    for (const auto& b : buttons) {
        QAction* a = toolbar1_->addAction(QString());
        a->setObjectName(QString::fromUtf8(b.key));
        SetTag(a, QString::fromLatin1(b.tag));
        a->setToolTip(QString::fromUtf8(b.tip));
        const MotorSheetButton which = b.button;
        connect(a, &QAction::triggered, this, [this, which] { ShowButtonMessage(which); });
        messageButtons_[static_cast<int>(b.button)] = a;
    }
    designed_ << toolbar1_;

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    SetTag(ok_, QStringLiteral("11"));
    // OK's x = 7500 - 120 - 2 × 1095 - 120 = 5070, so it ends at 6165, 120 twips before Cancel at
    // 7500 - 120 - 1095 = 6285.
    Place(ok_, kClientWidth - 120 - 2 * kButtonWidth - 120, 4800, kButtonWidth, kButtonHeight);
    // Enter triggers OK, which goes through Accept and so hands the motor over.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { Accept(); });
    designed_ << ok_;
    cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
    SetTag(cancel_, QStringLiteral("12"));
    Place(cancel_, kClientWidth - 120 - kButtonWidth, 4800, kButtonWidth, kButtonHeight);
    // reject only hides the sheet; the model keeps its state for the next opening.
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    designed_ << cancel_;

    // Fixed field pictures; the institution's and the key standard's follow the choice.
    const gui::IconRegistry& icons = gui::CurrentIcons();
    typeImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("MotorProteção")));
    hzImage_->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("Freqüência")));
    polesImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("MotorPólos")));
    powerImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("Potência")));
    speedImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("Rotação")));
    frameImage->setPixmap(icons.Picture(gui::ImageList::Icons32, QStringLiteral("Motor")));
    diameterImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("Diâmetro")));
    keyImage->setPixmap(icons.Picture(gui::ImageList::Fields32, QStringLiteral("Chaveta")));
}

// ApplySheetLayout returns at once when field pictures are on.
void FichaMotor::ApplySheetLayout() {
    if (core::AppSettings().CamposComIcones) return;
    // Field pictures off: the pictures go, the controls right of them move
    // left by the distance from a picture to its label, and the frames and
    // the sheet become narrower by that distance.
    const int shift = hzLabel_->x() - hzImage_->x();
    for (QWidget* w : designed_) {
        if (pictures_.contains(w)) w->setVisible(false);
        if (w->x() > shift) w->move(w->x() - shift, w->y());
        if (qobject_cast<QGroupBox*>(w)) w->resize(w->width() - shift, w->height());
    }
    setFixedSize(width() - shift, height());
}

void FichaMotor::PrepareMotorSheet() {
    const gui::IconRegistry& icons = gui::CurrentIcons();
    // All toolbar icons here use the 24-pixel image list's size.
    const int button = gui::ImageSize(gui::ImageList::Icons24);

    // The message toolbar: one button in size, centred on OK.
    toolbar1_->setIconSize(QSize(button, button));
    for (QAction* a : messageButtons_) a->setIcon(icons.Picture(gui::ImageList::Icons24, a->objectName()));
    const QSize toolbarSize = toolbar1_->sizeHint();
    // The toolbar is one button wide (the first button's width plus 2 pixels), because only one of
    // its three buttons is visible at a time. It is centred vertically on OK: y = OK's y + (OK's
    // height - toolbar height) / 2.
    const int oneButton = toolbar1_->widgetForAction(messageButtons_[0])->sizeHint().width() + 2;
    toolbar1_->setGeometry(PixelsX(120), ok_->y() + (ok_->height() - toolbarSize.height()) / 2, oneButton,
                           toolbarSize.height());

    // The padlock: at the frame list's right end, centred on it; the list ends where it begins.
    padlockBar_->setIconSize(QSize(button, button));
    padlock_->setIcon(icons.Picture(gui::ImageList::Icons24, QStringLiteral("CadeadoAberto")));
    QComboBox* frames = Combo(MotorListId::Frame);
    const QSize padlockSize = padlockBar_->sizeHint();
    padlockBar_->setGeometry(frames->x() + frames->width() - padlockSize.width(),
                             frames->y() + (frames->height() - padlockSize.height()) / 2, padlockSize.width(),
                             padlockSize.height());
    // The frame list is shortened to end where the padlock begins, so the two do not overlap.
    frames->resize(padlockBar_->x() - frames->x(), frames->height());

    // The key standards of the drive data sheet.
    QStringList standards = driveSheet_.MotorKeyStandardEntries();
    // The drive sheet's own entries are preferred, so the key-standard text that ApplyToDriveSheet
    // writes back matches one of that sheet's entries. The built-in translated texts are used only
    // when the drive sheet gives none.
    if (standards.isEmpty()) standards = MotorKeyStandardTexts();
    model_.SetKeyStandardEntries(standards);
}

// The tool button the toolbar made for the padlock action, or null when that widget is not a
// QToolButton.
QToolButton* FichaMotor::Padlock() const { return qobject_cast<QToolButton*>(padlockBar_->widgetForAction(padlock_)); }

void FichaMotor::Sync() {
    for (int i = 0; i < kMotorListCount; ++i) {
        const MotorList& list = model_.List(static_cast<MotorListId>(i));
        QComboBox* c = combos_[i];
        // Blocking the combo's signals keeps clear, addItems and setCurrentIndex from reaching any
        // handler while the model's state is copied in.
        const QSignalBlocker block(c);
        QStringList shown;
        for (int k = 0; k < c->count(); ++k) shown << c->itemText(k);
        // Items are replaced only when the texts differ, so an unchanged list is not cleared and
        // refilled on every Sync.
        if (shown != list.entries) {
            c->clear();
            c->addItems(list.entries);
        }
        // An index of -1 leaves the combo showing no entry.
        c->setCurrentIndex(list.index);
        c->setEnabled(list.enabled);
    }
    QComboBox* types = Combo(MotorListId::Type);
    // Sets item data from kMotorTypeMarks for as many entries as both the list and the table have.
    for (int k = 0; k < types->count() && k < kMotorTypeCount; ++k) types->setItemData(k, kMotorTypeMarks[k]);
    Combo(MotorListId::PowerKw)->setVisible(model_.KwListVisible());
    Combo(MotorListId::PowerHp)->setVisible(model_.HpListVisible());

    speed_->setText(model_.SpeedText());
    // Index 0 holds the metric boxes and index 1 the inch boxes; both pairs get their texts, and
    // only visibility tells which one shows.
    for (int inch = 0; inch < 2; ++inch) {
        diameter_[inch]->setText(model_.DiameterText(inch == 1));
        keySection_[inch]->setText(model_.KeySectionText(inch == 1));
    }
    diameter_[0]->setVisible(model_.MetricBoxesVisible());
    keySection_[0]->setVisible(model_.MetricBoxesVisible());
    diameter_[1]->setVisible(model_.InchBoxesVisible());
    keySection_[1]->setVisible(model_.InchBoxesVisible());
    keyLabel_->setText(model_.KeyLabelCaption(keyLabelCaption_));

    typeLabel_[0]->setVisible(model_.IecTypeLabelVisible());
    typeLabel_[1]->setVisible(!model_.IecTypeLabelVisible());

    const gui::IconRegistry& icons = gui::CurrentIcons();
    institutionImage_->setPixmap(icons.Picture(gui::ImageList::Fields32, model_.InstitutionPicture()));
    keyStandardImage_->setPixmap(icons.Picture(gui::ImageList::Fields32, model_.KeyStandardPicture()));
    {
        // The blocker keeps the state change from reaching the action's handlers, so copying the
        // model's padlock never counts as a click.
        const QSignalBlocker block(padlock_);
        padlock_->setChecked(model_.PadlockPressed());
    }
    padlock_->setIcon(icons.Picture(gui::ImageList::Icons24, model_.PadlockPicture()));

    // A button is visible only where its index equals the model's chosen button, so at most one of
    // the three shows.
    for (int b = 0; b < 3; ++b) messageButtons_[b]->setVisible(static_cast<int>(model_.VisibleButton()) == b);
    ok_->setEnabled(model_.OkEnabled());
}

// The model runs the whole cascade of the pick, and then every control is resynced, not only those
// the pick changed.
void FichaMotor::Pick(MotorListId list, int index) {
    model_.Select(list, index);
    Sync();
}

// The unit list cannot take focus while the padlock toggles and Sync runs. If the frame list loses
// focus because it becomes disabled, focus then cannot land on the unit list. Its own policy is
// restored afterwards.
void FichaMotor::ClickPadlock() {
    // The unit list stays out of the tab order while the focus moves.
    QComboBox* unit = Combo(MotorListId::DimensionUnit);
    const Qt::FocusPolicy policy = unit->focusPolicy();
    unit->setFocusPolicy(Qt::NoFocus);
    model_.TogglePadlock();
    Sync();
    // The request is always taken, which clears it, but focus moves only when the frame list is
    // enabled, that is, when the padlock was opened.
    if (model_.TakeFrameFocusRequest() && Combo(MotorListId::Frame)->isEnabled()) Combo(MotorListId::Frame)->setFocus();
    unit->setFocusPolicy(policy);
}

void FichaMotor::ShowButtonMessage(MotorSheetButton button) {
    const QAction* action = MessageButton(button);
    MotorSheetMessage m = model_.ButtonMessage(button, windowTitle());
    // The model's title is replaced by the clicked action's tooltip.
    m.title = action->toolTip();
    gui::ShowMessage(m.title, m.topic, m.text, m.iconKey, m.pictureKey, m.beepType);
}

// The drive sheet is written first, then the current choice is stored as the new-motor default,
// and only then is the dialog hidden.
void FichaMotor::Accept() {
    model_.ApplyToDriveSheet(driveSheet_, CurrentMotorUserUnits());
    core::AppSettings().OpNovoMotor = model_.NewMotorDefaults();
    accept();
}

void FichaMotor::done(int result) {
    // The flag is set for the whole run of QDialog::done. A close event that arrives during OK or
    // Cancel is therefore not taken for the close box.
    hidingByButton_ = true;
    QDialog::done(result);
    hidingByButton_ = false;
}

void FichaMotor::showEvent(QShowEvent* event) {
    // The model beeps only while this flag is true.
    model_.SetShown(true);
    QDialog::showEvent(event);
}

void FichaMotor::hideEvent(QHideEvent* event) {
    model_.SetShown(false);
    QDialog::hideEvent(event);
}

void FichaMotor::closeEvent(QCloseEvent* event) {
    if (!hidingByButton_) {
        // The close box: nothing is handed over, and the sheet is not kept.
        discarded_ = true;
        // The sheet deletes itself after closing. The launcher's QPointer then becomes null, and
        // IsDiscarded covers the time before deletion.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    QDialog::closeEvent(event);
}

FichaMotor& MotorSheetLauncher::Sheet() {
    // A new sheet is built when none is kept: the pointer is null after deletion, or the kept one
    // is already discarded. It loads again with the defaults.
    if (!sheet_ || sheet_->IsDiscarded()) sheet_ = new FichaMotor(driveSheet_, owner_);
    return *sheet_;
}

// exec blocks until the sheet is hidden by OK or Cancel or discarded by the close box.
void MotorSheetLauncher::Open() { Sheet().exec(); }

}  // namespace torqa::sheets
