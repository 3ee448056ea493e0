/*
 * Drives the motor sheet through its launcher as a user would, over a shown owner window with the
 * English language file, and checks what the sheet shows and what it writes into a recording drive
 * data sheet. Each test gets a fresh launcher and default settings in SetUp, and TearDown restores
 * the whole settings object it saved. Picks go through the combo's activated signal like a real
 * choice. OK hands the motor over and keeps the sheet, Cancel and Esc hide it without writing, and
 * the close box discards it so the next opening starts from defaults.
 */
#include "MotorTestSupport.h"

#include "core/Settings.h"
#include "gui/MessageBox.h"
#include "platform/testing/Fakes.h"
#include "sheets/motor/FichaMotor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace torqa::sheets {
namespace {

using testing::LanguageInUse;
using testing::RecordingDriveSheet;

// A drive data sheet window with the motor fields behind it, and its launcher.
class FichaMotorTest : public ::testing::Test {
protected:
    // TestApp makes sure an application object exists before any widget is built. The whole
    // settings object is copied before the defaults are set, and the owner is shown so the
    // launcher has a visible parent for the sheet.
    void SetUp() override {
        testing::TestApp();
        auto& s = core::AppSettings();
        saved_ = s;
        s.CamposComIcones = true;
        s.UnidadesMedida = core::kDefaultUnidadesMedida;
        s.AlgarismosSig = core::kDefaultAlgarismosSig;
        s.OpNovoMotor = core::kDefaultOpNovoMotor;
        owner_ = std::make_unique<QWidget>();
        owner_->resize(800, 600);
        owner_->show();
        launcher_ = std::make_unique<MotorSheetLauncher>(drive_, owner_.get());
    }
    // The launcher was built with a pointer to the owner, so it goes first. Restoring saved_
    // undoes both the settings a test changes and those the sheet writes, such as OpNovoMotor.
    void TearDown() override {
        launcher_.reset();
        owner_.reset();
        core::AppSettings() = saved_;
    }

