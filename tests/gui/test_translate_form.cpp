// Window translation: which section and key each kind of control is looked up with.
#include "GuiTest.h"
#include "gui/PictureBox.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

using torqa::testing::Lookup;
using torqa::testing::RecordingTextSource;

namespace {

// Stores the key in the "tag" property, where TranslateForm reads a control's key, and hands back
// the same pointer so a control can be created, tagged and kept in one expression.
template <typename W>
W* Tagged(W* w, const char* tag) {
    w->setProperty("tag", QString::fromUtf8(tag));
    return w;
}

// Menu items carry their key in "helpContext" instead of "tag". The expected look-ups hold only
// "111" and "119" from this menu, so the separator, the items keyed "100", the item with empty
// text and the item whose text is "-" get no look-up.
QAction* MenuItem(QMenu* menu, const char* text, const char* helpContext) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setProperty("helpContext", QString::fromUtf8(helpContext));
    return a;
}

// A window holding one control of each kind, in a known creation order.
struct Fixture {
    // Every control below is parented to this window, directly or through a bar, frame or status
    // bar, so it is destroyed with the fixture. The pointer members only point at children so
    // tests can read them after translation.
    QDialog window;
    QCheckBox* check = nullptr;
    QRadioButton* option = nullptr;
    QComboBox* nine = nullptr;
    QComboBox* ten = nullptr;
    QListWidget* list = nullptr;
    QLabel* untranslated = nullptr;
    QTabBar* tabs = nullptr;
    QAction* toolButton = nullptr;

    // The first test expects the look-ups in the order the controls are built here. Adding,
    // removing or moving a control shifts every later entry of its expected list.
    Fixture() {
        // The window's own tag gives the "frm" look-up of its title, the first one recorded.
        window.setProperty("tag", QStringLiteral("41"));
        window.setWindowTitle(QStringLiteral("Dados da Transmissão"));

        auto* bar = new QMenuBar(&window);
        auto* file = new QMenu(QStringLiteral("&Arquivo"), bar);
        file->setProperty("helpContext", QStringLiteral("1"));
        bar->addMenu(file);
        MenuItem(file, "&Novo", "111");
        file->addSeparator();
        MenuItem(file, "Oculto", "100");
        MenuItem(file, "", "112");
        MenuItem(file, "-", "113");
        MenuItem(file, "&Sair", "119");

        // A push button is looked up twice, in "cmd" for its caption and in "cmdtip" for its
        // tooltip, both under the same key.
        auto* ok = Tagged(new QPushButton(QStringLiteral("OK"), &window), "11");
        ok->setToolTip(QStringLiteral("Confirma"));

        // The frame's caption and tooltip come first, then its child label "411101". A container's
        // children are looked up right after the container.
        auto* frame = Tagged(new QGroupBox(QStringLiteral("Correias"), &window), "4111");
        frame->setToolTip(QStringLiteral("Grupo"));
        Tagged(new QLabel(QStringLiteral("&Norma"), frame), "411101");

        // Check boxes and option buttons share the "opt" section. The check box has no tooltip, so
        // there is no "opttip" look-up for "4112".
        check = Tagged(new QCheckBox(QStringLiteral("Marcar"), &window), "4112");
        option = Tagged(new QRadioButton(QStringLiteral("Opção"), &window), "4113");
        option->setToolTip(QStringLiteral("Dica"));

        // For sliders and spin boxes only the tooltip is looked up, and both use "sldtip".
        auto* slider = Tagged(new QSlider(Qt::Horizontal, &window), "4114");
        slider->setToolTip(QStringLiteral("Zoom"));
        auto* spin = Tagged(new QSpinBox(&window), "4115");
        spin->setToolTip(QStringLiteral("Horas"));

        auto* picture = Tagged(new torqa::gui::PictureBox(&window), "4116");
        picture->setToolTip(QStringLiteral("Figura"));

        // The toolbar has no tag and is not looked up itself. The tagged action gives "but" and
        // "buttip". The drop-down action has empty text, so only its tooltip is looked up.
        auto* toolbar = new QToolBar(&window);
        toolButton = toolbar->addAction(QStringLiteral("Ajuda"));
        toolButton->setProperty("tag", QStringLiteral("911"));
        toolButton->setToolTip(QStringLiteral("Ajuda geral"));
        toolbar->addSeparator();
        QAction* dropDown = toolbar->addAction(QString());
        dropDown->setProperty("tag", QStringLiteral("912"));
        dropDown->setToolTip(QStringLiteral("Lista"));
        // Items of the drop-down's menu are keyed by their "tag", not by "helpContext", yet still
        // land in "mnu". The item tagged "100" and the empty item "9122" give no look-up.
        auto* menu = new QMenu(&window);
        Tagged(menu->addAction(QStringLiteral("Adicionar")), "9121");
        menu->addSeparator();
        Tagged(menu->addAction(QStringLiteral("Fixo")), "100");
        Tagged(menu->addAction(QString()), "9122");
        Tagged(menu->addAction(QStringLiteral("Limpar")), "9123");
        dropDown->setMenu(menu);

        auto* status = new QStatusBar(&window);
        // A status panel gives only "pantip". Its text "210 x 297 mm" is not looked up.
        auto* panel = Tagged(new QLabel(QStringLiteral("210 x 297 mm"), status), "1310");
        panel->setToolTip(QStringLiteral("Papel"));
        status->addWidget(panel);

        // Tab keys come from each tab's data. The second tab has no tooltip, so there is no
        // "tabtip" look-up for "4102".
        tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("Correias"));
        tabs->setTabData(0, QStringLiteral("4101"));
        tabs->setTabToolTip(0, QStringLiteral("Guia 1"));
        tabs->addTab(QStringLiteral("Motor"));
        tabs->setTabData(1, QStringLiteral("4102"));

