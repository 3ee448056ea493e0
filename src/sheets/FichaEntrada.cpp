/*
 * A modal dialog for the drive data of one item, built in code on three tabs: belts and pulleys,
 * motor and driven machine, and operating conditions. It serves as the DriveSheetControls that
 * LoadDriveItem and StoreDriveItem work through. The constructor builds the controls at designed
 * positions, translates them, and widens columns for the longest possible list entries. It then
 * removes the field pictures when the options say so, fills the lists and places the toolbars, and
 * only then loads the item, because loaded positions need the filled lists. Each list change runs
 * a reaction that updates its picture, toggles warning buttons and enables dependent controls, and
 * the load relies on these reactions. Number fields are checked when the focus leaves them and
 * again on OK, and OK closes only when the store succeeds.
 */
#include "sheets/FichaEntrada.h"

#include "core/Settings.h"
#include "core/Units.h"
#include "engineering/EquipmentCatalogue.h"
#include "gui/IconRegistry.h"
#include "gui/QtTranslations.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "gui/WorkDisabler.h"
#include "platform/Beeper.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "sheets/BeltProfilePictures.h"
#include "sheets/DriveSheetRules.h"
#include "sheets/HistoryField.h"
#include "sheets/SheetMessages.h"
#include "sheets/SheetState.h"
#include "sheets/SpinnerField.h"
#include "sheets/TypingLimit.h"
#include "sheets/motor/FichaMotor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace torqa::sheets {

namespace {

using C = DriveSheetControls::Choice;
using T = DriveSheetControls::Text;

// In the units that Place takes and that gui::PixelsX and gui::PixelsY convert. The two row steps
// space the rows of tabs 1 and 2, and the gap between kImageLeft and kFieldLeft is what
// ApplyFieldIconsLayout removes when field pictures are off.
constexpr int kRowStep = 720;         // rows of the belts and pulleys tab
constexpr int kMachineRowStep = 615;  // rows of the motor and driven machine tab
constexpr int kFieldLeft = 720;       // labels and fields; the 32-pixel picture stands at 120
constexpr int kImageLeft = 120;

void Beep() { platform::CurrentBeeper().Beep(platform::kBeepDefault); }

QString Inf(int key) { return gui::Tr(QStringLiteral("inf"), key); }
QString Lst(int key) { return gui::Tr(QStringLiteral("lst"), key); }
// Captions carry '&' for their keyboard cue; message topics show them without it.
QString WithoutAmpersands(QString t) { return t.remove(QLatin1Char('&')); }

// Adds an entry where it belongs alphabetically in the language in use, with its data.
void InsertSorted(QComboBox* combo, const QString& text, const QVariant& data) {
    const QCollator& collator = gui::LanguageCollator();
    // A linear walk to the first entry that sorts after the new text. An equal text goes after the
    // entries already equal to it, and an empty combo gets it at 0.
    int at = 0;
    while (at < combo->count() && collator.compare(combo->itemText(at), text) <= 0) ++at;
    combo->insertItem(at, text, data);
}

// The first entry whose data equals number, -1 when none. The catalogue combos are searched this
// way because their order is alphabetical, not by number.
int IndexOfData(const QComboBox* combo, int number) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == number) return i;
    return -1;
}

// Sizes other than 16, 24 and 32 fall back to the field-picture list.
gui::ImageList ListOf(int size) {
    switch (size) {
        case 16: return gui::ImageList::Icons16;
        case 24: return gui::ImageList::Icons24;
        case 32: return gui::ImageList::Icons32;
        default: return gui::ImageList::Fields32;
    }
}

// A belt norm as its list shows it: "ISO 4184 - Classical".
QString NormText(const NormEntry& e) { return QString::fromLatin1(e.designation) + QStringLiteral(" - ") + Lst(e.familyText); }

// What a user may type into a number field. A text the program gives (a stored
// value, the motor sheet's value, the check's rewritten number) is shown whole
// (ShowWhole): a text cut to it would show, check and store another number.
constexpr int kNumberLength = 12;
// What a user may type into the catalogue model box.
constexpr int kMotorModelLength = 50;

// The quantities and field pictures of the five number fields.
constexpr core::Quantity kNumberQuantity[5] = {core::kQuantityPower, core::kQuantitySpeed, core::kQuantityLength,
                                               core::kQuantitySpeed, core::kQuantityLength};
// Indexed like numbers_ and kNumberQuantity: 0 to 2 are the motor's power, speed and shaft, 3 and
// 4 the driven machine's speed and shaft.
const char* const kNumberPicture[5] = {"Potência", "Rotação", "Diâmetro", "Rotação", "Diâmetro"};

// Only the five number texts have an index; every other text gives -1, so TextBox and UnitLabel
// return nullptr for them.
int NumberIndex(T t) {
    switch (t) {
        case T::Power: return 0;
        case T::MotorSpeed: return 1;
        case T::MotorShaft: return 2;
        case T::EquipSpeed: return 3;
        case T::EquipShaft: return 4;
        default: return -1;
    }
}

}  // namespace

