// Slider keys, the interface font, the window fixes, the icons and the desktop seams.
#include "GuiTest.h"
#include "gui/DesktopSeams.h"
#include "gui/IconRegistry.h"
#include "gui/WindowServices.h"
#include "platform/testing/Fakes.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace gui = torqa::gui;
namespace tt = torqa::testing;
namespace platform = torqa::platform;

class WindowServicesTest : public ::testing::Test {
protected:
    // Runs before each test, ahead of any widget being built.
    void SetUp() override { tt::TestApp(); }
};

// SliderKeyRemap works on virtual key codes. A horizontal slider swaps Up with Down and Page Up
// with Page Down. A vertical one swaps Left with Right and Home with End. Other codes, such as 13
// and 0, pass through unchanged.
TEST_F(WindowServicesTest, SliderKeysAreRemappedByOrientation) {
    struct Case {
        int key;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {40, 38, 40}, {38, 40, 38}, {34, 33, 34}, {33, 34, 33},  // Down, Up, Page Down, Page Up
        {37, 37, 39}, {39, 39, 37}, {36, 36, 35}, {35, 35, 36},  // Left, Right, Home, End
        {13, 13, 13}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::SliderKeyRemap(c.key, Qt::Horizontal), c.horizontal) << c.key;
        EXPECT_EQ(gui::SliderKeyRemap(c.key, Qt::Vertical), c.vertical) << c.key;
    }
}

// The steps run in sequence, so each expected value starts from the one before. Starting at 30: Up
// → 31, Down → 30, Page Up → 30 + 5 = 35, Page Down → 30, Right → 31, Left → 30, End → 66, Home →
// 1.
TEST_F(WindowServicesTest, AHorizontalSliderMovesItsThumbAsTheRemappedKeySays) {
    QSlider slider(Qt::Horizontal);
    slider.setRange(1, 66);
    slider.setSingleStep(1);
    slider.setPageStep(5);
    slider.setValue(30);
    gui::InstallSliderKeys(&slider);
    struct Step {
        Qt::Key key;
        int value;  // after the key
    };
    // Up acts as Down (one step towards the maximum), Page Up as Page Down; Left and Right keep their meaning.
    const Step steps[] = {{Qt::Key_Up, 31},       {Qt::Key_Down, 30}, {Qt::Key_PageUp, 35}, {Qt::Key_PageDown, 30},
                          {Qt::Key_Right, 31},    {Qt::Key_Left, 30}, {Qt::Key_End, 66},    {Qt::Key_Home, 1}};
    for (const Step& s : steps) {
        QTest::keyClick(&slider, s.key);
        EXPECT_EQ(slider.value(), s.value) << s.key;
    }
}

TEST_F(WindowServicesTest, AVerticalSliderShowsItsMinimumAtTheTopAndSwapsLeftRightAndHomeEnd) {
    QSlider slider(Qt::Vertical);
    slider.setRange(0, 10);
    slider.setPageStep(3);
    slider.setValue(5);
    gui::InstallSliderKeys(&slider);
    // With an inverted appearance the minimum is drawn at the top.
    EXPECT_TRUE(slider.invertedAppearance());
    // Trace from 5: Down +1 → 6, Up → 5, Left acts as Right → 6, Right → 5, Page Down +3 → 8, Page
    // Up → 5, Home acts as End → 10, End acts as Home → 0.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 6},     {Qt::Key_Up, 5},  {Qt::Key_Left, 6},
                                             {Qt::Key_Right, 5},    {Qt::Key_PageDown, 8}, {Qt::Key_PageUp, 5},
                                             {Qt::Key_Home, 10},    {Qt::Key_End, 0}};
    for (const auto& [key, value] : steps) {
        QTest::keyClick(&slider, key);
        EXPECT_EQ(slider.value(), value) << key;
    }
}