        // The number of key digits follows the entry count. Nine entries give one digit ("59401"
        // to "59409"). Ten entries give two ("594101" to "594110").
        nine = Tagged(new QComboBox(&window), "5940");
        for (int i = 1; i <= 9; ++i) nine->addItem(QStringLiteral("Item %1").arg(i));
        ten = Tagged(new QComboBox(&window), "5941");
        // The tooltip of the ten-entry box is looked up, as "lsttip", before its entries. The
        // nine-entry box has none.
        ten->setToolTip(QStringLiteral("Lista"));
        for (int i = 1; i <= 10; ++i) ten->addItem(QStringLiteral("Item %1").arg(i));
        list = Tagged(new QListWidget(&window), "5942");
        // The empty middle entry is skipped. The keys stay positional: "C" is entry 3, so its key
        // is "59423".
        list->addItems({QStringLiteral("A"), QString(), QStringLiteral("C")});

        // Tag "100" keeps the label's text. The button tagged "100.0", the line edit and the
        // scroll bar's tooltip also give no look-up.
        untranslated = Tagged(new QLabel(QStringLiteral("Torqa"), &window), "100");
        Tagged(new QPushButton(QStringLiteral("Fixo"), &window), "100.0");
        Tagged(new QLineEdit(QStringLiteral("texto"), &window), "4117");
        Tagged(new QScrollBar(&window), "4118")->setToolTip(QStringLiteral("Rolar"));
        // An untagged label is still looked up, in "lbl" with an empty key, and it is the last
        // look-up recorded.
        new QLabel(QStringLiteral("sem tag"), &window);
    }
};

}  // namespace

class TranslateFormTest : public ::testing::Test {
protected:
    // Runs before each test, ahead of any widget being built.
    void SetUp() override { torqa::testing::TestApp(); }
};

