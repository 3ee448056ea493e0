// Every window of the window services in English and Portuguese: no placeholder
// text anywhere, and screenshots of each for a person to look at.
#include "GuiTest.h"
#include "gui/IconRegistry.h"
#include "gui/LanguageDialog.h"
#include "gui/LanguageTexts.h"
#include "gui/MessageBox.h"
#include "platform/testing/Fakes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QTest>

namespace gui = torqa::gui;
namespace tt = torqa::testing;

namespace {

bool IsPlaceholder(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c != QChar(0x2022) && c != QLatin1Char('?')) return false;
    return true;
}

// Reads the language file in use and remembers every look-up that gave a placeholder.
class CheckingTextSource final : public gui::TextSource {
public:
    // Installs itself as the global text source for its lifetime and clears that source on
    // destruction, so look-ups made afterwards do not reach a destroyed object.
    CheckingTextSource() { gui::SetTextSource(this); }
    ~CheckingTextSource() override { gui::SetTextSource(nullptr); }
    // Each look-up is answered by the real language-file reader. A placeholder answer adds
    // "section/key" to missing, and every answer, good or not, raises lookups.
    QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) override {
        const QString text = gui::TranslateFromLanguageFile(section, key, replaced, strip);
        if (IsPlaceholder(text)) missing << section + QLatin1Char('/') + key;
        ++lookups;
        return text;
    }
    QStringList missing;
    int lookups = 0;

private:
    // Declared after missing and lookups, so it is built with a reference to an object whose
    // counters already exist.
    tt::EngineTextsThrough engine_{*this};
};

// Every text a window shows: captions, labels, buttons, frames, list entries and tool tips.
QStringList ShownTexts(QWidget* window) {
    // Tool tips are collected from every child widget, even empty ones. IsPlaceholder lets empty
    // texts pass.
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        if (auto* t = qobject_cast<QToolBar*>(w))
            for (QAction* a : t->actions()) texts << a->text() << a->toolTip();
    }
    return texts;
}

void ExpectNoPlaceholder(QWidget* window, const QString& what) {
    for (const QString& text : ShownTexts(window)) {
        EXPECT_FALSE(IsPlaceholder(text)) << what.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("??"))) << what.toStdString() << ": " << text.toStdString();
    }
}

void Save(QWidget* w, const QString& name) {
    // The window is shown and pending events are processed so that it is laid out and painted
    // before grab() takes its image. A failed save reports the path.
    w->show();
    QApplication::processEvents();
    const QString path = tt::ScreenshotFolder() + QLatin1Char('/') + name;
    ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
}

struct Language {
    const char* file;
    const char* suffix;
};
// Each language file is paired with the suffix used in its screenshot names.
const Language kLanguages[] = {{"English.lng", "en"}, {"Portugues.lng", "pt"}};

}  // namespace

class WindowLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { tt::TestApp(); }
    tt::FixedScreenFacts screen;
    tt::RecordingBeeper beeper;
};