FichaEntrada::FichaEntrada(QWidget* owner) : InputSheet(owner, 9495, 6735) {
    setObjectName(QStringLiteral("FichaEntrada"));
    setProperty("tag", QStringLiteral("41"));
    setWindowTitle(QStringLiteral("Dados da Transmissão"));
    motorSheet_ = std::make_unique<MotorSheetLauncher>(*this, this);
    project::ProjectDocument& doc = project::Document();
    // 1. A sheet opened on a project without items adds one.
    if (doc.CurrentItemNumber < 1) doc.AddingItem = true;
    // Read after the forcing above, so a project without items always opens in add mode; done
    // clears AddingItem again whatever the result.
    adding_ = doc.AddingItem;

    Build();
    // 2-5. Icon, interface font, translation.
    const QPixmap icon = gui::CurrentIcons().Picture(gui::ImageList::Icons16,
                                                     adding_ ? QStringLiteral("Adicionar") : QStringLiteral("Dados"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    gui::ApplyInterfaceFont(this);
    gui::TranslateForm(this);
    // 6. The title kept for the messages; the caption names the item.
    KeepTitle();
    setWindowTitle(DriveSheetCaption(SheetTitle(), adding_, doc.CurrentItemNumber, doc.ItemCount, project::Msg(4110),
                                     project::Msg(4111), project::Msg(4112)));
    // Only labels that show text are fitted to their translated captions; pictures and the profile
    // box are left at their size.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->pixmap().isNull() && !l->property("image").toBool() && l != imageProfiles_) FitCaption(l);
    FitColumnsToTexts();
    // 7-8. Layout by the options, then the preparation.
    ApplyFieldIconsLayout();
    ApplyTabLayout(1);
    PrepareDriveSheet();
    // 9-10.
    gui::ShowKeyboardCues(this);
    gui::FixThemedFrames(this);
    // The item is loaded only after PrepareDriveSheet has filled the key standard and application
    // lists, since SetPosition and SelectApplication refuse a position or number the list does not
    // hold.
    LoadDriveItem(*this, adding_);
    // 11-12.
    OpenOnTab(DriveSheetTab(), adding_);
}

FichaEntrada::~FichaEntrada() {
    // The motor sheet is a child window that refers to this sheet: it goes first.
    if (motorSheet_) delete motorSheet_->Kept();
}

// -- building -----------------------------------------------------------------------

void FichaEntrada::Build() {
    // The pages below are added to the strip by number, 1 to 3, the same numbers Page is later
    // called with.
    CreateTabStrip(120, 120, 9255, 6015,
                   {{QStringLiteral("Correias e Polias"), QStringLiteral("Transmissão"), QStringLiteral("4101")},
                    {QStringLiteral("Motor e Equipamento"), QStringLiteral("Motor"), QStringLiteral("4102")},
                    {QStringLiteral("Condições Operacionais"), QStringLiteral("Relógio"), QStringLiteral("4103")}});
    std::array<QWidget*, 3> pages{};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Frame1_%1").arg(i + 1));
        // Marks the page for ApplyFieldIconsLayout, which descends into it and narrows it by twice
        // the shift.
        page->setProperty("pageFrame", true);
        page->setAutoFillBackground(false);
        Place(page, 240, 720, 9015, 5295);
        AddPage(i + 1, page);
        pages[static_cast<size_t>(i)] = page;
    }

    auto frame = [this](QWidget* page, const char* name, const char* caption, const char* tag, int l, int t, int w, int h) {
        auto* f = new QGroupBox(QString::fromUtf8(caption), page);
        f->setObjectName(QString::fromUtf8(name));
        f->setProperty("tag", QString::fromLatin1(tag));
        Place(f, l, t, w, h);
        return f;
    };
    // Every picture box is registered in images_ under its object name, where SetImage, Image and
    // ImageKey look it up. Its size stays 32 x 32 pixels, unconverted. The image property keeps it
    // out of FitCaption and lets the icon layout hide it.
    auto image = [this](QWidget* parent, const char* name, int top) {
        auto* i = new QLabel(parent);
        i->setObjectName(QString::fromUtf8(name));
        i->setProperty("image", true);
        i->setProperty("tag", QStringLiteral("100"));
        i->setGeometry(gui::PixelsX(kImageLeft), gui::PixelsY(top), 32, 32);
        images_.insert(QString::fromUtf8(name), i);
        return i;
    };
    auto label = [](QWidget* parent, const char* name, const char* caption, const char* tag, int left, int top) {
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setObjectName(QString::fromUtf8(name));
        l->setTextFormat(Qt::PlainText);
        l->setProperty("tag", QString::fromLatin1(tag));
        l->move(gui::PixelsX(left), gui::PixelsY(top));
        return l;
    };
    // Stored in choices_ at its Choice's index, which ChoiceCombo reads. It starts with no choice
    // (-1), so a list the load never sets keeps none.
    auto combo = [this](QWidget* parent, Choice c, const char* name, const char* tag, const QStringList& design, int top,
                        int width) {
        auto* b = new QComboBox(parent);
        b->setObjectName(QString::fromUtf8(name));
        b->setProperty("tag", QString::fromLatin1(tag));
        b->addItems(design);
        b->setCurrentIndex(-1);
        Place(b, kFieldLeft, top, width, 315);
        choices_[static_cast<size_t>(c)] = b;
        return b;
    };
    // Action 1, the information button, is always created; action 2 only when a second picture key
    // is given, and it starts hidden. ShowTwoStateButton later shows one or the other. A press
    // passes the 1-based action index to ShowInfo, where 2 means the warning.
    auto info = [this](QWidget* parent, const char* name, const QString& second) {
        auto* bar = new QToolBar(parent);
        bar->setObjectName(QString::fromUtf8(name));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
        QAction* one = bar->addAction(QString());
        one->setProperty("tag", QStringLiteral("913"));
        one->setProperty("key", QStringLiteral("Informação"));
        one->setToolTip(QStringLiteral("Informação"));
        if (!second.isEmpty()) {
            QAction* two = bar->addAction(QString());
            two->setProperty("tag", QStringLiteral("914"));
            two->setProperty("key", second);
            two->setToolTip(second);
            two->setVisible(false);
        }
        const QString key = QString::fromUtf8(name);
        connect(bar, &QToolBar::actionTriggered, this, [this, key, bar](QAction* a) {
            ShowInfo(key, bar->actions().indexOf(a) + 1);
        });
        infoBars_.insert(key, bar);
        return bar;
    };
    core::Settings& s = core::AppSettings();
    // History field i (1 to 5) joins the label, its combo and a toolbar with saved list i - 1 from
    // the settings. It is kept in history_ at i - 1, and the combo becomes the label's buddy.
    auto history = [this, &s](QWidget* parent, int i, QLabel* l, int top, int width) {
        auto* b = new HistoryCombo(parent);
        b->setObjectName(QStringLiteral("ComboH_%1").arg(i));
        Place(b, kFieldLeft, top, width, 315);
        l->setBuddy(b);
        auto* bar = new QToolBar(parent);
        bar->setObjectName(QStringLiteral("ToolbarH_%1").arg(i));
        history_[static_cast<size_t>(i - 1)] = new HistoryField(this, l, b, bar, s.DriveHistoryLists[static_cast<size_t>(i - 1)]);
        return b;
    };
    // Rows start 300 below the frame top: row 2 of tab 1 is at 300 + 2 x 720 = 1740.
    auto rowTop = [](int row, int step) { return 300 + row * step; };

    // -- tab 1: belts and pulleys ---------------------------------------------------------
    QWidget* p1 = pages[0];
    QGroupBox* fTag = frame(p1, "FrameTAG", "Identificação", "4111", 0, 0, 5160, 975);
    image(fTag, "ImageTAG", 340);
    QLabel* lTag = label(fTag, "LabelH_1", "&TAG - Descrição", "411101", kFieldLeft, 300);
    history(fTag, 1, lTag, 540, 4320);

    QGroupBox* fBelts = frame(p1, "FrameCorreias", "Correias", "4112", 0, 1080, 5160, 4215);
    const QString belts[3][2] = {{"LabelCorreiasInstituição", "&Instituição"}, {"LabelCorreiasNorma", "&Norma"},
                                 {"LabelCorreiasBorda", "&Borda"}};
    const char* beltImages[3] = {"ImageCorreiasInstituição", "ImageCorreiasNorma", "ImageCorreiasBorda"};
    const char* beltTags[3] = {"411201", "411202", "411203"};
    for (int r = 0; r < 3; ++r) {
        image(fBelts, beltImages[r], rowTop(r, kRowStep) + 40);
        QLabel* l = label(fBelts, belts[r][0].toUtf8().constData(), belts[r][1].toUtf8().constData(), beltTags[r],
                          kFieldLeft, rowTop(r, kRowStep));
        QComboBox* b = nullptr;
        // Only the institution list is filled here; the norm list is filled by InstitutionChosen
        // from the chosen institution's norms.
        if (r == 0) b = combo(fBelts, C::Institution, "ComboCorreiasInstituição", "100", InstitutionTexts(), rowTop(r, kRowStep) + 240, 4320);
        if (r == 1) b = combo(fBelts, C::Norm, "ComboCorreiasNorma", "100", {}, rowTop(r, kRowStep) + 240, 4320);
        if (r == 2)
            b = combo(fBelts, C::Edge, "ComboCorreiasBorda", "4113", {QStringLiteral("Envelopada"), QStringLiteral("Lados abertos, dentada")},
                      rowTop(r, kRowStep) + 240, 4320);
        l->setBuddy(b);
    }
    info(fBelts, "ToolbarCorreiasNorma", QString());
    info(fBelts, "ToolbarCorreiasBorda", QStringLiteral("Erro"));
    label(fBelts, "LabelCorreiasPerfis", "Perfis Disponíveis / Selecionáveis / Dimensionáveis", "411204", kImageLeft,
          rowTop(3, kRowStep));
    // An image that the icon layout neither hides nor moves as a field picture; it is narrowed
    // with the frames instead and is never fitted as a caption.
    imageProfiles_ = new QLabel(fBelts);
    imageProfiles_->setObjectName(QStringLiteral("ImageCorreiasPerfis"));
    imageProfiles_->setProperty("image", true);
    imageProfiles_->setProperty("tag", QStringLiteral("100"));
    imageProfiles_->setFrameShape(QFrame::Box);
    imageProfiles_->setAlignment(Qt::AlignCenter);
    imageProfiles_->setAutoFillBackground(true);
    imageProfiles_->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #808080; }"));
    Place(imageProfiles_, kImageLeft, rowTop(3, kRowStep) + 240, 4920, 1140);

    QGroupBox* fPulleys = frame(p1, "FramePolias", "Polias", "4113", 5280, 0, 3735, 2415);
    struct RowDef {
        const char* image;
        const char* labelName;
        const char* caption;
        const char* labelTag;
        Choice choice;
        const char* comboName;
        const char* comboTag;
        QStringList design;
    };
    const RowDef pulleyRows[] = {
        {"ImagePoliasPerfil", "LabelPoliasPerfil", "&Perfil das Polias", "411301", C::PulleyArrangement, "ComboPoliasPerfil", "4114",
         {"Polias V - V", "Polias V - Plana", "Polias Plana - V"}},
        {"ImagePoliasCanal", "LabelPoliasCanal", "&Canal", "411302", C::Groove, "ComboPoliasCanal", "4115", {"Canal padrão", "Canal profundo"}},
        {"ImagePoliasSentido", "LabelPoliasSentido", "&Sentido de Rotação", "411303", C::Sense, "ComboPoliasSentido", "4116",
         {"Horário", "Anti-horário"}},
    };
    // Builds the picture, label and combo of each row definition, the same steps for the pulley,
    // tensioner and idler frames.
    auto rows = [&](QGroupBox* f, const RowDef* defs, int count, int width) {
        for (int r = 0; r < count; ++r) {
            const RowDef& d = defs[r];
            image(f, d.image, rowTop(r, kRowStep) + 40);
            QLabel* l = label(f, d.labelName, d.caption, d.labelTag, kFieldLeft, rowTop(r, kRowStep));
            l->setBuddy(combo(f, d.choice, d.comboName, d.comboTag, d.design, rowTop(r, kRowStep) + 240, width));
        }
    };
    rows(fPulleys, pulleyRows, 3, 2895);
    info(fPulleys, "ToolbarPoliasPerfil", QStringLiteral("Exclamação"));
    info(fPulleys, "ToolbarPoliasCanal", QString());

    QGroupBox* fTensioner = frame(p1, "FrameEsticador", "Esticador", "4114", 5280, 2520, 3735, 1695);
    const RowDef tensionerRows[] = {
        {"ImageEsticadorPosição", "LabelEsticadorPosição", "&Polia Móvel", "411401", C::TensionerPosition, "ComboEsticadorPosição", "4117",
         {"Nenhuma", "Polia motora", "Polia movida"}},
        {"ImageEsticadorDireção", "LabelEsticadorDireção", "&Direção", "411402", C::TensionerDirection, "ComboEsticadorDireção", "4118",
         {"Automática", "Horizontal", "Vertical", "Linha de centros"}},
    };
    rows(fTensioner, tensionerRows, 2, 2895);
    info(fTensioner, "ToolbarEsticador", QStringLiteral("Exclamação"));

    QGroupBox* fIdler = frame(p1, "FrameRoldana", "Roldana", "4115", 5280, 4320, 3735, 975);
    const RowDef idlerRows[] = {{"ImageRoldanaPosição", "LabelRoldanaPosição", "P&osição", "411501", C::Idler, "ComboRoldanaPosição", "4119",
                                 {"Nenhuma", "Lado frouxo interna", "Lado frouxo externa", "Lado tenso interna", "Lado tenso externa"}}};
    rows(fIdler, idlerRows, 1, 2895);
    info(fIdler, "ToolbarRoldana", QStringLiteral("Exclamação"));

    // -- tab 2: motor and driven machine ----------------------------------------------------
    QWidget* p2 = pages[1];
    const QStringList sources = {QStringLiteral("Listas de Histórico"), QStringLiteral("Catálogo Torqa")};
    const QStringList loads = {QStringLiteral("Uniforme"), QStringLiteral("Choques moderados"), QStringLiteral("Choques pesados"),
                               QStringLiteral("Choques muito pesados")};
    // The picture's name comes from the label's: "LabelMotorPotência" without its first five
    // characters gives "ImageMotorPotência". Field index 1 to 5 fills slot index - 1 of numbers_,
    // unitLabels_ and numberLabels_. The event filter selects the text on focus and checks it on
    // leaving.
    auto numberRow = [&](QGroupBox* f, int index, const char* labelName, const char* caption, const char* tag, int row) {
        image(f, (QStringLiteral("Image") + QString::fromUtf8(labelName).mid(5)).toUtf8().constData(),
              rowTop(row, kMachineRowStep) + 40);
        QLabel* l = label(f, labelName, caption, tag, kFieldLeft, rowTop(row, kMachineRowStep));
        auto* e = new QLineEdit(f);
        e->setObjectName(QStringLiteral("TextDado_%1").arg(index));
        SetTypingLimit(e, kNumberLength);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Place(e, kFieldLeft, rowTop(row, kMachineRowStep) + 240, 1800, 315);
        e->installEventFilter(this);
        l->setBuddy(e);
        auto* unit = new QLabel(f);
        unit->setTextFormat(Qt::PlainText);
        unit->setObjectName(QString::fromUtf8(labelName) + QStringLiteral("Unidade"));
        Place(unit, kFieldLeft + 1800 + 90, rowTop(row, kMachineRowStep) + 285, 900, 240);
        numbers_[static_cast<size_t>(index - 1)] = e;
        unitLabels_[static_cast<size_t>(index - 1)] = unit;
        numberLabels_[static_cast<size_t>(index - 1)] = l;
    };

    QGroupBox* fMotor = frame(p2, "FrameMotor", "Motor", "4121", 0, 0, 4440, 5295);
    image(fMotor, "ImageMotorFonte", rowTop(0, kMachineRowStep) + 40);
    label(fMotor, "LabelMotorFonte", "&Origem dos Dados", "412100", kFieldLeft, rowTop(0, kMachineRowStep))
        ->setBuddy(combo(fMotor, C::MotorSource, "ComboMotorFonte", "4120", sources, rowTop(0, kMachineRowStep) + 240, 3600));
    image(fMotor, "ImageMotorTipo", rowTop(1, kMachineRowStep) + 40);
    QLabel* lMotorType = label(fMotor, "LabelH_2", "Tipo de &Motor", "412101", kFieldLeft, rowTop(1, kMachineRowStep));
    QComboBox* motorType = combo(fMotor, C::MotorType, "ComboMotorTipo", "4121",
                                 {"Motor elétrico", "Motor hidráulico", "Turbina", "Motor a pistão, vários cilindros",
                                  "Motor a pistão, um cilindro"},
                                 rowTop(1, kMachineRowStep) + 240, 3600);
    // Each motor type carries the load class it forces as item data, from the same table
    // MotorTypeChosen reads.
    for (int i = 0; i < 5; ++i) motorType->setItemData(i, PrimeMoverLoadClass(i));
    image(fMotor, "ImageMotorModelo", rowTop(2, kMachineRowStep) + 40);
    QLabel* lMotorModel = label(fMotor, "LabelH_3", "Característica&s", "412102", kFieldLeft, rowTop(2, kMachineRowStep));
    textMotorModel_ = new QLineEdit(fMotor);
    textMotorModel_->setObjectName(QStringLiteral("TextMotorModelo"));
    SetTypingLimit(textMotorModel_, kMotorModelLength);
    Place(textMotorModel_, kFieldLeft, rowTop(2, kMachineRowStep) + 240, 3600, 315);
    textMotorModel_->installEventFilter(this);
    toolbarMotorBank_ = new QToolBar(fMotor);
    toolbarMotorBank_->setObjectName(QStringLiteral("ToolbarMotorBanco"));
    toolbarMotorBank_->setMovable(false);
    toolbarMotorBank_->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    motorBank_ = toolbarMotorBank_->addAction(QString());
    motorBank_->setProperty("tag", QStringLiteral("4213"));
    motorBank_->setProperty("key", QStringLiteral("Banco"));
    motorBank_->setToolTip(QStringLiteral("Banco"));
    connect(motorBank_, &QAction::triggered, this, &FichaEntrada::OpenMotorSheet);
    // The motor type and features history combos are created over the catalogue controls;
    // MotorSourceChosen shows one set or the other, and PrepareDriveSheet aligns their geometry.
    history(fMotor, 2, lMotorType, rowTop(1, kMachineRowStep) + 240, 3600);
    history(fMotor, 3, lMotorModel, rowTop(2, kMachineRowStep) + 240, 3600);
    image(fMotor, "ImageMotorCarga", rowTop(3, kMachineRowStep) + 40);
    label(fMotor, "LabelMotorCarga", "&Carga", "412103", kFieldLeft, rowTop(3, kMachineRowStep))
        ->setBuddy(combo(fMotor, C::MotorLoad, "ComboMotorCarga", "4125", loads, rowTop(3, kMachineRowStep) + 240, 3600));
    numberRow(fMotor, 1, "LabelMotorPotência", "&Potência", "412104", 4);
    numberRow(fMotor, 2, "LabelMotorRotação", "&Rotação", "412105", 5);
    numberRow(fMotor, 3, "LabelMotorDiâmetro", "&Diâmetro do Eixo", "412151", 6);
    image(fMotor, "ImageMotorUnião", rowTop(7, kMachineRowStep) + 40);
    label(fMotor, "LabelMotorUnião", "&União Eixo - Polia", "412171", kFieldLeft, rowTop(7, kMachineRowStep))
        ->setBuddy(combo(fMotor, C::MotorKey, "ComboMotorUnião", "100", {}, rowTop(7, kMachineRowStep) + 240, 3600));

    QGroupBox* fEquip = frame(p2, "FrameEquipamento", "Equipamento", "4122", 4560, 0, 4455, 5295);
    image(fEquip, "ImageEquipFonte", rowTop(0, kMachineRowStep) + 40);
    label(fEquip, "LabelEquipFonte", "&Origem dos Dados", "412100", kFieldLeft, rowTop(0, kMachineRowStep))
        ->setBuddy(combo(fEquip, C::EquipSource, "ComboEquipFonte", "4120", sources, rowTop(0, kMachineRowStep) + 240, 3615));
    image(fEquip, "ImageEquipAplicação", rowTop(1, kMachineRowStep) + 40);
    QLabel* lApplication = label(fEquip, "LabelH_4", "&Aplicação", "412201", kFieldLeft, rowTop(1, kMachineRowStep));
    comboApplication_ = new QComboBox(fEquip);
    comboApplication_->setObjectName(QStringLiteral("ComboEquipAplicação"));
    comboApplication_->setProperty("tag", QStringLiteral("100"));
    Place(comboApplication_, kFieldLeft, rowTop(1, kMachineRowStep) + 240, 3615, 315);
    image(fEquip, "ImageEquipTipo", rowTop(2, kMachineRowStep) + 40);
    QLabel* lEquipType = label(fEquip, "LabelH_5", "Tipo de &Equipamento", "412202", kFieldLeft, rowTop(2, kMachineRowStep));
    comboEquipType_ = new QComboBox(fEquip);
    comboEquipType_->setObjectName(QStringLiteral("ComboEquipTipo"));
    comboEquipType_->setProperty("tag", QStringLiteral("100"));
    Place(comboEquipType_, kFieldLeft, rowTop(2, kMachineRowStep) + 240, 3615, 315);
    history(fEquip, 4, lApplication, rowTop(1, kMachineRowStep) + 240, 3615);
    history(fEquip, 5, lEquipType, rowTop(2, kMachineRowStep) + 240, 3615);
    image(fEquip, "ImageEquipCarga", rowTop(3, kMachineRowStep) + 40);
    label(fEquip, "LabelEquipCarga", "&Carga", "412103", kFieldLeft, rowTop(3, kMachineRowStep))
        ->setBuddy(combo(fEquip, C::EquipLoad, "ComboEquipCarga", "4125", loads, rowTop(3, kMachineRowStep) + 240, 3615));
    image(fEquip, "ImageEquipPolia", rowTop(4, kMachineRowStep) + 40);
    checkRatio_ = new QCheckBox(QStringLiteral("Relação de &transmissão predefinida"), fEquip);
    checkRatio_->setObjectName(QStringLiteral("CheckEquipRotação"));
    checkRatio_->setProperty("tag", QStringLiteral("412204"));
    Place(checkRatio_, kFieldLeft, rowTop(4, kMachineRowStep) + 120, 3000, 315);
    info(fEquip, "ToolbarEquipRotação", QString());
    numberRow(fEquip, 4, "LabelEquipRotação", "&Rotação", "412105", 5);
    numberRow(fEquip, 5, "LabelEquipDiâmetro", "&Diâmetro do Eixo", "412151", 6);
    image(fEquip, "ImageEquipUnião", rowTop(7, kMachineRowStep) + 40);
    label(fEquip, "LabelEquipUnião", "&União Eixo - Polia", "412171", kFieldLeft, rowTop(7, kMachineRowStep))
        ->setBuddy(combo(fEquip, C::EquipKey, "ComboEquipUnião", "100", {}, rowTop(7, kMachineRowStep) + 240, 3615));

    // -- tab 3: operating conditions -----------------------------------------------------
    QWidget* p3 = pages[2];
    // Spinner rows step 660 units. A row without a unit tag gets an empty caption with tag "100",
    // which is how the temperature unit label is made. The unit label is returned so the caller
    // can keep it.
    auto spinnerRow = [&](QGroupBox* f, int i, const char* imageName, const char* labelName, const char* caption,
                          const char* tag, const char* unitName, const char* unitCaption, const char* unitTag, int row,
                          int minimum, int maximum, int length) {
        image(f, imageName, rowTop(row, 660) + 40);
        QLabel* l = label(f, labelName, caption, tag, kFieldLeft, rowTop(row, 660));
        auto* sp = new SpinnerField(f, minimum, maximum, length);
        sp->setObjectName(QStringLiteral("TextTrabalho_%1").arg(i));
        Place(sp, kFieldLeft, rowTop(row, 660) + 240, 900, 315);
        l->setBuddy(sp);
        QLabel* unit = unitTag ? label(f, unitName, unitCaption, unitTag, kFieldLeft + 1020, rowTop(row, 660) + 285)
                               : label(f, unitName, "", "100", kFieldLeft + 1020, rowTop(row, 660) + 285);
        spinners_[static_cast<size_t>(i - 1)] = sp;
        return unit;
    };
    QGroupBox* fTime = frame(p3, "FrameTempo", "Regime de Trabalho", "4131", 0, 0, 4440, 1575);
    spinnerRow(fTime, 1, "ImageDias", "LabelDias", "&Dias", "413101", "LabelDiasUnidade", "dias por semana", "413102", 0, 1, 7, 1);
    spinnerRow(fTime, 2, "ImageHoras", "LabelHoras", "&Horas", "413103", "LabelHorasUnidade", "horas por dia", "413104", 1, 1, 24, 2);
    QGroupBox* fStarts = frame(p3, "FramePartidas", "Partidas", "4132", 0, 1680, 4440, 1575);
    spinnerRow(fStarts, 3, "ImagePartidas", "LabelPartidas", "&Partidas", "413201", "LabelPartidasUnidade", "por hora", "413202", 0,
               0, 180, 4);
    image(fStarts, "ImagePartidaTipo", rowTop(1, 660) + 40);
    label(fStarts, "LabelPartidaTipo", "&Tipo de Partida", "413203", kFieldLeft, rowTop(1, 660))
        ->setBuddy(combo(fStarts, C::StartType, "ComboPartidaTipo", "4132", {"Suave", "Com carga", "Com reversão"},
                         rowTop(1, 660) + 240, 3600));
    QGroupBox* fAmbient = frame(p3, "FrameAmbiente", "Ambiente", "4133", 0, 3360, 4440, 1575);
    // The limits -35 to 60 are replaced during the load by the limits of the temperature unit in
    // use.
    labelTemperatureUnit_ = spinnerRow(fAmbient, 4, "ImageTemperatura", "LabelTemperatura", "&Temperatura", "413301",
                                       "LabelTemperaturaUnidade", "", nullptr, 0, -35, 60, 4);
    info(fAmbient, "ToolbarTemperatura", QStringLiteral("Exclamação"));
    image(fAmbient, "ImageVentilação", rowTop(1, 660) + 40);
    label(fAmbient, "LabelVentilação", "&Ventilação", "413302", kFieldLeft, rowTop(1, 660))
        ->setBuddy(combo(fAmbient, C::Ventilation, "ComboVentilação", "4133", {"Nenhuma", "Fraca", "Moderada", "Forte"},
                         rowTop(1, 660) + 240, 3600));
    // The pollutants in one column, so that every caption has room.
    QGroupBox* fPollutants = frame(p3, "FramePoluentes", "Poluentes", "4134", 4560, 0, 4455, 4815);
    const char* pollutantCaptions[8] = {"&Umidade", "&Poeira", "Partículas &abrasivas", "Ó&leo ou graxa",
                                        "&Solventes", "Á&cidos", "O&zônio", "Luz solar &direta"};
    for (int i = 0; i < 8; ++i) {
        // Pollutant rows step 570 units, so the eighth box is at 300 + 7 x 570 = 4290, inside the
        // 4815-high frame.
        const int top = 300 + i * 570;
        image(fPollutants, QStringLiteral("ImagePoluente_%1").arg(i + 1).toUtf8().constData(), top);
        auto* box = new QCheckBox(QString::fromUtf8(pollutantCaptions[i]), fPollutants);
        box->setObjectName(QStringLiteral("CheckPoluente_%1").arg(i + 1));
        box->setProperty("tag", QStringLiteral("41340%1").arg(i + 1));
        // Boxes 4 to 8 (i from 3) are three-state so they can be marked; boxes 1 to 3 only clear
        // or check.
        box->setTristate(i >= 3);
        Place(box, kFieldLeft, top + 90, 3000, 315);
        pollutants_[static_cast<size_t>(i)] = box;
        // Connected to clicked, which Qt emits for a user's click but not for setCheckState, so a
        // state set from code does not run PollutantClicked.
        connect(box, &QCheckBox::clicked, this, [this, i] { PollutantClicked(i + 1); });
    }
    info(fPollutants, "ToolbarPoluentes", QStringLiteral("Exclamação"));
    commandDefaults_ = new QPushButton(QStringLiteral("&Padrão"), p3);
    commandDefaults_->setObjectName(QStringLiteral("CommandPadrão"));
    commandDefaults_->setProperty("tag", QStringLiteral("13"));
    commandDefaults_->setAutoDefault(false);
    // Its left edge at 4560 + 4455 - 1095 puts its right edge on the pollutant frame's right edge.
    Place(commandDefaults_, 4560 + 4455 - 1095, 4920, 1095, 375);
    connect(commandDefaults_, &QPushButton::clicked, this, &FichaEntrada::ResetOperatingConditions);

    CreateButtons(120, 7080, 8280, 6240);
    // The event filter reads this property: moving the focus to Cancel does not check the number
    // field being left.
    CancelButton()->setProperty("causesValidation", false);
    connect(OkButton(), &QPushButton::clicked, this, &FichaEntrada::Accept);

    // Reactions.
    auto on = [this](Choice c, auto reaction) {
        // Every reaction runs on currentIndexChanged, which SetPosition emits even for a choice
        // made again, so the load runs each reaction once per list.
        connect(ChoiceCombo(c), &QComboBox::currentIndexChanged, this, reaction);
    };
    on(C::Institution, &FichaEntrada::InstitutionChosen);
    // Norm and edge share a reaction, since the profile picture and the pulley rule depend on
    // institution, norm and edge together.
    on(C::Norm, &FichaEntrada::EdgeChosen);
    on(C::Edge, &FichaEntrada::EdgeChosen);
    on(C::PulleyArrangement, &FichaEntrada::PulleyArrangementChosen);
    on(C::Groove, [this] { SetImage(QStringLiteral("ImagePoliasCanal"), QStringLiteral("PoliasCanal%1").arg(Position(C::Groove) + 1)); });
    on(C::Sense, [this] { SetImage(QStringLiteral("ImagePoliasSentido"), QStringLiteral("PoliasSentido%1").arg(Position(C::Sense) + 1)); });
    on(C::TensionerPosition, &FichaEntrada::TensionerPositionChosen);
    on(C::TensionerDirection, &FichaEntrada::TensionerDirectionChosen);
    on(C::Idler, &FichaEntrada::IdlerChosen);
    on(C::MotorSource, &FichaEntrada::MotorSourceChosen);
    on(C::MotorType, &FichaEntrada::MotorTypeChosen);
    on(C::MotorLoad, [this] { SetImage(QStringLiteral("ImageMotorCarga"), QStringLiteral("Carga%1").arg(Position(C::MotorLoad) + 1)); });
    // The key standard and ventilation pictures are keyed by the position itself, the other lists
    // by position plus one.
    on(C::MotorKey, [this] { SetImage(QStringLiteral("ImageMotorUnião"), QStringLiteral("União%1").arg(Position(C::MotorKey))); });
    on(C::EquipSource, &FichaEntrada::EquipSourceChosen);
    on(C::EquipLoad, [this] { SetImage(QStringLiteral("ImageEquipCarga"), QStringLiteral("Carga%1").arg(Position(C::EquipLoad) + 1)); });
    on(C::EquipKey, [this] { SetImage(QStringLiteral("ImageEquipUnião"), QStringLiteral("União%1").arg(Position(C::EquipKey))); });
    on(C::StartType, [this] { SetImage(QStringLiteral("ImagePartidaTipo"), QStringLiteral("PartidaTipo%1").arg(Position(C::StartType) + 1)); });
    on(C::Ventilation, [this] { SetImage(QStringLiteral("ImageVentilação"), QStringLiteral("Ventilação%1").arg(Position(C::Ventilation))); });
    connect(comboApplication_, &QComboBox::currentIndexChanged, this, &FichaEntrada::FillEquipmentTypes);
    connect(comboEquipType_, &QComboBox::currentIndexChanged, this, &FichaEntrada::EquipTypeChosen);
    connect(checkRatio_, &QCheckBox::toggled, this, &FichaEntrada::RatioClicked);
    // Spinner 4 reports its changes here; SetSpinner also calls TemperatureChanged directly after
    // setting a value from code.
    connect(SpinnerBox(4), &SpinnerField::ValueChanged, this, &FichaEntrada::TemperatureChanged);
    // OK is watched so that one mouse press can be taken after a failed number check.
    OkButton()->installEventFilter(this);
}

// Lists whose entries depend on another choice answer with every entry they can ever hold. This
// lets FitColumnsToTexts widen for the longest before any is shown: the norms of all three
// institutions, all applications, every type of every application, and the key standards, filled
// only later.
QStringList FichaEntrada::PossibleEntries(const QComboBox* combo) const {
    QStringList entries;
    if (combo == ChoiceCombo(C::Norm)) {
        for (int institution : {kIso, kDin, kRma})
            for (const NormEntry& e : NormsOf(institution)) entries << NormText(e);
    } else if (combo == comboApplication_) {
        const QString section = QString::fromStdString(std::string(kEquipmentApplicationSection));
        for (int n = 1; n <= kEquipmentApplicationCount; ++n) entries << gui::Tr(section, n);
    } else if (combo == comboEquipType_) {
        for (int n = 1; n <= kEquipmentApplicationCount; ++n) {
            const QString section = QString::fromStdString(EquipmentTypeSection(n));
            for (int i = 1; i <= EquipmentTypeCount(n); ++i) entries << gui::Tr(section, i);
        }
    } else if (combo == ChoiceCombo(C::MotorKey) || combo == ChoiceCombo(C::EquipKey)) {
        entries = MotorKeyStandardTexts();
    } else {
        for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    }
    return entries;
}

// The frames of each page stand in two columns. A column whose lists are too
// narrow for their widest entry, with the font in use and in the language
// chosen, grows by what is missing: its frames and the controls that reach
// their right edge widen, the right column moves over, and the pages, the tab
// strip and the sheet widen with the buttons at the right moving along.
void FichaEntrada::FitColumnsToTexts() {
    const int pageCount = 3;
    // A frame belongs to the left column when it starts left of the middle of its page.
    auto isLeft = [](const QWidget* frame) { return frame->x() < frame->parentWidget()->width() / 2; };
    std::vector<ColumnGrowth> shortfalls(pageCount);
    std::vector<QComboBox*> lists(choices_.begin(), choices_.end());
    lists.push_back(comboApplication_);
    lists.push_back(comboEquipType_);
    for (QComboBox* combo : lists) {
        auto* frame = qobject_cast<QGroupBox*>(combo->parentWidget());
        if (!frame) continue;
        int needed = 0;
        // The widest of all possible entries, measured with the current font by ComboWidthFor.
        for (const QString& entry : PossibleEntries(combo)) needed = std::max(needed, ComboWidthFor(combo, entry));
        for (int p = 1; p <= pageCount; ++p) {
            if (frame->parentWidget() != Page(p)) continue;
            ColumnGrowth& s = shortfalls[static_cast<size_t>(p - 1)];
            int& column = isLeft(frame) ? s.left : s.right;
            // What the combo lacks, negative when it is wide enough; each column keeps the largest
            // shortfall over its combos.
            column = std::max(column, needed - combo->width());
        }
    }
    const std::vector<ColumnGrowth> growth = GrowColumns(shortfalls);
    // The first page's total growth widens every page, the tab strip and the sheet alike; with no
    // growth nothing moves.
    const int total = growth.front().left + growth.front().right;
    if (total == 0) return;
    // A control reaches the right edge when it ends within the designed margin of it.
    const int margin = gui::PixelsX(240);
    // A control whose right edge lies within 240 design units of its container's right edge counts
    // as reaching it.
    auto reachesRight = [margin](const QWidget* c, int width) { return c->x() + c->width() >= width - margin; };
    for (int p = 1; p <= pageCount; ++p) {
        QWidget* page = Page(p);
        const ColumnGrowth& g = growth[static_cast<size_t>(p - 1)];
        for (QObject* o : page->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) continue;
            auto* frame = qobject_cast<QGroupBox*>(w);
            if (!frame) {
                // Controls placed straight on the page that reach its right edge, such as the
                // defaults button, move right by the whole growth.
                if (reachesRight(w, page->width())) w->move(w->x() + total, w->y());
                continue;
            }
            const bool left = isLeft(frame);
            const int grow = left ? g.left : g.right;
            for (QObject* child : frame->children()) {
                auto* c = qobject_cast<QWidget*>(child);
                // Children of a frame that reach its right edge widen with the column; separate
                // windows are left out.
                if (c && !c->isWindow() && reachesRight(c, frame->width())) c->resize(c->width() + grow, c->height());
            }
            // Left frames keep their place; right frames move over by what the left column grew.
            frame->setGeometry(frame->x() + (left ? 0 : g.left), frame->y(), frame->width() + grow, frame->height());
        }
        page->resize(page->width() + total, page->height());
    }
    TabStrip()->resize(TabStrip()->width() + total, TabStrip()->height());
    for (QWidget* button : {static_cast<QWidget*>(OkButton()), static_cast<QWidget*>(CancelButton())})
        button->move(button->x() + total, button->y());
    setFixedSize(width() + total, height());
}