    FichaMotor& Sheet() { return launcher_->Sheet(); }
    // The user picks the entry that shows `text`.
    static void Pick(FichaMotor& sheet, MotorListId list, const QString& text) {
        QComboBox* combo = sheet.Combo(list);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Members are built in declaration order, so the English file is in use before the launcher
    // and the sheet exist, and it is put back only after they are gone.
    LanguageInUse english_{QStringLiteral("English.lng")};
    RecordingDriveSheet drive_;
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<MotorSheetLauncher> launcher_;
    core::Settings saved_;
};

TEST_F(FichaMotorTest, FirstOpeningShowsTheFactoryMotor) {
    FichaMotor& s = Sheet();
    s.show();
    EXPECT_EQ(s.windowTitle(), "Electric Motor Data");
    EXPECT_EQ(s.Combo(MotorListId::Institution)->currentText(), "IEC - International Electrotechnical Commission");
    EXPECT_EQ(s.Combo(MotorListId::Type)->currentText(), "Three-phase, totally enclosed (IP55)");
    EXPECT_EQ(s.Combo(MotorListId::Type)->itemData(0).toInt(), 1);
    EXPECT_EQ(s.Combo(MotorListId::Type)->itemData(3).toInt(), 0);
    EXPECT_EQ(s.Combo(MotorListId::Frequency)->currentText(), "50");
    EXPECT_EQ(s.Combo(MotorListId::Poles)->currentText(), "4");
    EXPECT_EQ(s.SpeedBox()->text(), "1440");
    EXPECT_FALSE(s.SpeedBox()->isEnabled());
    EXPECT_TRUE(s.Combo(MotorListId::PowerKw)->isVisible());
    EXPECT_FALSE(s.Combo(MotorListId::PowerHp)->isVisible());
    EXPECT_EQ(s.Combo(MotorListId::PowerKw)->currentText(), "0.12");
    EXPECT_EQ(s.Combo(MotorListId::PowerUnit)->currentText(), "kW");
    // A checked padlock means automatic selection, which keeps the frame and key standard lists
    // disabled.
    EXPECT_TRUE(s.PadlockAction()->isChecked());
    EXPECT_FALSE(s.Combo(MotorListId::Frame)->isEnabled());
    EXPECT_EQ(s.Combo(MotorListId::Frame)->currentText(), "63");
    EXPECT_TRUE(s.DiameterBox(false)->isVisible());
    EXPECT_FALSE(s.DiameterBox(true)->isVisible());
    EXPECT_EQ(s.DiameterBox(false)->text(), "11");
    EXPECT_EQ(s.KeySectionBox(false)->text(), "4 × 4");
    EXPECT_EQ(s.Combo(MotorListId::KeyStandard)->currentText(), "DIN 6885-1 - Parallel key");
    EXPECT_FALSE(s.Combo(MotorListId::KeyStandard)->isEnabled());
    EXPECT_EQ(s.KeySectionLabel()->text(), "Key Section  [mm]");
    EXPECT_TRUE(s.TypeLabel(1)->isVisible());
    EXPECT_FALSE(s.TypeLabel(2)->isVisible());
    EXPECT_TRUE(s.MessageButton(MotorSheetButton::Information)->isVisible());
    EXPECT_FALSE(s.MessageButton(MotorSheetButton::Warning)->isVisible());
    EXPECT_FALSE(s.MessageButton(MotorSheetButton::Error)->isVisible());
    EXPECT_EQ(s.MessageButton(MotorSheetButton::Information)->toolTip(), "Information");
    EXPECT_EQ(s.PadlockAction()->toolTip(), "Automatic selection");
    EXPECT_TRUE(s.OkButton()->isEnabled());
    EXPECT_TRUE(s.OkButton()->isDefault());
    EXPECT_EQ(s.OkButton()->text(), "OK");
    EXPECT_EQ(s.CancelButton()->text(), "Cancel");
    EXPECT_FALSE(s.InstitutionPicture()->pixmap().isNull());
    // Labels keep their access keys, but not the speed and key-standard labels.
    const QList<QLabel*> labels = s.findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* l : labels) texts << l->text();
    EXPECT_TRUE(texts.contains("&Standards Body"));
    EXPECT_TRUE(texts.contains("Speed"));
    EXPECT_TRUE(texts.contains("Shaft Key"));
    for (const QString& t : texts) EXPECT_FALSE(t.contains(QStringLiteral("•")) || t.startsWith('?')) << t.toStdString();
}

TEST_F(FichaMotorTest, PortugueseTextsAreComplete) {
    // This switches to the Portuguese file before the first Sheet() call builds the sheet; its
    // destructor brings back the English file set by english_. The drive sheet's key standard
    // entries are replaced with MotorKeyStandardTexts, which the next checks show coming out in
    // Portuguese.
    LanguageInUse portuguese(QStringLiteral("Portugues.lng"));
    drive_.keyStandards = MotorKeyStandardTexts();
    FichaMotor& s = Sheet();
    EXPECT_EQ(s.windowTitle(), "Dados do Motor Elétrico");
    EXPECT_EQ(s.Combo(MotorListId::KeyStandard)->currentText(), "DIN 6885-1 - Chaveta paralela");
    EXPECT_EQ(s.KeySectionLabel()->text(), "Perfil da Chaveta  [mm]");
    for (const QLabel* l : s.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("•")) || l->text().startsWith('?')) << l->text().toStdString();
    for (int i = 0; i < kMotorTypeCount; ++i)
        EXPECT_GT(s.Combo(MotorListId::Type)->itemText(i).size(), 1) << i;
    for (MotorSheetButton b : {MotorSheetButton::Information, MotorSheetButton::Warning, MotorSheetButton::Error}) {
        // The messages of all three buttons are built from the model directly, without opening a
        // window.
        const MotorSheetMessage m = s.Model().ButtonMessage(b, s.windowTitle());
        EXPECT_FALSE(m.text.contains(QStringLiteral("••"))) << m.text.toStdString();
    }
}