TEST_F(WindowLanguagesTest, EveryWindowIsFullyTranslatedInBothLanguages) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.file);
        // The language in use is scoped to the loop body, so the next language starts with its own
        // file.
        tt::LanguageInUse inUse(QString::fromUtf8(language.file));
        // Built after inUse, so every look-up below reads the file of the current language.
        CheckingTextSource texts;

        // The language dialog, and its help in the message window.
        gui::LanguageDialog dialog;
        ExpectNoPlaceholder(&dialog, "language dialog");
        EXPECT_EQ(dialog.LanguageList()->count(), 2);
        // value() returns an empty string for index -1, so this also fails when nothing is
        // preselected.
        EXPECT_EQ(dialog.Paths().value(dialog.LanguageList()->currentIndex()), torqa::core::AppSettings().IdiomaArquivo);
        {
            // Fills the shared request as the help button would. It is reset to its defaults
            // afterwards, so the status view below does not inherit generic mode.
            gui::MessageRequest& r = gui::CurrentMessageRequest();
            r.genericMode = true;
            r.title = dialog.HelpButton()->toolTip();
            r.topic = dialog.windowTitle();
            r.text = gui::LanguageDialog::HelpText();
            r.iconKey = QStringLiteral("Ajuda");
            r.pictureKey = QStringLiteral("Idioma");
            gui::MessageWindow help;
            ExpectNoPlaceholder(&help, "help message");
            gui::CurrentMessageRequest() = gui::MessageRequest();
        }
        // The status view.
        const gui::DriveStatusFacts facts = torqa::testing::SampleStatus();
        gui::MessageWindow status(nullptr, &facts);
        ExpectNoPlaceholder(&status, "status view");

        // Requiring more than 20 look-ups keeps the test from passing merely because no texts were
        // read.
        EXPECT_GT(texts.lookups, 20);
        EXPECT_TRUE(texts.missing.isEmpty()) << texts.missing.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(WindowLanguagesTest, ScreenshotsOfTheMessageWindowAndTheLanguageDialog) {
    for (const Language& language : kLanguages) {
        tt::LanguageInUse inUse(QString::fromUtf8(language.file));
        const QString suffix = QString::fromUtf8(language.suffix);

        gui::LanguageDialog dialog;
        Save(&dialog, QStringLiteral("language-dialog-%1.png").arg(suffix));

        // The same request object is reused: first for the help window, then, with its fields
        // changed, for a plain message.
        gui::MessageRequest& r = gui::CurrentMessageRequest();
        r.genericMode = true;
        r.title = dialog.HelpButton()->toolTip();
        r.topic = dialog.windowTitle();
        r.text = gui::LanguageDialog::HelpText();
        r.iconKey = QStringLiteral("Ajuda");
        r.pictureKey = QStringLiteral("Idioma");
        r.beepType = 64;
        {
            gui::MessageWindow help;
            Save(&help, QStringLiteral("message-generic-%1.png").arg(suffix));
        }
        // The plain message has a fixed title, no topic, text from sta 432 and no pictures.
        // beepType keeps the 64 set above.
        r.title = QStringLiteral("Kelvo Torqa");
        r.topic = QString();
        r.text = gui::Tr(QStringLiteral("sta"), 432);
        r.pictureKey = QString();
        r.iconKey = QString();
        {
            gui::MessageWindow plain;
            Save(&plain, QStringLiteral("message-plain-%1.png").arg(suffix));
        }
        // Reset before the status view, which takes its contents from facts instead.
        gui::CurrentMessageRequest() = gui::MessageRequest();

        const gui::DriveStatusFacts facts = torqa::testing::SampleStatus();
        gui::MessageWindow status(nullptr, &facts);
        Save(&status, QStringLiteral("message-status-%1.png").arg(suffix));
    }
}

TEST_F(WindowLanguagesTest, ASheetOfEveryPicture) {
    // Each icon at 16, 24 and 32 pixels on the button face, then the field pictures, for a person to check.
    const QStringList icons = [] {
        QStringList k = gui::ResourceIconRegistry::IconKeys();
        k.sort();
        return k;
    }();
    const QStringList fields = [] {
        QStringList k = gui::ResourceIconRegistry::FieldKeys();
        k.sort();
        return k;
    }();
    const int columns = 8;
    const int cellW = 150, cellH = 44;
    // Rounds up: with 17 keys and 8 columns, (17 + 7) / 8 = 3 rows.
    const int iconRows = (static_cast<int>(icons.size()) + columns - 1) / columns;
    const int fieldRows = (static_cast<int>(fields.size()) + columns - 1) / columns;
    // The extra 10 pixels leave room for the band that separates icons from field pictures.
    QImage sheet(columns * cellW, (iconRows + fieldRows) * cellH + 10, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    auto& reg = gui::CurrentIcons();
    for (int i = 0; i < icons.size(); ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        // Each picture is offset by the same amount as its size shrinks, so the 16, 24 and 32
        // pixel pictures are all centred 18 pixels below the cell top (10 + 8, 6 + 12, 2 + 16).
        p.drawPixmap(x + 2, y + 10, reg.Picture(gui::ImageList::Icons16, icons[i]));
        p.drawPixmap(x + 22, y + 6, reg.Picture(gui::ImageList::Icons24, icons[i]));
        p.drawPixmap(x + 50, y + 2, reg.Picture(gui::ImageList::Icons32, icons[i]));
        // The name fills the rest of the cell, starting after the 32-pixel picture, and wraps
        // inside it.
        p.drawText(QRect(x + 84, y, cellW - 86, cellH), Qt::AlignVCenter | Qt::TextWordWrap, icons[i]);
    }
    // The field rows start 10 pixels below the last icon row. The 2-pixel separator is drawn 6
    // pixels above that start.
    const int top = iconRows * cellH + 10;
    p.fillRect(0, top - 6, sheet.width(), 2, Qt::darkGray);
    for (int i = 0; i < fields.size(); ++i) {
        const int x = (i % columns) * cellW, y = top + (i / columns) * cellH;
        p.drawPixmap(x + 2, y + 2, reg.Picture(gui::ImageList::Fields32, fields[i]));
        p.drawText(QRect(x + 38, y, cellW - 40, cellH), Qt::AlignVCenter | Qt::TextWordWrap, fields[i]);
    }
    // The painter is ended before the image is saved, so every drawing is in the file.
    p.end();
    const QString path = tt::ScreenshotFolder() + QStringLiteral("/icon-sheet.png");
    EXPECT_TRUE(sheet.save(path));
}