// Field icons off: pictures hidden, controls right of the shift moved left by
// it (buttons by twice), frames narrowed, and the sheet narrowed by twice the shift.
void FichaEntrada::ApplyFieldIconsLayout() {
    if (core::AppSettings().CamposComIcones) return;
    // The designed gap between picture and field, 720 - 120 = 600 design units, in pixels.
    const int shift = gui::PixelsX(kFieldLeft - kImageLeft);
    std::vector<QWidget*> all;
    std::function<void(QWidget*)> collect = [&](QWidget* w) {
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow()) continue;
            all.push_back(c);
            // The controls inside a combo, a tab strip or a spinner belong to it.
            if (qobject_cast<QGroupBox*>(c) || c->property("pageFrame").toBool()) collect(c);
        }
    };
    collect(this);
    for (QWidget* c : all) {
        if (c == TabStrip()) continue;
        const bool isImage = c->property("image").toBool();
        if (isImage && c != imageProfiles_) c->hide();
        // Everything right of the shift moves left by it. Push buttons move twice as far, since
        // the sheet, the pages and the tab strip lose twice the shift. With a 40-pixel shift, a
        // combo at 48 moves to 8.
        if (c->x() > shift) c->move(c->x() - (qobject_cast<QPushButton*>(c) ? 2 * shift : shift), c->y());
        if (c->property("pageFrame").toBool())
            c->resize(c->width() - 2 * shift, c->height());
        else if (qobject_cast<QGroupBox*>(c) || c == imageProfiles_)
            c->resize(c->width() - shift, c->height());
    }
    TabStrip()->resize(TabStrip()->width() - 2 * shift, TabStrip()->height());
    setFixedSize(width() - 2 * shift, height());
}