TEST_F(TranslateFormTest, EachKindOfControlIsLookedUpInItsSectionInCreationOrder) {
    Fixture f;
    // TranslateForm is called here without a source, yet the look-ups land in this object.
    // Constructing it therefore makes it the source used for the rest of the test. The assertions
    // show it answers each look-up with "section:key".
    RecordingTextSource texts;
    torqa::gui::TranslateForm(&f.window);

    std::vector<Lookup> expected = {
        {"frm", "41", "Dados da Transmissão", false},
        {"mnu", "1", "&Arquivo", false},
        {"mnu", "111", "&Novo", false},
        {"mnu", "119", "&Sair", false},
        {"cmd", "11", "OK", false},
        {"cmdtip", "11", "Confirma", false},
        {"fra", "4111", "Correias", false},
        {"fratip", "4111", "Grupo", false},
        {"lbl", "411101", "&Norma", false},
        {"opt", "4112", "Marcar", false},
        {"opt", "4113", "Opção", false},
        {"opttip", "4113", "Dica", false},
        {"sldtip", "4114", "Zoom", false},
        {"sldtip", "4115", "Horas", false},
        {"imgtip", "4116", "Figura", false},
        {"but", "911", "Ajuda", false},
        {"buttip", "911", "Ajuda geral", false},
        {"buttip", "912", "Lista", false},
        {"mnu", "9121", "Adicionar", false},
        {"mnu", "9123", "Limpar", false},
        {"pantip", "1310", "Papel", false},
        {"tab", "4101", "Correias", false},
        {"tabtip", "4101", "Guia 1", false},
        {"tab", "4102", "Motor", false},
    };
    // arg(i) gives a single digit, e.g. i = 4 → key "59404".
    for (int i = 1; i <= 9; ++i)
        expected.push_back({"lst", QStringLiteral("5940%1").arg(i), QStringLiteral("Item %1").arg(i), false});
    expected.push_back({"lsttip", "5941", "Lista", false});
    // The two-digit padding matches the ten-entry count, e.g. i = 3 → "03" → key "594103".
    for (int i = 1; i <= 10; ++i)
        expected.push_back({"lst", QStringLiteral("5941%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i), false});
    expected.push_back({"lst", "59421", "A", false});
    expected.push_back({"lst", "59423", "C", false});
    expected.push_back({"lbl", "", "sem tag", false});

    // The size is asserted first so the index loop below cannot read past the end of either
    // vector.
    ASSERT_EQ(texts.lookups.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts.lookups[i], expected[i]) << "look-up " << i;

    // The translations land where they belong; tag "100" keeps its text.
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("frm:41"));
    // itemText(8) is the ninth entry, whose key is "5940" + "9".
    EXPECT_EQ(f.nine->itemText(8), QStringLiteral("lst:59409"));
    EXPECT_EQ(f.ten->itemText(9), QStringLiteral("lst:594110"));
    EXPECT_EQ(f.ten->itemText(0), QStringLiteral("lst:594101"));
    // The skipped empty entry is left empty, not filled with a translation.
    EXPECT_EQ(f.list->item(1)->text(), QString());
    EXPECT_EQ(f.untranslated->text(), QStringLiteral("Torqa"));
    EXPECT_EQ(f.tabs->tabToolTip(1), QString());
    // Toolbar actions get their text and tooltip replaced too, not just widgets.
    EXPECT_EQ(f.toolButton->text(), QStringLiteral("but:911"));
    EXPECT_EQ(f.toolButton->toolTip(), QStringLiteral("buttip:911"));
}

// ListEntryKey zero-pads index + 1 to as many digits as the count has. Index 11 of 12 → "12" →
// "594012". Index 0 of 100 → "001" → "5940001". Index 0 of 1 → "59401".
TEST_F(TranslateFormTest, ListKeysCountTheirDigitsFromTheEntryCount) {
    struct Case {
        int index, count;
        const char* key;
    };
    const Case cases[] = {{0, 5, "59401"}, {4, 5, "59405"}, {8, 9, "59409"}, {0, 10, "594001"},
                          {9, 10, "594010"}, {11, 12, "594012"}, {0, 100, "5940001"}, {0, 1, "59401"}};
    for (const Case& c : cases)
        EXPECT_EQ(torqa::gui::ListEntryKey(QStringLiteral("5940"), c.index, c.count), QString::fromUtf8(c.key));
}

TEST_F(TranslateFormTest, TheMainWindowCaptionIsNeverTakenFromTheLanguageFile) {
    QMainWindow main;
    main.setProperty("tag", QStringLiteral("10"));
    main.setWindowTitle(QStringLiteral("Kelvo Torqa - Projeto1"));
    // SetMainWindow is reset to nullptr after translation so the marked window does not affect
    // later tests. Other look-ups may happen, but none in "frm".
    torqa::gui::SetMainWindow(&main);
    RecordingTextSource texts;
    torqa::gui::TranslateForm(&main);
    torqa::gui::SetMainWindow(nullptr);
    for (const Lookup& l : texts.lookups) EXPECT_NE(l.section, QStringLiteral("frm"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kelvo Torqa - Projeto1"));
}

TEST_F(TranslateFormTest, WindowsTaggedOneHundredOrWithoutCaptionKeepTheirCaption) {
    // All three spellings keep the caption and make no look-up at all, so the check is not an
    // exact comparison with "100".
    for (const char* tag : {"100", "100abc", " 100"}) {
        QDialog w;
        w.setProperty("tag", QString::fromUtf8(tag));
        w.setWindowTitle(QStringLiteral("Fixo"));
        RecordingTextSource texts;
        torqa::gui::TranslateForm(&w);
        EXPECT_TRUE(texts.lookups.empty()) << tag;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Fixo"));
    }
    // A tagged window with no title and no children also makes no look-up.
    QDialog empty;
    empty.setProperty("tag", QStringLiteral("58"));
    RecordingTextSource texts;
    torqa::gui::TranslateForm(&empty);
    EXPECT_TRUE(texts.lookups.empty());
}

TEST_F(TranslateFormTest, CheckBoxesAndOptionButtonsTakeTheWidthOfTheirCaption) {
    Fixture f;
    RecordingTextSource texts;
    // The width is set wider than needed first, so the test shows it is recomputed from the
    // caption. The height of 20 is left alone.
    f.check->resize(400, 20);
    torqa::gui::TranslateForm(&f.window);
    // The caption is measured with the font of FormStandardLabel, with mnemonics shown. 420 twips
    // at 15 twips per pixel is 28 pixels.
    const QFontMetrics fm = torqa::gui::FormStandardLabel().fontMetrics();
    // The caption measured in the interface font plus 420 twips (28 pixels at 96 dpi).
    EXPECT_EQ(f.check->width(), fm.size(Qt::TextShowMnemonic, QStringLiteral("opt:4112")).width() + 28);
    EXPECT_EQ(f.option->width(), fm.size(Qt::TextShowMnemonic, QStringLiteral("opt:4113")).width() + 28);
    EXPECT_EQ(f.check->height(), 20);

    // An empty caption is measured too: the box keeps only its own room.
    QDialog w;
    auto* empty = Tagged(new QCheckBox(&w), "4119");
    empty->resize(300, 20);
    torqa::gui::TranslateForm(&w);
    // An empty caption measures zero, so 0 + 28 = 28.
    EXPECT_EQ(empty->width(), 28);
}

TEST_F(TranslateFormTest, PagesOfATabWidgetAreTranslatedAfterTheirTabs) {
    QDialog w;
    auto* tabs = new QTabWidget(&w);
    // The page's tag supplies the tab key "4101". The label on the page is looked up after the
    // tab.
    auto* page1 = Tagged(new QWidget, "4101");
    Tagged(new QLabel(QStringLiteral("Campo"), page1), "410101");
    tabs->addTab(page1, QStringLiteral("Correias"));
    RecordingTextSource texts;
    torqa::gui::TranslateForm(&w);
    const std::vector<Lookup> expected = {{"tab", "4101", "Correias", false}, {"lbl", "410101", "Campo", false}};
    EXPECT_EQ(texts.lookups, expected);
}

TEST_F(TranslateFormTest, TranslatedLabelsShowTheirTextAsPlainText) {
    // Every translation this source returns contains markup and an ampersand. The label must
    // switch to plain text for it to show literally.
    class MarkupSource final : public torqa::gui::TextSource {
    public:
        QString Translate(const QString&, const QString&, const QString&, bool) override {
            return QStringLiteral("<b>a</b> & b");
        }
    } markup;
    QDialog w;
    auto* label = Tagged(new QLabel(QStringLiteral("x"), &w), "5801");
    // This overload takes the text source explicitly instead of the installed one.
    torqa::gui::TranslateForm(&w, markup);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>a</b> & b"));
}