TEST_F(WindowServicesTest, TheInterfaceFontReplacesOnlyTheDesignedFace) {
    QDialog w;
    auto* designed = new QLabel(QStringLiteral("a"), &w);
    auto* other = new QPushButton(QStringLiteral("b"), &w);
    QFont designedFont(QStringLiteral("DejaVu Sans"), 10);
    designedFont.setBold(true);
    designed->setFont(designedFont);
    other->setFont(QFont(QStringLiteral("DejaVu Serif"), 12));

    // This is a reference to the shared names. They are saved and restored at the end so later
    // tests see the original fonts.
    gui::InterfaceFontNames& names = gui::InterfaceFonts();
    const gui::InterfaceFontNames saved = names;
    names.defaultFontName = QStringLiteral("DejaVu Sans");
    names.preferredFontName = QStringLiteral("DejaVu Sans");
    // With both names equal, the designed face is replaced by itself, so nothing visible changes.
    gui::ApplyInterfaceFont(&w);
    EXPECT_EQ(designed->font().family(), QStringLiteral("DejaVu Sans"));

    // Only the family changes. Bold and point size of the designed font are kept, and a widget in
    // another family is untouched.
    names.preferredFontName = QStringLiteral("DejaVu Sans Mono");
    gui::ApplyInterfaceFont(&w);
    EXPECT_EQ(designed->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(designed->font().bold());
    EXPECT_EQ(designed->font().pointSize(), 10);
    EXPECT_EQ(other->font().family(), QStringLiteral("DejaVu Serif"));
    // Names are compared exactly, letter case included.
    other->setFont(QFont(QStringLiteral("dejavu sans"), 12));
    gui::ApplyInterfaceFont(&w);
    EXPECT_EQ(other->font().family(), QStringLiteral("dejavu sans"));
    names = saved;
}

TEST_F(WindowServicesTest, KeyboardCuesAndThemedFramesLeaveTheWindowAsDesigned) {
    QDialog w;
    auto* frame = new QGroupBox(QStringLiteral("Quadro"), &w);
    frame->setGeometry(10, 10, 200, 100);
    auto* inside = new QCheckBox(QStringLiteral("x"), frame);
    inside->move(8, 20);
    gui::EnableVisualStyles();
    gui::ShowKeyboardCues(&w);
    gui::FixThemedFrames(&w);
    EXPECT_EQ(inside->parentWidget(), frame);
    EXPECT_EQ(inside->pos(), QPoint(8, 20));
    // The two children are the frame and the check box. None of the calls may add a widget,
    // reparent one or move one.
    EXPECT_EQ(w.findChildren<QWidget*>().size(), 2);
    // A null window is accepted by both calls.
    gui::ShowKeyboardCues(nullptr);
    gui::FixThemedFrames(nullptr);
}

TEST_F(WindowServicesTest, TwipsBecomePixelsThroughTheScreensResolution) {
    // While this fake lives, the default screen gives 15 twips per pixel: 5295 / 15 = 353, 3015 /
    // 15 = 201, 420 / 15 = 28.
    tt::FixedScreenFacts screen;
    EXPECT_EQ(gui::PixelsX(5295), 353);
    EXPECT_EQ(gui::PixelsY(3015), 201);
    EXPECT_EQ(gui::PixelsX(420), 28);
    // Changing the fake's fields takes effect on the next call, so the resolution is read on each
    // conversion.
    screen.dpiX = 120;
    screen.dpiY = 120;
    EXPECT_FLOAT_EQ(platform::TwipsPerPixelX(), 12.0f);
    EXPECT_EQ(gui::PixelsX(420), 35);
    // At 120 dpi, 30 / 12 = 2.5, which rounds to 2.
    EXPECT_EQ(gui::PixelsY(30), 2);  // 2.5 goes to the even neighbour
}

// ---- icons ----------------------------------------------------------------------------------------

TEST_F(WindowServicesTest, EveryImageKeyOfTheProgramHasAPictureInEverySize) {
    // The literal list and the registry must both hold 64 keys, so a key added to one but not the
    // other fails here.
    const char* iconKeys[] = {
        "Novo", "Abrir", "Salvar", "Imprimir", "Visualizar", "Informações", "Copiar", "Idioma", "Opções", "Dicas",
        "Ajuda", "Adicionar", "Excluir", "Dados", "Transmissão", "Status", "Primeiro", "Anterior", "Próximo", "Último",
        "Kelvo", "RelatórioDados", "RelatórioDrive", "RelatórioPolia", "RelatórioTensionamento", "OK", "OKAst",
        "Informação", "InformaçãoAst", "Exclamação", "ExclamaçãoAst", "Erro", "ErroAst", "Sair", "ConfigurarImpressora",
        "ConfigurarPágina", "Margens", "Zoom100", "ZoomPapel", "ZoomLargura", "ZoomAltura", "ZoomMenos", "ZoomMais",
        "Paisagem", "MargemOK", "MargemErro", "Fotografia", "Calculadora", "RelatórioTexto", "CadeadoAberto",
        "CadeadoFechado", "Palheta", "Fonte", "LuzOn", "LuzOff", "Anotar", "Banco", "Motor", "ListaHistórico",
        "Catálogo", "Relógio", "AdicionarLista", "ExcluirLista", "LimparLista"};
    EXPECT_EQ(std::size(iconKeys), 64u);
    EXPECT_EQ(gui::ResourceIconRegistry::IconKeys().size(), 64);
    gui::IconRegistry& icons = gui::CurrentIcons();
    for (const char* key : iconKeys) {
        const QString k = QString::fromUtf8(key);
        for (gui::ImageList list : {gui::ImageList::Icons16, gui::ImageList::Icons24, gui::ImageList::Icons32}) {
            EXPECT_TRUE(icons.Contains(list, k)) << key;
            const QImage image = icons.Picture(list, k).toImage();
            const int size = gui::ImageSize(list);
            ASSERT_EQ(image.size(), QSize(size, size)) << key;
            // Drawn, not blank: a good part of the square is covered.
            int covered = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) covered += qAlpha(image.pixel(x, y)) > 128;
            EXPECT_GT(covered, size * size / 8) << key << " at " << size;
        }
        EXPECT_FALSE(icons.Icon(k).isNull()) << key;
        // No icon key except "Motor" may also be in the field picture list.
        EXPECT_FALSE(icons.Contains(gui::ImageList::Fields32, k) && k != QStringLiteral("Motor")) << key;
    }
    // The Ast forms differ from their plain forms.
    for (const char* key : {"OK", "Informação", "Exclamação", "Erro"}) {
        const QString k = QString::fromUtf8(key);
        // The "Ast" variants are compared with their plain forms at 16 pixels.
        EXPECT_NE(icons.Picture(gui::ImageList::Icons16, k).toImage(),
                  icons.Picture(gui::ImageList::Icons16, k + QStringLiteral("Ast")).toImage());
    }
}