// The toolbar takes the right end of the field, centred on its height. With narrow set, the field
// is shortened to end where the toolbar starts.
void FichaEntrada::PlaceBeside(QToolBar* bar, QWidget* field, bool narrow) {
    bar->adjustSize();
    const QSize b = bar->sizeHint();
    const int left = field->x() + field->width() - b.width();
    bar->setGeometry(left, field->y() + (field->height() - b.height()) / 2, b.width(), b.height());
    if (narrow) field->resize(left - field->x(), field->height());
}

// Only 32 chooses the plain 32-pixel icon list, any other value the field-picture list. The key is
// kept on the label, where ImageKey reads it back.
void FichaEntrada::SetImage(const QString& name, const QString& key, int list) {
    QLabel* i = images_.value(name);
    if (!i) return;
    const gui::ImageList l = list == 32 ? gui::ImageList::Icons32 : gui::ImageList::Fields32;
    i->setPixmap(gui::CurrentIcons().Picture(l, key));
    i->setProperty("key", key);
}

void FichaEntrada::PrepareDriveSheet() {
    // 1-2. Pages in the window's colour; the help toolbar.
    PlaceHelpToolbar();
    // 3. Fixed pictures.
    SetImage(QStringLiteral("ImageTAG"), QStringLiteral("TAG"));
    SetImage(QStringLiteral("ImageCorreiasNorma"), QStringLiteral("Norma"));
    // 4. Information toolbars of tab 1.
    auto iconize = [this](const QString& name, int size) {
        QToolBar* bar = infoBars_.value(name);
        bar->setIconSize(QSize(size, size));
        for (QAction* a : bar->actions()) a->setIcon(QIcon(gui::CurrentIcons().Picture(ListOf(size), a->property("key").toString())));
        return bar;
    };
    PlaceBeside(iconize(QStringLiteral("ToolbarCorreiasNorma"), 16), ChoiceCombo(C::Norm));
    PlaceBeside(iconize(QStringLiteral("ToolbarCorreiasBorda"), 16), ChoiceCombo(C::Edge));
    PlaceBeside(iconize(QStringLiteral("ToolbarPoliasPerfil"), 16), ChoiceCombo(C::PulleyArrangement));
    PlaceBeside(iconize(QStringLiteral("ToolbarPoliasCanal"), 16), ChoiceCombo(C::Groove));
    PlaceBeside(iconize(QStringLiteral("ToolbarEsticador"), 16), ChoiceCombo(C::TensionerPosition));
    PlaceBeside(iconize(QStringLiteral("ToolbarRoldana"), 16), ChoiceCombo(C::Idler));
    // 5. Motor pictures.
    SetImage(QStringLiteral("ImageMotorModelo"), QStringLiteral("MotorModelo"));
    SetImage(QStringLiteral("ImageMotorTipo"), QStringLiteral("Motor"), 32);
    // Each motor number field's picture is found through its label: "LabelMotorRotação" without
    // its first ten characters is "Rotação", so the name becomes "ImageMotorRotação".
    for (int i = 0; i < 3; ++i) SetImage(QStringLiteral("ImageMotor") + numberLabels_[static_cast<size_t>(i)]->objectName().mid(10), QString::fromUtf8(kNumberPicture[i]));
    // 6. The motor history combos lie on the catalogue controls.
    HistoryBox(2)->setGeometry(ChoiceCombo(C::MotorType)->x(), ChoiceCombo(C::MotorType)->y(), ChoiceCombo(C::MotorType)->width(),
                               HistoryBox(2)->height());
    HistoryBox(3)->setGeometry(textMotorModel_->x(), textMotorModel_->y(), textMotorModel_->width(), HistoryBox(3)->height());
    // 7. The motor sheet button beside the model text.
    toolbarMotorBank_->setIconSize(QSize(24, 24));
    motorBank_->setIcon(QIcon(gui::CurrentIcons().Picture(gui::ImageList::Icons24, QStringLiteral("Banco"))));
    PlaceBeside(toolbarMotorBank_, textMotorModel_);
    // 8. Key standards, the same entries as the motor sheet's.
    QComboBox* motorKey = ChoiceCombo(C::MotorKey);
    // The same function supplies PossibleEntries, so the widths fitted earlier match these
    // entries.
    motorKey->addItems(MotorKeyStandardTexts());
    motorKey->setCurrentIndex(-1);
    // 9. Machine pictures.
    SetImage(QStringLiteral("ImageEquipAplicação"), QStringLiteral("Aplicação"));
    SetImage(QStringLiteral("ImageEquipTipo"), QStringLiteral("Equipamento"));
    SetImage(QStringLiteral("ImageEquipPolia"), QStringLiteral("RelaçãoTransmissão"));
    SetImage(QStringLiteral("ImageEquipRotação"), QStringLiteral("Rotação"));
    SetImage(QStringLiteral("ImageEquipDiâmetro"), QStringLiteral("Diâmetro"));
    // 10. The machine history combos lie on the catalogue controls.
    HistoryBox(4)->setGeometry(comboApplication_->geometry());
    HistoryBox(5)->setGeometry(comboEquipType_->geometry());
    // 11. The driven key standards copy the driver's.
    QComboBox* equipKey = ChoiceCombo(C::EquipKey);
    // The driven list copies the motor list entry by entry, so a stored position means the same
    // standard in both.
    for (int i = 0; i < motorKey->count(); ++i) equipKey->addItem(motorKey->itemText(i));
    equipKey->setCurrentIndex(-1);
    // 12. The applications, sorted, each with its catalogue number.
    comboApplication_->blockSignals(true);
    const QString applications = QString::fromStdString(std::string(kEquipmentApplicationSection));
    // Each application carries its catalogue number as data, since sorting by language makes its
    // position differ from its number.
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) InsertSorted(comboApplication_, gui::Tr(applications, n), n);
    comboApplication_->setCurrentIndex(-1);
    comboApplication_->blockSignals(false);
    // 13. The predefined-ratio button at the right end of the driven load class, centred on the check box.
    QToolBar* ratio = iconize(QStringLiteral("ToolbarEquipRotação"), 16);
    ratio->adjustSize();
    QComboBox* equipLoad = ChoiceCombo(C::EquipLoad);
    // The button's right edge is aligned with the driven load list's, and the button is centred on
    // the check box's height.
    ratio->setGeometry(equipLoad->x() + equipLoad->width() - ratio->sizeHint().width(),
                       checkRatio_->y() + (checkRatio_->height() - ratio->sizeHint().height()) / 2, ratio->sizeHint().width(),
                       ratio->sizeHint().height());
    // 14. Operating-condition pictures.
    SetImage(QStringLiteral("ImageDias"), QStringLiteral("Dias"));
    SetImage(QStringLiteral("ImageHoras"), QStringLiteral("Relógio"), 32);
    SetImage(QStringLiteral("ImagePartidas"), QStringLiteral("Partidas"));
    SetImage(QStringLiteral("ImageTemperatura"), QStringLiteral("Temperatura"));
    for (int i = 1; i <= 8; ++i) SetImage(QStringLiteral("ImagePoluente_%1").arg(i), QStringLiteral("Poluente%1").arg(i));
    // 15-16. Temperature and pollutant buttons against the right edge of their frames.
    auto atRight = [](QToolBar* bar, QWidget* frame, QWidget* picture, QWidget* row) {
        bar->adjustSize();
        const QSize b = bar->sizeHint();
        // The right margin mirrors the picture's left margin: frame width minus the picture's x
        // minus the toolbar width.
        bar->setGeometry(frame->width() - picture->x() - b.width(), row->y() + (row->height() - b.height()) / 2, b.width(), b.height());
    };
    QToolBar* temperature = iconize(QStringLiteral("ToolbarTemperatura"), 16);
    atRight(temperature, temperature->parentWidget(), images_.value(QStringLiteral("ImageTemperatura")), SpinnerBox(4));
    QToolBar* pollutants = iconize(QStringLiteral("ToolbarPoluentes"), 16);
    atRight(pollutants, pollutants->parentWidget(), images_.value(QStringLiteral("ImagePoluente_1")), PollutantBox(1));
    // 17-18. History toolbars, lengths and entries.
    for (int i = 1; i <= 5; ++i) History(i)->Place(i == 1 ? 25 : 50);
    for (int i = 1; i <= 5; ++i) History(i)->Fill();
    // Drop-down lists open wide enough to show their longest entry whole.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (!qobject_cast<HistoryCombo*>(c)) c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 8);
}