TEST_F(FichaMotorTest, OkHandsTheMotorOverHidesTheSheetAndKeepsTheChoice) {
    // A "2" as the second digit makes HP the power unit at opening, as the next check shows.
    core::AppSettings().UnidadesMedida = QStringLiteral("1211111111");  // HP
    FichaMotor& s = Sheet();
    s.show();
    EXPECT_EQ(s.Combo(MotorListId::PowerUnit)->currentText(), "HP");
    Pick(s, MotorListId::PowerUnit, "kW");
    Pick(s, MotorListId::PowerKw, "0.75");
    Pick(s, MotorListId::Poles, "2");
    QTest::mouseClick(s.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(launcher_->Kept(), &s);
    EXPECT_EQ(drive_.model, "IEC - Three-phase, totally enclosed (IP55)");
    // The power is handed over in HP even though kW was picked: 0.75 kW divided by 0.7457 kW per
    // HP is about 1.00577, written as "1.0058".
    EXPECT_EQ(drive_.power, "1.0058");
    EXPECT_EQ(drive_.speed, "2900");
    EXPECT_EQ(drive_.shaft, "19");
    EXPECT_EQ(drive_.keyStandard, "DIN 6885-1 - Parallel key");
    EXPECT_EQ(core::AppSettings().OpNovoMotor, "10411");
    // Reopened, it is the same sheet as it was left.
    FichaMotor& again = Sheet();
    EXPECT_EQ(&again, &s);
    EXPECT_EQ(again.Combo(MotorListId::PowerKw)->currentText(), "0.75");
    EXPECT_EQ(again.Combo(MotorListId::Poles)->currentText(), "2");
}

TEST_F(FichaMotorTest, CancelWritesNothingAndReopeningKeepsTheChangedSelection) {
    FichaMotor& s = Sheet();
    s.show();
    Pick(s, MotorListId::Institution, "NEMA - National Electrical Manufacturers Association");
    EXPECT_TRUE(s.TypeLabel(2)->isVisible());
    EXPECT_FALSE(s.TypeLabel(1)->isVisible());
    // Picking NEMA reloads the frame list with 110 entries.
    EXPECT_EQ(s.Combo(MotorListId::Frame)->count(), 110);
    QTest::mouseClick(s.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(drive_.writes, 0);
    // Cancel writes nothing into the drive sheet, yet the institution choice still reaches
    // OpNovoMotor.
    EXPECT_EQ(core::AppSettings().OpNovoMotor, "10412");
    // Esc hides it the same way.
    s.show();
    EXPECT_EQ(s.Combo(MotorListId::Institution)->currentIndex(), 1);
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    // Esc hides the sheet but does not discard it, so the launcher keeps the same object with NEMA
    // still picked.
    EXPECT_FALSE(s.IsDiscarded());
    EXPECT_EQ(&Sheet(), &s);
    EXPECT_EQ(Sheet().Combo(MotorListId::Institution)->currentIndex(), 1);
    EXPECT_EQ(drive_.writes, 0);
}

TEST_F(FichaMotorTest, CloseBoxDiscardsTheSheetAndTheNextOpeningLoadsTheDefaults) {
    // A QPointer is used because closing may delete the sheet. Flushing the posted DeferredDelete
    // events carries out that deletion, after which the launcher keeps nothing and the next
    // Sheet() builds a fresh sheet with the defaults.
    QPointer<FichaMotor> s = &Sheet();
    s->show();
    Pick(*s, MotorListId::Institution, "NEMA - National Electrical Manufacturers Association");
    s->close();
    EXPECT_TRUE(s.isNull() || s->IsDiscarded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(launcher_->Kept(), nullptr);
    EXPECT_EQ(drive_.writes, 0);
    FichaMotor& fresh = Sheet();
    EXPECT_EQ(fresh.Combo(MotorListId::Institution)->currentIndex(), 0);
}

TEST_F(FichaMotorTest, OpenIsModalOverItsOwnerAndReturnsWhenTheSheetIsHidden) {
    bool modal = false;
    QWidget* parent = nullptr;
    // The zero timer fires only once Open's modal loop is running. It reads the active modal
    // widget and clicks OK, which hides the sheet and lets Open return.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<FichaMotor*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        modal = sheet->isModal();
        parent = sheet->parentWidget();
        sheet->OkButton()->click();
    });
    launcher_->Open();
    EXPECT_TRUE(modal);
    EXPECT_EQ(parent, owner_.get());
    ASSERT_NE(launcher_->Kept(), nullptr);
    EXPECT_TRUE(launcher_->Kept()->isHidden());
    // Nothing was changed, so the factory motor's power is what is handed over.
    EXPECT_EQ(drive_.power, "0.12");
}

TEST_F(FichaMotorTest, PadlockReleaseEnablesTheFrameListAndGivesItTheFocus) {
    FichaMotor& s = Sheet();
    s.show();
    s.activateWindow();
    // The sheet must be the active window, or hasFocus on the frame list below could not become
    // true.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    // In automatic mode, 45 kW selects frame 225M.
    Pick(s, MotorListId::PowerKw, "45");
    EXPECT_EQ(s.Combo(MotorListId::Frame)->currentText(), "225M");
    QTest::mouseClick(s.Padlock(), Qt::LeftButton);
    EXPECT_FALSE(s.PadlockAction()->isChecked());
    EXPECT_TRUE(s.Combo(MotorListId::Frame)->isEnabled());
    EXPECT_TRUE(s.Combo(MotorListId::Frame)->hasFocus());
    EXPECT_EQ(s.Combo(MotorListId::Frame)->currentText(), "225M");
    EXPECT_EQ(s.DiameterBox(false)->text(), "60");
    Pick(s, MotorListId::Frame, "280S");
    EXPECT_EQ(s.DiameterBox(false)->text(), "75");
    EXPECT_EQ(s.KeySectionBox(false)->text(), "20 × 12");
    // Locking again returns to the frame the automatic selection gave, not the 280S picked by
    // hand.
    QTest::mouseClick(s.Padlock(), Qt::LeftButton);
    EXPECT_TRUE(s.PadlockAction()->isChecked());
    EXPECT_EQ(s.Combo(MotorListId::Frame)->currentText(), "225M");
    EXPECT_FALSE(s.Combo(MotorListId::Frame)->isEnabled());
}

TEST_F(FichaMotorTest, UnitListsChooseTheVisibleBoxes) {
    FichaMotor& s = Sheet();
    s.show();
    Pick(s, MotorListId::PowerUnit, "HP");
    EXPECT_TRUE(s.Combo(MotorListId::PowerHp)->isVisible());
    EXPECT_FALSE(s.Combo(MotorListId::PowerKw)->isVisible());
    EXPECT_EQ(s.Combo(MotorListId::PowerHp)->currentText(), "0.16");
    Pick(s, MotorListId::DimensionUnit, "in");
    EXPECT_TRUE(s.DiameterBox(true)->isVisible());
    EXPECT_FALSE(s.DiameterBox(false)->isVisible());
    EXPECT_TRUE(s.KeySectionBox(true)->isVisible());
    // The 11 mm shaft is shown in inches: 11 / 25.4 = 0.43307.
    EXPECT_EQ(s.DiameterBox(true)->text(), "0.43307");
    EXPECT_EQ(s.KeySectionLabel()->text(), "Key Section  [in]");
    // Both shaft boxes and both key boxes stand in one place.
    EXPECT_EQ(s.DiameterBox(true)->geometry(), s.DiameterBox(false)->geometry());
    EXPECT_EQ(s.KeySectionBox(true)->geometry(), s.KeySectionBox(false)->geometry());
    EXPECT_EQ(s.Combo(MotorListId::PowerKw)->geometry(), s.Combo(MotorListId::PowerHp)->geometry());
}

TEST_F(FichaMotorTest, NoMotorShowsTheNoticeButtonAndBlocksOkInAutomaticMode) {
    // The beeper records every beep made while it exists, so the beep on an empty motor list can
    // be checked.
    testing::RecordingBeeper beeper;
    FichaMotor& s = Sheet();
    s.show();
    Pick(s, MotorListId::Type, "Single-phase, open (IP21)");
    // When the type has no motor, the power list holds a single disabled "0", the frame list has
    // no current entry, and OK stays disabled.
    EXPECT_EQ(s.Combo(MotorListId::PowerKw)->count(), 1);
    EXPECT_EQ(s.Combo(MotorListId::PowerKw)->currentText(), "0");
    EXPECT_FALSE(s.Combo(MotorListId::PowerKw)->isEnabled());
    EXPECT_TRUE(s.MessageButton(MotorSheetButton::Error)->isVisible());
    EXPECT_FALSE(s.MessageButton(MotorSheetButton::Information)->isVisible());
    EXPECT_FALSE(s.OkButton()->isEnabled());
    EXPECT_EQ(s.Combo(MotorListId::Frame)->currentIndex(), -1);
    EXPECT_EQ(s.DiameterBox(false)->text(), "");
    EXPECT_FALSE(beeper.beeps.empty());
    Pick(s, MotorListId::Type, "Single-phase, totally enclosed (IP55)");
    Pick(s, MotorListId::Poles, "8");
    EXPECT_TRUE(s.MessageButton(MotorSheetButton::Warning)->isVisible());
    EXPECT_FALSE(s.MessageButton(MotorSheetButton::Error)->isVisible());
}

TEST_F(FichaMotorTest, MessageButtonShowsItsMessage) {
    FichaMotor& s = Sheet();
    s.show();
    Pick(s, MotorListId::Type, "Single-phase, totally enclosed (IP55)");
    Pick(s, MotorListId::Poles, "8");
    gui::MessageRequest seen;
    QString shownText, title, topic;
    // The message window is modal, so trigger blocks until it closes. The zero timer reads the
    // request and the window's texts, then clicks OK so trigger returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<gui::MessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = gui::CurrentMessageRequest();
        shownText = box->Text(1)->text();
        title = box->windowTitle();
        topic = box->Topic(1)->text();
        box->OkButton()->click();
    });
    s.MessageButton(MotorSheetButton::Warning)->trigger();
    EXPECT_EQ(seen.title, "Warning");
    EXPECT_EQ(seen.topic, "Electric Motor Data");
    EXPECT_EQ(seen.iconKey, "Exclamação");
    EXPECT_EQ(seen.pictureKey, "Motor");
    EXPECT_EQ(seen.beepType, 48);
    // The message ends with one bullet line each for the frequency and the pole count, separated
    // by a carriage return.
    EXPECT_TRUE(seen.text.endsWith("•  50 Hz\r•  8 poles")) << seen.text.toStdString();
    EXPECT_EQ(title, "Warning");
    EXPECT_EQ(topic, "Electric Motor Data");
    EXPECT_TRUE(shownText.contains("8 poles")) << shownText.toStdString();
}

TEST_F(FichaMotorTest, FieldIconsOffHideThePicturesAndNarrowTheSheet) {
    // Geometry is measured before the sheet is shown. Closing it and flushing the deferred
    // deletion makes the next Sheet() build a new sheet under the changed icon setting.
    const int withIcons = Sheet().width();
    const QRect okWith = Sheet().OkButton()->geometry();
    const QRect frameListWith = Sheet().Combo(MotorListId::Frame)->geometry();
    Sheet().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::AppSettings().CamposComIcones = false;
    FichaMotor& s = Sheet();
    s.show();
    const int shift = withIcons - s.width();
    EXPECT_EQ(shift, 40);  // 600 twips at 96 dpi
    // The OK button and the frame list both move left by exactly the width the sheet lost.
    EXPECT_EQ(s.OkButton()->geometry(), okWith.translated(-shift, 0));
    EXPECT_EQ(s.Combo(MotorListId::Frame)->geometry(), frameListWith.translated(-shift, 0));
    EXPECT_FALSE(s.InstitutionPicture()->isVisible());
    EXPECT_TRUE(s.MessageToolbar()->isVisible());
    EXPECT_GE(s.MessageToolbar()->x(), 0);
}

}  // namespace
}  // namespace torqa::sheets