TEST_F(WindowServicesTest, EveryFieldPictureKeyHasAThirtyTwoPixelPicture) {
    // The 24 literal keys plus the generated ones come to 70. The generated ones are 6 + 4 + 3 + 8
    // + 5 + 8 + 8 + 4, e.g. p = 1, d = 0 gives "EsticadorDireção10".
    QStringList keys{"TAG", "ISO", "DIN", "USA", "Norma", "Borda1", "Borda2", "MotorModelo", "Potência", "Rotação",
                     "Diâmetro", "Aplicação", "Equipamento", "RelaçãoTransmissão", "Dias", "Partidas", "Temperatura",
                     "Freqüência", "MotorPólos", "MotorProteção", "Chaveta", "CAD1", "CAD2", "CAD3"};
    for (int i = 1; i <= 3; ++i) keys << QStringLiteral("PoliasPerfil%1").arg(i) << QStringLiteral("PartidaTipo%1").arg(i);
    for (int i = 1; i <= 2; ++i) keys << QStringLiteral("PoliasCanal%1").arg(i) << QStringLiteral("PoliasSentido%1").arg(i);
    for (int i = 0; i <= 2; ++i) keys << QStringLiteral("EsticadorPosição%1").arg(i);
    for (int p = 1; p <= 2; ++p)
        for (int d = 0; d <= 3; ++d) keys << QStringLiteral("EsticadorDireção%1%2").arg(p).arg(d);
    for (int i = 0; i <= 4; ++i) keys << QStringLiteral("Roldana%1").arg(i);
    for (int i = 1; i <= 8; ++i) keys << QStringLiteral("Poluente%1").arg(i);
    for (int i = 0; i <= 3; ++i) keys << QStringLiteral("Ventilação%1").arg(i) << QStringLiteral("União%1").arg(i);
    for (int i = 1; i <= 4; ++i) keys << QStringLiteral("Carga%1").arg(i);
    // Matching the count first means every registry field key is covered by the size checks below.
    EXPECT_EQ(keys.size(), gui::ResourceIconRegistry::FieldKeys().size());
    for (const QString& key : keys) {
        const QPixmap p = gui::CurrentIcons().Picture(gui::ImageList::Fields32, key);
        EXPECT_EQ(p.size(), QSize(32, 32)) << key.toStdString();
    }
}