// -- access -------------------------------------------------------------------------

QComboBox* FichaEntrada::ChoiceCombo(Choice c) const { return choices_[static_cast<size_t>(c)]; }

HistoryCombo* FichaEntrada::HistoryBox(int i) const { return History(i)->Combo(); }

QLineEdit* FichaEntrada::TextBox(Text t) const {
    if (t == T::MotorModel) return textMotorModel_;
    const int n = NumberIndex(t);
    return n < 0 ? nullptr : numbers_[static_cast<size_t>(n)];
}

QLabel* FichaEntrada::UnitLabel(Text t) const {
    if (t == T::Tag) return labelTemperatureUnit_;
    const int n = NumberIndex(t);
    return n < 0 ? nullptr : unitLabels_[static_cast<size_t>(n)];
}

QLabel* FichaEntrada::Image(const QString& name) const { return images_.value(name); }

QString FichaEntrada::ImageKey(const QString& name) const {
    QLabel* i = images_.value(name);
    return i ? i->property("key").toString() : QString();
}

QToolBar* FichaEntrada::InfoToolbar(const QString& name) const { return infoBars_.value(name); }

QAction* FichaEntrada::InfoButton(const QString& name, int i) const {
    QToolBar* bar = infoBars_.value(name);
    if (!bar || i < 1 || i > bar->actions().size()) return nullptr;
    return bar->actions().at(i - 1);
}

