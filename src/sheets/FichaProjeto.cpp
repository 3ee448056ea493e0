/*
 * Shows the project header values for editing and writes them back on OK. The constructor builds
 * three group-box pages on two tabs (pages 11 and 12 both fall on tab 1), eight history combos,
 * three multi-line boxes and a date picker, then loads the document's ProjectInfo into them.
 * Accept runs each history field's add command while the sheet is disabled, copies every control
 * into ProjectInfo, and clears CreatingProject. done clears CreatingProject on every close,
 * including Cancel.
 */
#include "sheets/FichaProjeto.h"

#include "core/Settings.h"
#include "gui/IconRegistry.h"
#include "gui/TextSource.h"
#include "gui/TranslateForm.h"
#include "gui/WindowServices.h"
#include "platform/Clock.h"
#include "project/ProjectDocument.h"
#include "project/ProjectMessages.h"
#include "sheets/HistoryField.h"
#include "sheets/MultiLineBox.h"
#include "sheets/SheetMessages.h"
#include "sheets/SheetState.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolBar>

namespace torqa::sheets {

namespace {

// ProjectInfo.Date counts days from this day, and 0 means no date yet; for example, 2 loads as
// 1900-01-01.
const QDate kDayZero(1899, 12, 30);

// One history field as designed: page, label caption and tag, place (twips).
struct HistoryDesign {
    int page;
    const char* caption;
    const char* tag;
    int left, top, width;
};

// Indexed by history field number minus one. Page 11 is the header, 12 the footer and 2 the notes
// page; positions are in twips and go through Place.
constexpr HistoryDesign kHistoryDesign[FichaProjeto::kHistoryFields] = {
    {11, "D&e", "211101", 120, 600, 4695},
    {11, "P&ara", "211102", 120, 1320, 4695},
    {11, "&Projeto", "211103", 120, 2040, 4695},
    {11, "Projet&o Nº", "211104", 5040, 1320, 2655},
    {11, "&Revisão", "211105", 5040, 2040, 2655},
    {2, "&Descrição", "212103", 120, 600, 7575},
    {2, "&Categoria", "212101", 120, 1320, 4215},
    {2, "&Status", "212102", 4560, 1320, 3135},
};

struct MultiLineDesign {
    int page;
    const char* caption;
    const char* tag;
    int top, height;
};

// Indexed by multi-line box number minus one; every box spans the page width, so only top and
// height differ.
constexpr MultiLineDesign kMultiLineDesign[3] = {
    {12, "&Nota de Rodapé", "211201", 600, 915},
    {2, "C&omentários", "212104", 2040, 795},
    {2, "Informações &Adicionais", "212105", 3240, 915},
};

// Places the caption 240 twips above the field it labels, at the field's left. A field at top 600
// gets its label at 360.
QLabel* MakeLabel(QWidget* page, const char* caption, const char* tag, int left, int fieldTop) {
    auto* label = new QLabel(QString::fromUtf8(caption), page);
    label->setProperty("tag", QString::fromLatin1(tag));
    label->setTextFormat(Qt::PlainText);
    label->move(gui::PixelsX(left), gui::PixelsY(fieldTop - 240));
    return label;
}

}  // namespace

FichaProjeto::FichaProjeto(QWidget* owner) : InputSheet(owner, 8295, 5775) {
    setObjectName(QStringLiteral("FichaProjeto"));
    setProperty("tag", QStringLiteral("21"));
    setWindowTitle(QStringLiteral("Informações do Projeto"));
    // Read once here; it picks the icon, the title and the first tab below, and decides the first
    // focus in showEvent.
    creating_ = project::Document().CreatingProject;

    CreateTabStrip(120, 120, 8055, 5055,
                   {{QStringLiteral("Relatórios"), QStringLiteral("RelatórioTexto"), QStringLiteral("5903")},
                    {QStringLiteral("Anotações"), QStringLiteral("Anotar"), QStringLiteral("2102")}});

    // Each page is registered under its index so that TabOfPage can map it onto a tab.
    auto makePage = [this](int index, const char* caption, const char* tag, int top, int height) {
        auto* page = new QGroupBox(QString::fromUtf8(caption), this);
        page->setObjectName(QStringLiteral("Frame1_%1").arg(index));
        page->setProperty("tag", QString::fromLatin1(tag));
        Place(page, 240, top, 7815, height);
        AddPage(index, page);
        return page;
    };
    QGroupBox* header = makePage(11, "Cabeçalho", "2111", 720, 2535);
    QGroupBox* footer = makePage(12, "Rodapé", "2112", 3360, 1695);
    QGroupBox* notes = makePage(2, "Projeto", "2121", 720, 4335);
    auto pageOf = [&](int index) -> QWidget* { return index == 11 ? header : index == 12 ? footer : notes; };

    CreateButtons(120, 5880, 7080, 5280);

    // Fields in the order of the project header, so that Tab follows it.
    core::Settings& s = core::AppSettings();
    // The HistoryField binds its combo to one string of the application settings and keeps a
    // reference to it, so list edits change that string directly.
    auto makeHistory = [&](int i) {
        const HistoryDesign& d = kHistoryDesign[i - 1];
        QWidget* page = pageOf(d.page);
        labels_[static_cast<size_t>(i - 1)] = MakeLabel(page, d.caption, d.tag, d.left, d.top);
        auto* combo = new HistoryCombo(page);
        combo->setObjectName(QStringLiteral("ComboH_%1").arg(i));
        Place(combo, d.left, d.top, d.width, 315);
        labels_[static_cast<size_t>(i - 1)]->setBuddy(combo);
        auto* bar = new QToolBar(page);
        bar->setObjectName(QStringLiteral("ToolbarH_%1").arg(i));
        history_[static_cast<size_t>(i - 1)] =
            new HistoryField(this, labels_[static_cast<size_t>(i - 1)], combo, bar, s.ProjectHistoryLists[static_cast<size_t>(i - 1)]);
    };
    auto makeMultiLine = [&](int i) {
        const MultiLineDesign& d = kMultiLineDesign[i - 1];
        QWidget* page = pageOf(d.page);
        QLabel* label = MakeLabel(page, d.caption, d.tag, 120, d.top);
        auto* box = new MultiLineBox(page, OkButton(), 1000);
        box->setObjectName(QStringLiteral("TextMultilinha_%1").arg(i));
        Place(box, 120, d.top, 7575, d.height);
        label->setBuddy(box);
        multiLine_[static_cast<size_t>(i - 1)] = box;
    };
    // The creation order sets the Tab order, so the date is made between the title and the project
    // number, where it sits on the header.
    makeHistory(1);
    makeHistory(2);
    makeHistory(3);
    QLabel* dateLabel = MakeLabel(header, "&Data", "211111", 5040, 600);
    date_ = new QDateEdit(header);
    date_->setObjectName(QStringLiteral("DTPicker1"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    date_->setMinimumDate(QDate(1753, 1, 1));
    Place(date_, 5040, 600, 1935, 315);
    dateLabel->setBuddy(date_);
    makeHistory(4);
    makeHistory(5);
    makeMultiLine(1);
    makeHistory(6);
    makeHistory(7);
    makeHistory(8);
    makeMultiLine(2);
    makeMultiLine(3);
    connect(OkButton(), &QPushButton::clicked, this, &FichaProjeto::Accept);

    // The load, in the common order of the sheets.
    const QPixmap icon = gui::CurrentIcons().Picture(gui::ImageList::Icons16,
                                                     creating_ ? QStringLiteral("Novo") : QStringLiteral("Informações"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    gui::ApplyInterfaceFont(this);
    gui::TranslateForm(this);
    KeepTitle();
    // The new-project title uses text 20 of the translation source and falls back to the title
    // already set.
    if (creating_) setWindowTitle(gui::Tr(QStringLiteral("frm"), 20, windowTitle()));
    for (QLabel* l : findChildren<QLabel*>()) FitCaption(l);
    ApplyTabLayout(11);
    PrepareProjectSheet();
    gui::ShowKeyboardCues(this);
    gui::FixThemedFrames(this);
    LoadProjectInfo();
    // A new project opens on its own tab choice; otherwise the sheet reopens on the tab stored by
    // the last OK.
    OpenOnTab(ProjectSheetTab(), creating_);
}

FichaProjeto::~FichaProjeto() = default;

HistoryCombo* FichaProjeto::Combo(int i) const { return History(i)->Combo(); }

void FichaProjeto::PrepareProjectSheet() {
    PlaceHelpToolbar();
    // Place narrows each combo to make room for its button, which happens before the date takes
    // its width from combo 4.
    for (int i = 1; i <= kHistoryFields; ++i) History(i)->Place(kMaxLengths[static_cast<size_t>(i - 1)]);
    // The date lines up with the project number below it.
    date_->resize(Combo(4)->width(), date_->height());
    // Lists are filled after placing, and each combo's text is left empty so that LoadProjectInfo
    // can set it.
    for (int i = 1; i <= kHistoryFields; ++i) History(i)->Fill();
}

void FichaProjeto::LoadProjectInfo() {
    const project::ProjectInfo& info = project::Document().ProjectInfo;
    Combo(1)->SetText(info.From);
    Combo(2)->SetText(info.To);
    Combo(3)->SetText(info.Title);
    const QDate today = platform::CurrentClock().Now().date();
    // A stored 0 shows today's date, so confirming an undated project stores today.
    date_->setDate(info.Date == 0 ? today : kDayZero.addDays(info.Date));
    Combo(4)->SetText(info.ID);
    Combo(5)->SetText(info.Revision);
    MultiLine(1)->SetText(info.Footnote);
    Combo(6)->SetText(info.Description);
    Combo(7)->SetText(info.Category);
    Combo(8)->SetText(info.Status);
    MultiLine(2)->SetText(info.Comments);
    MultiLine(3)->SetText(info.AdditionalInfo);
}

void FichaProjeto::StoreProjectInfo() {
    // The sheet is disabled by Accept before this runs, so each add only appends the typed text to
    // its history string, without a beep and without touching the combo. An empty field is
    // skipped.
    for (int i = 1; i <= kHistoryFields; ++i) History(i)->RunCommand(kAddEntry);
    project::ProjectInfo& info = project::Document().ProjectInfo;
    info.From = Combo(1)->Text();
    info.To = Combo(2)->Text();
    info.Title = Combo(3)->Text();
    // The inverse of the load: days from kDayZero, so 1900-01-01 stores 2.
    info.Date = static_cast<std::int32_t>(kDayZero.daysTo(date_->date()));
    info.ID = Combo(4)->Text();
    info.Revision = Combo(5)->Text();
    // Multi-line texts are trimmed here; the combo texts were already trimmed and cut to their
    // limit by Validate when their focus left.
    info.Footnote = MultiLine(1)->Text().trimmed();
    info.Description = Combo(6)->Text();
    info.Category = Combo(7)->Text();
    info.Status = Combo(8)->Text();
    info.Comments = MultiLine(2)->Text().trimmed();
    info.AdditionalInfo = MultiLine(3)->Text().trimmed();
}

void FichaProjeto::Accept() {
    // Disabled, the history commands of the store are quiet.
    setEnabled(false);
    StoreProjectInfo();
    project::ProjectDocument& doc = project::Document();
    doc.CreatingProject = false;
    // Remembers the tab in use so that the next opening starts on it.
    ProjectSheetTab() = SelectedTab();
    doc.ProjectModified = true;
    // accept() reaches done, which clears CreatingProject again. The report page is refreshed only
    // after the dialog has closed.
    accept();
    project::ShowCurrentItem();
}

void FichaProjeto::done(int result) {
    // Cancel or closing the window ends the new-project mode as well, so a later opening is an
    // ordinary edit.
    project::Document().CreatingProject = false;
    InputSheet::done(result);
}

void FichaProjeto::showEvent(QShowEvent* event) {
    InputSheet::showEvent(event);
    // Only the first show moves the focus, and only in new-project mode when the first combo can
    // be seen.
    if (!focusedOnce_) {
        focusedOnce_ = true;
        if (creating_ && Combo(1)->isVisibleTo(this)) Combo(1)->setFocus();
    }
}

void FichaProjeto::ShowHelp() {
    auto hlp = [](int key) { return gui::Tr(QStringLiteral("hlp"), key); };
    SheetMessage m;
    m.title = HelpButton()->toolTip();
    m.topic = windowTitle();
    m.text = JoinLines({QString(), hlp(2001), QString(), hlp(2010), Bullet(hlp(2011)), QString(), hlp(2020),
                        Bullet(hlp(2021)), QString(), hlp(2090)});
    m.iconKey = QStringLiteral("Ajuda");
    m.pictureKey = QStringLiteral("Informações");
    m.beepType = 64;
    ShowSheetMessage(m);
}

// Modal, on the stack: the sheet is destroyed when exec returns.
void ShowProjectSheet(QWidget* owner) {
    FichaProjeto sheet(owner);
    sheet.exec();
}

}  // namespace torqa::sheets