TEST_F(WindowServicesTest, AMissingKeyGivesAnEmptyPictureAndIcon) {
    gui::IconRegistry& icons = gui::CurrentIcons();
    // A missing key and an empty key give no entry and a null pixmap in each of the four lists.
    for (gui::ImageList list : {gui::ImageList::Icons16, gui::ImageList::Icons24, gui::ImageList::Icons32, gui::ImageList::Fields32}) {
        EXPECT_FALSE(icons.Contains(list, QStringLiteral("NãoExiste")));
        EXPECT_TRUE(icons.Picture(list, QStringLiteral("NãoExiste")).isNull());
        EXPECT_TRUE(icons.Picture(list, QString()).isNull());
    }
    EXPECT_TRUE(icons.Icon(QStringLiteral("ok")).isNull());  // keys are compared exactly
    // "Norma" exists only as a field picture, so the lists do not share keys.
    EXPECT_FALSE(icons.Contains(gui::ImageList::Icons32, QStringLiteral("Norma")));
    EXPECT_TRUE(icons.Contains(gui::ImageList::Fields32, QStringLiteral("Norma")));
}

// ---- seams ----------------------------------------------------------------------------------------

TEST_F(WindowServicesTest, RecordingFakesInstallThemselvesAndRestoreTheDefaults) {
    // Kept so the test can check the default is back after the fakes go out of scope.
    platform::Clipboard* before = &platform::CurrentClipboard();
    {
        // Each fake installs itself on construction and puts the default back on destruction, as
        // the checks after the block show.
        tt::RecordingClipboard clipboard;
        tt::RecordingPlatformShell shell;
        tt::ScriptedFileDialogs dialogs;
        tt::FixedClock clock;
        tt::ScriptedRandom random;
        EXPECT_EQ(&platform::CurrentClipboard(), &clipboard);
        platform::CurrentClipboard().SetText(QStringLiteral("x"));
        EXPECT_EQ(clipboard.text, QStringLiteral("x"));
        EXPECT_TRUE(platform::CurrentClipboard().SetImage(QImage(4, 3, QImage::Format_RGB32)));
        EXPECT_EQ(clipboard.lastImageSize, QSize(4, 3));

        // With succeed set to false, OpenFile fails but the call is still recorded, as operation
        // "file" with the path unchanged.
        shell.succeed = false;
        EXPECT_FALSE(platform::CurrentPlatformShell().OpenFile(QStringLiteral("/tmp/a b.tqa"), {}));
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_EQ(shell.calls[0].operation, "file");
        EXPECT_EQ(shell.calls[0].argument, QStringLiteral("/tmp/a b.tqa"));

        // Answers are used in order. Once they run out, OpenFile gives nullopt, and both requests
        // are recorded.
        dialogs.openAnswers.push_back(QStringLiteral("/tmp/p.tqa"));
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Abrir");
        EXPECT_EQ(platform::CurrentFileDialogs().OpenFile(r), QStringLiteral("/tmp/p.tqa"));
        EXPECT_EQ(platform::CurrentFileDialogs().OpenFile(r), std::nullopt);
        EXPECT_EQ(dialogs.openRequests.size(), 2u);
        dialogs.colorAnswers.push_back(255);
        EXPECT_EQ(platform::CurrentFileDialogs().ChooseColor(0), 255);

        clock.now = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        EXPECT_EQ(platform::CurrentClock().Now(), clock.now);
        // The scripted values repeat from the start once used up: the third call gives 0.25 again.
        random.values = {0.25, 0.5};
        EXPECT_EQ(platform::CurrentRandom().Next(), 0.25);
        EXPECT_EQ(platform::CurrentRandom().Next(), 0.5);
        EXPECT_EQ(platform::CurrentRandom().Next(), 0.25);
    }
    // The defaults are back: the URL hand-over fails, the dialog gives no file, and the random
    // value lies in [0, 1).
    EXPECT_EQ(&platform::CurrentClipboard(), before);
    EXPECT_FALSE(platform::CurrentPlatformShell().OpenUrl(QStringLiteral("https://www.kelvo.example"), {}));
    EXPECT_EQ(platform::CurrentFileDialogs().OpenFile({}), std::nullopt);
    const double r = platform::CurrentRandom().Next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

TEST_F(WindowServicesTest, TheDesktopShellHandsOverOnlyWebAddressesAndExistingFiles) {
    // Each case returns false: file and javascript addresses, an empty address, and a file or file
    // properties for a path that does not exist.
    gui::DesktopShell shell;
    EXPECT_FALSE(shell.OpenUrl(QStringLiteral("file:///etc/passwd"), {}));
    EXPECT_FALSE(shell.OpenUrl(QStringLiteral("javascript:alert(1)"), {}));
    EXPECT_FALSE(shell.OpenUrl(QString(), {}));
    EXPECT_FALSE(shell.OpenFile(QStringLiteral("/no/such/file.tqa"), {}));
    EXPECT_FALSE(shell.ShowFileProperties(QStringLiteral("/no/such/file.tqa")));
}

// The desktop's opener stands in as a script first on the search path: it
// writes down its arguments and ends as the case says.
TEST_F(WindowServicesTest, TheDesktopShellReportsAnOpenerThatCannotOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("arguments"));
    // The name starts with "-a" and holds a space. The opener must get it as one argument, not as
    // split words or an option.
    const QString document = dir.filePath(QStringLiteral("-a document.txt"));
    QFile(document).open(QIODevice::WriteOnly);
    const QByteArray oldPath = qgetenv("PATH");
    // The script's directory goes first on the search path, so its "xdg-open" is the one run. The
    // old path is put back after the loop.
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + oldPath);
    // Each case sets how the fake opener exits and what it must receive. The URL's ";" and "$(x)"
    // must arrive unchanged.
    struct Case {
        const char* what;
        int exitCode;
        bool url;
        QString target;      // what is handed over
        QString argument;    // what the opener gets, as its one argument
    } cases[] = {
        {"no browser", 3, true, QStringLiteral("https://www.kelvo.example/enu/faq.htm?a=1;b=$(x)"),
         QStringLiteral("https://www.kelvo.example/enu/faq.htm?a=1;b=$(x)")},
        {"browser started", 0, true, QStringLiteral("http://www.kelvo.example"), QStringLiteral("http://www.kelvo.example")},
        {"no viewer", 4, false, document, document},
        {"viewer started", 0, false, document, document},
    };
    for (const Case& c : cases) {
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script writes "$#|$1" to a temporary file and then moves it into place, so the
        // waiting test never reads a half-written log. It then prints a failure line on stderr and
        // exits with the case's code.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                    "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit %2\n")
                         .arg(log)
                         .arg(c.exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Removing the old log makes the wait below see only this case's run.
        QFile::remove(log);
        std::vector<platform::HandOverFailure> failures;
        gui::DesktopShell shell;
        const auto failed = [&](const platform::HandOverFailure& f) { failures.push_back(f); };
        // The hand-over returns true once the opener starts, even if it later exits with an error.
        // That error arrives afterwards through the callback.
        EXPECT_TRUE(c.url ? shell.OpenUrl(c.target, failed) : shell.OpenFile(c.target, failed)) << c.what;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
        QFile written(log);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // "1|" proves the opener got exactly one argument.
        EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("1|") + c.argument) << c.what;
        if (c.exitCode != 0) {
            // For a failing exit, exactly one report is expected. It says the opener started,
            // gives its exit code and carries its stderr text.
            QTRY_COMPARE_WITH_TIMEOUT(failures.size(), std::size_t(1), 10000);
            EXPECT_TRUE(failures[0].started) << c.what;
            EXPECT_EQ(failures[0].exitCode, c.exitCode) << c.what;
            EXPECT_TRUE(failures[0].detail.contains(QStringLiteral("no method available"))) << c.what;
        } else {
            // A clean exit must produce no report after a short wait.
            QTest::qWait(300);  // the opener has ended by now
            EXPECT_TRUE(failures.empty()) << c.what;
        }
    }
    qputenv("PATH", oldPath);
}