int FichaEntrada::Position(Choice c) const { return ChoiceCombo(c)->currentIndex(); }

// Negative positions are refused as well, so no caller can clear a choice through this.
bool FichaEntrada::SetPosition(Choice c, int position) {
    QComboBox* combo = ChoiceCombo(c);
    if (position < 0 || position >= combo->count()) return false;
    if (combo->currentIndex() == position)
        emit combo->currentIndexChanged(position);  // a choice made again still runs its reaction
    else
        combo->setCurrentIndex(position);
    return true;
}

bool FichaEntrada::ChoiceEnabled(Choice c) const { return ChoiceCombo(c)->isEnabled(); }

// The five history texts come from their combos; the model text and the number fields come from
// line edits.
QString FichaEntrada::GetText(Text t) const {
    switch (t) {
        case T::Tag: return HistoryBox(1)->Text();
        case T::MotorTypeText: return HistoryBox(2)->Text();
        case T::MotorFeatures: return HistoryBox(3)->Text();
        case T::EquipApplication: return HistoryBox(4)->Text();
        case T::EquipTypeText: return HistoryBox(5)->Text();
        default: return TextBox(t)->text();
    }
}

void FichaEntrada::SetText(Text t, const QString& text) {
    switch (t) {
        case T::Tag: HistoryBox(1)->SetText(text); return;
        case T::MotorTypeText: HistoryBox(2)->SetText(text); return;
        case T::MotorFeatures: HistoryBox(3)->SetText(text); return;
        case T::EquipApplication: HistoryBox(4)->SetText(text); return;
        case T::EquipTypeText: HistoryBox(5)->SetText(text); return;
        case T::MotorModel: ShowWhole(textMotorModel_, text); return;
        default: ShowWhole(TextBox(t), text);
    }
}

// The data of the chosen entry, not its position, since the list is sorted.
int FichaEntrada::ApplicationNumber() const {
    return comboApplication_->currentIndex() < 0 ? 0 : comboApplication_->currentData().toInt();
}

// FillEquipmentTypes is called directly because setCurrentIndex emits nothing for the entry
// already chosen. Its own guard keeps the type list from being rebuilt for the same application.
bool FichaEntrada::SelectApplication(int number) {
    const int at = IndexOfData(comboApplication_, number);
    if (at < 0) return false;
    comboApplication_->setCurrentIndex(at);
    FillEquipmentTypes();
    return true;
}

int FichaEntrada::EquipTypeNumber() const { return comboEquipType_->currentIndex() < 0 ? 0 : comboEquipType_->currentData().toInt(); }

// As in SetPosition, a type chosen again still runs its reaction, so a loaded type still forces
// its load class.
bool FichaEntrada::SelectEquipType(int number) {
    const int at = IndexOfData(comboEquipType_, number);
    if (at < 0) return false;
    if (comboEquipType_->currentIndex() == at)
        EquipTypeChosen();
    else
        comboEquipType_->setCurrentIndex(at);
    return true;
}

bool FichaEntrada::PredefinedRatio() const { return checkRatio_->isChecked(); }

// RatioClicked is called directly, since toggled is not emitted when the box already has that
// state.
void FichaEntrada::SetPredefinedRatio(bool on) {
    checkRatio_->setChecked(on);
    RatioClicked();
}

int FichaEntrada::Spinner(int i) const { return SpinnerBox(i)->Value(); }

// A value outside the spinner's limits is refused with no change.
bool FichaEntrada::SetSpinner(int i, int value) {
    SpinnerField* s = SpinnerBox(i);
    if (value < s->Minimum() || value > s->Maximum()) return false;
    s->SetValue(value);
    if (i == 4) TemperatureChanged(value);
    return true;
}

void FichaEntrada::SetTemperatureLimits(int minimum, int maximum) { SpinnerBox(4)->SetLimits(minimum, maximum); }

int FichaEntrada::Pollutant(int i) const {
    switch (PollutantBox(i)->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

// Boxes 1 to 3 are two-state: any non-zero state checks them, so a stored 2 shows as checked.
void FichaEntrada::SetPollutant(int i, int state) {
    QCheckBox* box = PollutantBox(i);
    if (i <= 3) {
        box->setCheckState(state == 0 ? Qt::Unchecked : Qt::Checked);
    } else {
        // Boxes 4 to 8 hold 0 or 2: a checked box becomes marked.
        if (state != 0 && isVisible()) Beep();
        box->setCheckState(state == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    }
    // The pollutant warning button shows while any box is marked.
    bool marked = false;
    for (int k = 1; k <= 8; ++k) marked = marked || Pollutant(k) == 2;
    ShowTwoStateButton(QStringLiteral("ToolbarPoluentes"), marked);
}

// The five labels follow the number fields' quantities: power, speed and length for the motor,
// then speed and length for the driven machine.
void FichaEntrada::SetUnitLabels(const QString& power, const QString& speed, const QString& length, const QString& temperature) {
    const QString labels[5] = {power, speed, length, speed, length};
    for (int i = 0; i < 5; ++i) {
        unitLabels_[static_cast<size_t>(i)]->setText(labels[i]);
        FitCaption(unitLabels_[static_cast<size_t>(i)]);
    }
    labelTemperatureUnit_->setText(temperature);
    FitCaption(labelTemperatureUnit_);
}

// The temperature default of 77 in Fahrenheit is the same as 25 in Celsius: (77 - 32) / 1.8 = 25.
void FichaEntrada::ResetOperatingConditions() {
    SetSpinner(1, 5);
    SetSpinner(2, 16);
    SetSpinner(3, 10);
    SetPosition(C::StartType, 1);
    SetSpinner(4, static_cast<int>(core::UnitFactor(core::kQuantityTemperature)) == 2 ? 77 : 25);
    SetPosition(C::Ventilation, 1);
    for (int i = 1; i <= 8; ++i) SetPollutant(i, 0);
}

void FichaEntrada::CommitHistory(int i) { History(i)->RunCommand(kAddEntry); }

// -- what the motor sheet writes -------------------------------------------------------

QStringList FichaEntrada::MotorKeyStandardEntries() const {
    // The key standard texts in list order.
    const QComboBox* keys = ChoiceCombo(C::MotorKey);
    QStringList entries;
    for (int i = 0; i < keys->count(); ++i) entries << keys->itemText(i);
    return entries;
}

void FichaEntrada::SetMotorModelText(const QString& text) {
    ShowWhole(textMotorModel_, text);
    textMotorModel_->home(false);  // the box shows the start of the text, where the institution is
}
void FichaEntrada::SetMotorPowerText(const QString& text) { ShowWhole(numbers_[0], text); }
void FichaEntrada::SetMotorSpeedText(const QString& text) { ShowWhole(numbers_[1], text); }
void FichaEntrada::SetMotorShaftText(const QString& text) { ShowWhole(numbers_[2], text); }

// An exact text match selects the standard and runs its reaction; a text not in the list changes
// nothing.
void FichaEntrada::SetMotorKeyStandardText(const QString& text) {
    const int position = ChoiceCombo(C::MotorKey)->findText(text, Qt::MatchExactly);
    if (position >= 0) SetPosition(C::MotorKey, position);
}

// -- tab 1 reactions ------------------------------------------------------------------

void FichaEntrada::ShowTwoStateButton(const QString& toolbar, bool second) {
    // Shows action 1, or action 2 when second is set. A toolbar with only one action shows nothing
    // for second.
    QAction* one = InfoButton(toolbar, 1);
    QAction* two = InfoButton(toolbar, 2);
    if (one) one->setVisible(!second);
    if (two) two->setVisible(second);
    if (QToolBar* bar = InfoToolbar(toolbar)) bar->adjustSize();
}

// Returns when the same institution is chosen again, so a re-emitted choice does not rebuild the
// norm list. The counterpart is read from the old norm before the list is cleared, the list is
// refilled with signals blocked, and the final SetPosition runs EdgeChosen. With ISO 8419 chosen
// (counterpart 1), switching to DIN selects DIN 7753.
void FichaEntrada::InstitutionChosen() {
    const int institution = Position(C::Institution);
    if (institution < 0 || institution == lastInstitution_) return;
    lastInstitution_ = institution;
    SetImage(QStringLiteral("ImageCorreiasInstituição"), institution == kRma ? QStringLiteral("USA") : institution == kDin ? QStringLiteral("DIN") : QStringLiteral("ISO"));
    QComboBox* norm = ChoiceCombo(C::Norm);
    const int counterpart = norm->currentIndex() < 0 ? 0 : norm->currentData().toInt();
    norm->blockSignals(true);
    norm->clear();
    for (const NormEntry& e : NormsOf(institution))
        norm->addItem(NormText(e), e.counterpart);
    norm->setCurrentIndex(-1);
    norm->blockSignals(false);
    SetPosition(C::Norm, NormAfterInstitutionChange(counterpart, institution));
}

// Works with whatever of institution, norm and edge is chosen. When they forbid a pulley
// arrangement, the list is disabled and set to position 0. The picture list is chosen from the
// box's current width, which column fitting and the icon layout may have changed.
void FichaEntrada::EdgeChosen() {
    const int institution = Position(C::Institution), norm = Position(C::Norm), edge = Position(C::Edge);
    if (edge >= 0) SetImage(QStringLiteral("ImageCorreiasBorda"), QStringLiteral("Borda%1").arg(edge + 1));
    if (institution >= 0 && norm >= 0) {
        const bool free = PulleyArrangementFree(institution, norm);
        ChoiceCombo(C::PulleyArrangement)->setEnabled(free);
        if (!free) SetPosition(C::PulleyArrangement, 0);
    }
    profileList_ = ProfilePictureList(imageProfiles_->width());
    // profileKey_ changes only when all three are chosen; otherwise the previous key still decides
    // the error below.
    if (institution >= 0 && norm >= 0 && edge >= 0) {
        profileKey_ = ProfileKey(institution, norm, edge);
        imageProfiles_->setPixmap(BeltProfilePicture(profileKey_, profileList_));
    }
    const bool error = IsEdgeErrorKey(profileKey_);
    ShowTwoStateButton(QStringLiteral("ToolbarCorreiasBorda"), error);
    // The error combination disables OK, so it cannot be stored. The beep sounds only while the
    // sheet is visible, not during the load.
    OkButton()->setEnabled(!error);
    if (isVisible() && error) Beep();
}

// Position 2 shows the warning button, with a beep only while the sheet is visible.
void FichaEntrada::PulleyArrangementChosen() {
    const int p = Position(C::PulleyArrangement);
    if (p < 0) return;
    SetImage(QStringLiteral("ImagePoliasPerfil"), QStringLiteral("PoliasPerfil%1").arg(p + 1));
    ShowTwoStateButton(QStringLiteral("ToolbarPoliasPerfil"), p == 2);
    if (isVisible() && p == 2) Beep();
}

// No tensioner (position 0) warns and disables the direction list; the direction picture is
// redrawn either way.
void FichaEntrada::TensionerPositionChosen() {
    const int p = Position(C::TensionerPosition);
    if (p < 0) return;
    SetImage(QStringLiteral("ImageEsticadorPosição"), QStringLiteral("EsticadorPosição%1").arg(p));
    ShowTwoStateButton(QStringLiteral("ToolbarEsticador"), p == 0);
    if (isVisible() && p == 0) Beep();
    ChoiceCombo(C::TensionerDirection)->setEnabled(p != 0);
    TensionerDirectionChosen();
}

// With a tensioner and a direction, the key joins both: position 1 and direction 2 give
// "EsticadorDireção12". Without a tensioner, it shows the position's picture.
void FichaEntrada::TensionerDirectionChosen() {
    const int p = Position(C::TensionerPosition), d = Position(C::TensionerDirection);
    if (p > 0 && d >= 0)
        SetImage(QStringLiteral("ImageEsticadorDireção"), QStringLiteral("EsticadorDireção%1%2").arg(p).arg(d));
    else if (p >= 0)
        SetImage(QStringLiteral("ImageEsticadorDireção"), QStringLiteral("EsticadorPosição%1").arg(p));
}

// Positions 3 and 4, the tight-side idlers, warn.
void FichaEntrada::IdlerChosen() {
    const int p = Position(C::Idler);
    if (p < 0) return;
    SetImage(QStringLiteral("ImageRoldanaPosição"), QStringLiteral("Roldana%1").arg(p));
    const bool tight = p >= 3;
    ShowTwoStateButton(QStringLiteral("ToolbarRoldana"), tight);
    if (isVisible() && tight) Beep();
}

// -- tab 2 reactions ------------------------------------------------------------------

void FichaEntrada::MotorSourceChosen() {
    // Position 0 shows the history combos and their toolbars; position 1 shows the catalogue type
    // list, the model text and the motor sheet button. The load class is editable only with
    // history lists; MotorTypeChosen then forces it for the catalogue.
    const int s = Position(C::MotorSource);
    if (s < 0) return;
    SetImage(QStringLiteral("ImageMotorFonte"), s == 0 ? QStringLiteral("ListaHistórico") : QStringLiteral("Catálogo"), 32);
    ChoiceCombo(C::MotorType)->setVisible(s == 1);
    HistoryBox(2)->setVisible(s == 0);
    History(2)->Toolbar()->setVisible(s == 0);
    textMotorModel_->setVisible(s == 1);
    HistoryBox(3)->setVisible(s == 0);
    History(3)->Toolbar()->setVisible(s == 0);
    toolbarMotorBank_->setVisible(s == 1);
    ChoiceCombo(C::MotorLoad)->setEnabled(s == 0);
    MotorTypeChosen();
}

// The motor sheet button works only for type 0. With the load list disabled, the class comes from
// PrimeMoverLoadClass: type 3 forces position 1, type 4 position 2, and types 0 to 2 position 0.
void FichaEntrada::MotorTypeChosen() {
    const int t = Position(C::MotorType);
    motorBank_->setEnabled(t == 0);
    if (t >= 0 && !ChoiceCombo(C::MotorLoad)->isEnabled()) SetPosition(C::MotorLoad, PrimeMoverLoadClass(t));
}

// The same switch as for the motor, for applications and types; EquipTypeChosen then forces the
// load class when the list is disabled.
void FichaEntrada::EquipSourceChosen() {
    const int s = Position(C::EquipSource);
    if (s < 0) return;
    SetImage(QStringLiteral("ImageEquipFonte"), s == 0 ? QStringLiteral("ListaHistórico") : QStringLiteral("Catálogo"), 32);
    comboApplication_->setVisible(s == 1);
    HistoryBox(4)->setVisible(s == 0);
    History(4)->Toolbar()->setVisible(s == 0);
    comboEquipType_->setVisible(s == 1);
    HistoryBox(5)->setVisible(s == 0);
    History(5)->Toolbar()->setVisible(s == 0);
    ChoiceCombo(C::EquipLoad)->setEnabled(s == 0);
    EquipTypeChosen();
}

// loadedApplication_ holds the position of the application whose types are listed, so the list is
// rebuilt only for another one. Types are sorted with their catalogue numbers as data. The first
// in sorted order is then chosen, which runs EquipTypeChosen.
void FichaEntrada::FillEquipmentTypes() {
    const int position = comboApplication_->currentIndex();
    if (position < 0 || position == loadedApplication_) return;
    loadedApplication_ = position;
    const int n = comboApplication_->currentData().toInt();
    const int types = EquipmentTypeCount(n);
    const QString section = QString::fromStdString(EquipmentTypeSection(n));
    comboEquipType_->blockSignals(true);
    comboEquipType_->clear();
    for (int i = 1; i <= types; ++i) InsertSorted(comboEquipType_, gui::Tr(section, i), i);
    comboEquipType_->setCurrentIndex(-1);
    comboEquipType_->blockSignals(false);
    if (comboEquipType_->count() > 0) comboEquipType_->setCurrentIndex(0);
}

// Acts only with a type chosen and the load list disabled (catalogue source); a type the catalogue
// gives no class leaves the list as it is.
void FichaEntrada::EquipTypeChosen() {
    const int type = EquipTypeNumber();
    if (type <= 0 || ChoiceCombo(C::EquipLoad)->isEnabled()) return;
    const int loadClass = EquipmentLoadPosition(ApplicationNumber(), type);
    if (loadClass >= 0) SetPosition(C::EquipLoad, loadClass);
}

// Field 4 (driven speed), its label and its unit follow the check box; a disabled field passes
// ValidateDriveValue unchecked.
void FichaEntrada::RatioClicked() {
    const bool on = checkRatio_->isChecked();
    numbers_[3]->setEnabled(on);
    numberLabels_[3]->setEnabled(on);
    unitLabels_[3]->setEnabled(on);
}

void FichaEntrada::OpenMotorSheet() { motorSheet_->Open(); }

// -- tab 3 reactions ------------------------------------------------------------------

void FichaEntrada::TemperatureChanged(int value) {
    // The threshold is 30 formatted in the temperature unit in use, read back from the first
    // space-separated word, or 30 if that fails. The beep sounds only when the warning comes on,
    // not while the value stays above.
    const bool before = temperatureWarning_;
    const QString shown = core::FormatQuantity(30, core::kQuantityTemperature);
    const double threshold = ReadLocaleNumber(shown.section(QLatin1Char(' '), 0, 0)).value_or(30);
    temperatureWarning_ = value > threshold;
    ShowTwoStateButton(QStringLiteral("ToolbarTemperatura"), temperatureWarning_);
    if (temperatureWarning_ && !before && isVisible()) Beep();
}

void FichaEntrada::PollutantClicked(int i) {
    // The box's own state after the click decides, whoever set it before (a
    // click, a loaded item, the defaults). A click moves a three-state box from
    // clear to partly checked (marked) and from marked to checked: so for boxes
    // 4 to 8 a click on a clear box marks it and a click on a marked box clears it.
    const Qt::CheckState state = PollutantBox(i)->checkState();
    if (i >= 4)
        SetPollutant(i, state == Qt::PartiallyChecked ? 2 : 0);
    else
        SetPollutant(i, state == Qt::Unchecked ? 0 : 1);
}

// -- checks, OK, Cancel ---------------------------------------------------------------

bool FichaEntrada::ValidateDriveValue(int index) {
    // The limits come from the field's index, scaled to the display unit. The field always shows
    // the check's text, the normalised number or a limit, even when accepted. A failure selects
    // tab 2 and beeps for a non-number, or else shows both limits with their unit; the focus and
    // selection stay in the field.
    QLineEdit* field = numbers_[static_cast<size_t>(index - 1)];
    if (!field->isEnabled()) return true;
    const core::Quantity q = kNumberQuantity[index - 1];
    const RangeLimits limits = DisplayedLimits(index, core::UnitFactor(q));
    const RangeCheck check = CheckDriveValue(field->text().trimmed(), limits);
    ShowWhole(field, check.text);
    if (check.accepted) return true;
    SelectTab(2);
    if (check.notANumber) {
        Beep();
    } else {
        const QString unit = core::UnitLabel(q);
        SheetMessage m;
        m.title = SheetTitle();
        m.topic = WithoutAmpersands(numberLabels_[static_cast<size_t>(index - 1)]->text());
        m.text = Bullet(Inf(4121)) + QStringLiteral(":  ") + PlainNumber(limits.lower) + QLatin1Char(' ') + unit +
                 QLatin1Char('\r') + Bullet(Inf(4122)) + QStringLiteral(":  ") + PlainNumber(limits.upper) + QLatin1Char(' ') + unit;
        m.iconKey = QStringLiteral("Exclamação");
        m.pictureKey = QString::fromUtf8(kNumberPicture[index - 1]);
        m.beepType = 48;
        ShowSheetMessage(m);
    }
    field->setFocus();
    field->selectAll();
    return false;
}

bool FichaEntrada::eventFilter(QObject* watched, QEvent* event) {
    // The press that a failed check took the focus back from (below) does not press OK.
    if (watched == OkButton()) {
        const bool swallow = swallowOkPress_ && event->type() == QEvent::MouseButtonPress;
        if (swallow) swallowOkPress_ = false;
        return swallow;
    }
    // The number fields and the model text select their whole text when they get the focus.
    if (event->type() == QEvent::FocusIn)
        if (auto* field = qobject_cast<QLineEdit*>(watched)) field->selectAll();
    // The field index is found in numbers_: any other watched widget, such as the model text,
    // gives 6 and only has its text trimmed. validatingValue_ stops a second check while a message
    // box takes the focus, during Accept and while closing.
    if (event->type() == QEvent::FocusOut && !validatingValue_) {
        const int index = static_cast<int>(std::find(numbers_.begin(), numbers_.end(), watched) - numbers_.begin()) + 1;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        // No check when the focus leaves the sheet or goes to a control marked causesValidation
        // false. There is also none when it moves from the driven speed to its check box, which
        // may disable that field. Switching windows or opening a popup does not check either.
        const bool exempt = !next || next->window() != this || next->property("causesValidation") == QVariant(false) ||
                            (index == 4 && next == checkRatio_);
        if (index <= 5 && !exempt && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible()) {
            validatingValue_ = true;
            const bool clickingOk = next == OkButton() && (QApplication::mouseButtons() & Qt::LeftButton);
            if (!ValidateDriveValue(index) && clickingOk) {
                // The focus moved on the press of a click on OK, and that press reaches OK
                // right after this check. It must not press the button: the check kept the
                // focus in the field, so the click does not happen. Only that press is
                // taken; when it never comes, the next turn of the event loop forgets it.
                swallowOkPress_ = true;
                QTimer::singleShot(0, this, [this] { swallowOkPress_ = false; });
            }
            validatingValue_ = false;
        } else if (watched == textMotorModel_) {
            textMotorModel_->setText(textMotorModel_->text().trimmed());
        }
    }
    return InputSheet::eventFilter(watched, event);
}

void FichaEntrada::Accept() {
    // 1. The spinner fields check what was typed; a corrected text (a limit, or
    // the restored value) is then taken as the value, so the value stored is the value shown.
    for (int i = 1; i <= 4; ++i)
        if (!SpinnerBox(i)->Validate()) SpinnerBox(i)->Validate();
    // 2. The number fields, stopping at the first that fails.
    validatingValue_ = true;
    // validatingValue_ stays set through the loop, so the focus moves of a failed check start no
    // second check in eventFilter.
    for (int i = 1; i <= 5; ++i) {
        if (!ValidateDriveValue(i)) {
            validatingValue_ = false;
            return;
        }
    }
    validatingValue_ = false;
    // 3-5. Store with the sheet disabled; after a failed store the sheet stays
    // open with the focus where it was.
    gui::WorkDisabler storing(*this);
    // The sheet is disabled while storing and enabled again only after a failure; on success it
    // closes.
    storing.Disable();
    entryAccepted_ = StoreDriveItem(*this, adding_);
    if (!entryAccepted_) {
        storing.Enable();
        return;
    }
    // The selected tab is kept for the next opening of the sheet.
    DriveSheetTab() = SelectedTab();
    project::Document().ProjectModified = true;
    accept();
    project::ShowCurrentItem();
}

// Runs for OK and Cancel alike.
void FichaEntrada::done(int result) {
    validatingValue_ = true;  // closing checks nothing
    project::Document().AddingItem = false;
    InputSheet::done(result);
}

// The help text comes from the "hlp" section, with blank lines between topics and bullets under
// each.
void FichaEntrada::ShowHelp() {
    auto hlp = [](int key) { return gui::Tr(QStringLiteral("hlp"), key); };
    SheetMessage m;
    m.title = HelpButton()->toolTip();
    m.topic = SheetTitle();
    m.text = JoinLines({QString(), hlp(4101), QString(), hlp(4110), Bullet(hlp(4111)), QString(), hlp(4120),
                        Bullet(hlp(4121)), QString(), hlp(4130), Bullet(hlp(4131)), Bullet(hlp(4132)), QString(),
                        hlp(4140), Bullet(hlp(4141)), Bullet(hlp(4142)), Bullet(hlp(4143)), QString(), hlp(4150),
                        Bullet(hlp(4151)), QString(), hlp(4190)});
    m.iconKey = QStringLiteral("Ajuda");
    m.pictureKey = QStringLiteral("Dados");
    m.beepType = 64;
    ShowSheetMessage(m);
}

// Button 2 of a toolbar is its warning: exclamation icon and beep type 48 instead of information
// and 64. The edge warning uses the error icon and 16 and lists the chosen norm and edge. Topics
// come from the translated frame and label captions, and the norm text adds the third family only
// for RMA.
void FichaEntrada::ShowInfo(const QString& toolbar, int button) {
    QAction* pressed = InfoButton(toolbar, button);
    if (!pressed) return;
    auto frameCaption = [this](const char* name) { return findChild<QGroupBox*>(QString::fromUtf8(name))->title(); };
    auto labelCaption = [this](const char* name) { return WithoutAmpersands(findChild<QLabel*>(QString::fromUtf8(name))->text()); };
    auto list = [this](Choice c, int i) { return ChoiceCombo(c)->itemText(i); };
    auto b = [](int key) { return Bullet(Inf(key)); };
    SheetMessage m;
    m.title = pressed->toolTip();
    const bool warning = button == 2;
    m.iconKey = warning ? QStringLiteral("Exclamação") : QStringLiteral("Informação");
    m.beepType = warning ? 48 : 64;
    QStringList lines;
    if (toolbar == QStringLiteral("ToolbarCorreiasNorma")) {
        m.topic = frameCaption("FrameCorreias") + QStringLiteral(" - ") + labelCaption("LabelCorreiasNorma");
        lines = {QString(), Lst(41121), b(411211), b(411212), QString(), Lst(41122), b(411221), b(411222), b(411223), b(411224)};
        if (Position(C::Institution) == kRma) lines << QString() << Lst(41125) << b(411231) << b(411232);
        m.pictureKey = QStringLiteral("Norma");
    } else if (toolbar == QStringLiteral("ToolbarCorreiasBorda")) {
        m.topic = frameCaption("FrameCorreias") + QStringLiteral(" - ") + labelCaption("LabelCorreiasBorda");
        if (warning) {
            m.iconKey = QStringLiteral("Erro");
            m.beepType = 16;
            lines = {Bullet(ChoiceCombo(C::Norm)->currentText()), Bullet(ChoiceCombo(C::Edge)->currentText()), QString(), Inf(411391)};
        } else {
            lines = {QString(), list(C::Edge, 0), b(411311), b(411312), b(411313), QString(), list(C::Edge, 1),
                     b(411321), b(411322), b(411323), b(411324), b(411325), b(411326)};
        }
        m.pictureKey = QStringLiteral("Borda%1").arg(Position(C::Edge) + 1);
    } else if (toolbar == QStringLiteral("ToolbarPoliasPerfil")) {
        m.topic = frameCaption("FramePolias") + QStringLiteral(" - ") + labelCaption("LabelPoliasPerfil");
        lines = {QString(), list(C::PulleyArrangement, 0), b(411411), b(411412), b(411413), QString(), list(C::PulleyArrangement, 1),
                 b(411421), b(411422), b(411423), b(411424), b(411425), QString(), list(C::PulleyArrangement, 2), b(411431), b(411432)};
        m.pictureKey = QStringLiteral("PoliasPerfil%1").arg(Position(C::PulleyArrangement) + 1);
    } else if (toolbar == QStringLiteral("ToolbarPoliasCanal")) {
        m.topic = frameCaption("FramePolias") + QStringLiteral(" - ") + labelCaption("LabelPoliasCanal");
        lines = {QString(), list(C::Groove, 0), b(411511), QString(), list(C::Groove, 1), b(411521), b(411522), b(411523)};
        m.pictureKey = QStringLiteral("PoliasCanal%1").arg(Position(C::Groove) + 1);
    } else if (toolbar == QStringLiteral("ToolbarEsticador")) {
        m.topic = frameCaption("FrameEsticador");
        lines = {b(41171), b(41172), QString(), Inf(41173)};
        m.pictureKey = QStringLiteral("EsticadorPosição%1").arg(Position(C::TensionerPosition));
    } else if (toolbar == QStringLiteral("ToolbarRoldana")) {
        m.topic = frameCaption("FrameRoldana");
        lines = {b(41191), b(41192), b(41193),
                 QStringLiteral("1) ") + list(C::Idler, 1) + QStringLiteral(" - ") + Inf(411932),
                 QStringLiteral("2) ") + list(C::Idler, 2) + QStringLiteral(" - ") + Inf(411933),
                 QStringLiteral("3) ") + list(C::Idler, 3) + QStringLiteral(" - ") + Inf(411932),
                 QStringLiteral("4) ") + list(C::Idler, 4) + QStringLiteral(" - ") + Inf(411934),
                 b(41194), b(41195), QString(), Inf(41199)};
        m.pictureKey = QStringLiteral("Roldana%1").arg(Position(C::Idler));
    } else if (toolbar == QStringLiteral("ToolbarEquipRotação")) {
        m.topic = WithoutAmpersands(checkRatio_->text());
        lines = {b(41251), b(41252), QString(), Inf(41253)};
        m.pictureKey = QStringLiteral("RelaçãoTransmissão");
    } else if (toolbar == QStringLiteral("ToolbarTemperatura")) {
        m.topic = frameCaption("FrameAmbiente");
        lines = {b(41331), b(41332)};
        m.pictureKey = QStringLiteral("Temperatura");
    } else if (toolbar == QStringLiteral("ToolbarPoluentes")) {
        m.topic = frameCaption("FramePoluentes");
        lines = {b(41341), b(41342), QString(), Inf(41343)};
        m.pictureKey = QStringLiteral("Dados");
    }
    m.text = JoinLines(lines);
    ShowSheetMessage(m);
}

// The sheet lives on the stack and runs modally; exec returns after done.
void ShowDriveSheetWindow(QWidget* owner) {
    FichaEntrada sheet(owner);
    sheet.exec();
}

}  // namespace torqa::sheets