TEST_F(WindowServicesTest, FilterTextsBecomeDialogFilters) {
    // Each "description|pattern" pair becomes "description (pattern)", the pairs are joined by
    // ";;", and semicolons inside a pattern become spaces.
    EXPECT_EQ(gui::DialogFilter(QStringLiteral("Projetos Torqa|*.tqa|Todos os arquivos|*.*")),
              QStringLiteral("Projetos Torqa (*.tqa);;Todos os arquivos (*.*)"));
    EXPECT_EQ(gui::DialogFilter(QStringLiteral("Imagens|*.bmp;*.jpg")), QStringLiteral("Imagens (*.bmp *.jpg)"));
    EXPECT_EQ(gui::DialogFilter(QString()), QString());
}

TEST_F(WindowServicesTest, TheDesktopMessageBoxGivesTheAnswerOfThePressedButton) {
    gui::DesktopMessageService service;
    struct Case {
        platform::MessageButtons buttons;
        QMessageBox::StandardButton press;
        platform::MessageAnswer answer;
    };
    const Case cases[] = {
        {platform::MessageButtons::YesNoCancel, QMessageBox::No, platform::MessageAnswer::No},
        {platform::MessageButtons::YesNoCancel, QMessageBox::Cancel, platform::MessageAnswer::Cancel},
        {platform::MessageButtons::YesNo, QMessageBox::Yes, platform::MessageAnswer::Yes},
        {platform::MessageButtons::OkCancel, QMessageBox::Ok, platform::MessageAnswer::Ok},
        {platform::MessageButtons::Ok, QMessageBox::Ok, platform::MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        QString shownText;
        // The zero-delay timer fires inside the message box's own event loop. It records the shown
        // text and presses the case's button, so Show returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            box->button(c.press)->click();
        });
        platform::SystemMessage m;
        m.title = QStringLiteral("Kelvo Torqa");
        m.text = QStringLiteral("Linha 1\rLinha 2");
        m.icon = platform::MessageIcon::Question;
        m.buttons = c.buttons;
        EXPECT_EQ(service.Show(m), c.answer);
        // The carriage return in the message is shown as a line feed.
        EXPECT_EQ(shownText, QStringLiteral("Linha 1\nLinha 2"));
    }
}

TEST_F(WindowServicesTest, TheDesktopClipboardKeepsPlainText) {
    gui::DesktopClipboard clipboard;
    // Clearing first keeps leftover clipboard content from affecting the result.
    clipboard.Clear();
    clipboard.SetText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(clipboard.Text(), QStringLiteral("a\r\nb"));
    // A null image is refused with false.
    EXPECT_FALSE(clipboard.SetImage(QImage()));
}

TEST_F(WindowServicesTest, TheInterfaceFontNamesComeFromTheApplicationFont) {
    const gui::InterfaceFontNames saved = gui::InterfaceFonts();
    // The default name is the application font's family. The preferred name is Tahoma when
    // installed, otherwise the same family. The shared names are restored afterwards.
    gui::InitInterfaceFonts();
    EXPECT_EQ(gui::InterfaceFonts().defaultFontName, QApplication::font().family());
    const bool tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    EXPECT_EQ(gui::InterfaceFonts().preferredFontName,
              tahoma ? QStringLiteral("Tahoma") : QApplication::font().family());
    gui::InterfaceFonts() = saved;
}
