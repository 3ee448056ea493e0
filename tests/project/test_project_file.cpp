/*
 * Checks how projects are read from and written to their INI-style files: the [Geral] check of
 * software and build, the [Projeto] header with the item count N, one [Nn] section per item, field
 * values encoded by kind, and the choice between Windows-1252 and UTF-8 with a byte-order mark.
 * Failure tests take a Snapshot of the document before an open or save and require it unchanged
 * afterwards, with one box of a given text. Warning tests build the expected text from the same
 * language texts through T(). ProjectFileTest adds a temporary folder and a recording shell to
 * DocumentTest, and helpers fill the store, read rows back and extract a section's lines.
 */
#include "ProjectTestSupport.h"

#include "core/FileServices.h"
#include "core/IniFile.h"
#include "core/SystemFacts.h"
#include "engineering/EquipmentCatalogue.h"
#include "project/ProjectFile.h"
#include "support/FileSizeLimit.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>
#include <unistd.h>

using namespace torqa;
using namespace torqa::project;
using namespace torqa::project::testing;

namespace {

// The sample project in the source tree; tests parse it, copy it as the open project, or cut and
// damage it.
const QString kSampleFile = QStringLiteral(TORQA_SOURCE_DIR "/resources/project/Kelvo Torqa Sample.tqa");

// The start of the example file of the format: a project with only a title,
// dated day 40000, with one item (a tag, ISO belts, a catalogue driver of 7.5 kW
// at 1450 rpm on a 38 mm shaft, a driven machine on a 42 mm shaft, 5 working
// days, 25 degrees, no pollutants): every value the calculation needs.
const QByteArray kExampleFile = Lines({
    "[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780",
    "[Projeto]", "3=Ventilation drives", "4=40000", "N=1",
    "[N1]", "1=Fan FN-1", "2=1", "3=1", "4=1", "5=1", "6=1", "7=1", "8=2", "9=1", "10=1", "11=1", "13=1", "15=1",
    "16=75E-1", "17=145E+1", "18=38E+0", "19=2", "20=1", "22=1", "24=8", "25=1", "26=0", "28=42E+0", "29=2",
    "30=5", "31=16", "32=10", "33=2", "34=25E+0", "35=2", "36=00000000",
});

// Sets a locale with a decimal comma for Qt and, when the system can provide
// one, for the C library too (compiling it into a private folder if needed).
class CommaLocale {
public:
    // Saves Qt's default locale and switches it to Brazilian Portuguese. It then asks the C
    // library for the first comma locale it knows and, if none is active, compiles one into the
    // private folder with localedef, points LOCPATH at it and tries again.
    CommaLocale() : saved_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
            if (std::setlocale(LC_ALL, name)) break;
        }
        if (!CommaActive() && !QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty() && dir_.isValid()) {
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                               dir_.filePath(QStringLiteral("pt_BR.UTF-8"))});
            qputenv("LOCPATH", QFile::encodeName(dir_.path()));
            std::setlocale(LC_ALL, "pt_BR.UTF-8");
        }
    }
    // Puts the C library back on "C", drops LOCPATH and restores the saved Qt locale, so later
    // tests format numbers with a point again.
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        qunsetenv("LOCPATH");
        QLocale::setDefault(saved_);
    }
    // Reads the C library's decimal separator, which Qt's setting does not change, so the round
    // trip can require that both really use a comma.
    static bool CommaActive() { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    QLocale saved_;
    // The folder holding a compiled locale; it lives as long as the object, so LOCPATH points at
    // an existing folder while the locale is in use.
    QTemporaryDir dir_;
};

// Runs a block with the effective user "nobody" when the tests run as root, so
// that folder permissions apply.
class UnprivilegedScope {
public:
    // Switches the effective user only when it is 0. dropped_ records whether the switch worked,
    // so the destructor returns to user 0 only after a successful switch and ignores that call's
    // result.
    UnprivilegedScope() {
        if (geteuid() == 0) dropped_ = seteuid(65534) == 0;
    }
    ~UnprivilegedScope() {
        if (dropped_) (void)seteuid(0);
    }

private:
    bool dropped_ = false;
};

// Everything about the open project that a failed open or save must leave alone; the defaulted ==
// compares every member, including the tags of all rows.
struct Snapshot {
    ProjectInfo info;
    QString path, title;
    bool modified;
    int current, count;
    std::vector<std::string> tags;
    bool operator==(const Snapshot&) const = default;
};

class ProjectFileTest : public DocumentTest {
protected:
    // Every test writes into the temporary folder, so an invalid one stops the test at once.
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString p = Path(name);
        EXPECT_TRUE(WriteBytes(p, bytes));
        return p;
    }

    // Tags() walks the store, so a snapshot also covers the rows and their order, not just the
    // header.
    Snapshot Take() {
        const ProjectDocument& d = Document();
        return {d.ProjectInfo, d.ProjectPath, d.ProjectTitle, d.ProjectModified, d.CurrentItemNumber, d.ItemCount, Tags()};
    }

    // An open project to be left untouched: the sample, on item 2, modified.
    void OpenPrevious() {
        // The sample is copied into the test folder so the open project's path lies there. Boxes
        // shown by this open are then cleared, so tests count only their own.
        const QString p = WriteFile(QStringLiteral("previous.tqa"), ReadBytes(kSampleFile));
        ASSERT_TRUE(OpenProject(p));
        Document().CurrentItemNumber = 2;
        PositionOnCurrentItem();
        Document().ProjectModified = true;
        messages.shown.clear();
    }

    QTemporaryDir dir;
    torqa::testing::RecordingShell shell;
};

// Fills every store field from 1 on by its kind: texts with non-ASCII letters, YesNo values
// alternating with the field number, integers of seven times the field number (Perfil gets -5),
// and doubles cycling through ten values that need full precision, such as 0.1 + 0.2, 1/3, 1e-7
// and 6.02214076e23. Fields of other kinds stay without a value. Three texts are then replaced,
// one with blanks at both ends and one in quotes, which the file must keep as they are.
ItemValues FullItem() {
    ItemValues v;
    const double doubles[] = {7.5, 1450, 38, 0.1 + 0.2, 1.0 / 3.0, 1e-7, 123456.789, -2.5, 25.4, 6.02214076e23};
    int d = 0;
    for (int p = 1; p < kStoreFieldCount; ++p) {
        switch (RecordStore::Kind(p)) {
        case FieldKind::Text: v[p] = QString::fromUtf8("Text %1 ção Ø").arg(p); break;
        case FieldKind::YesNo: v[p] = (p % 2) == 0; break;
        case FieldKind::Integer: v[p] = p == field::Perfil ? -5 : p * 7; break;
        case FieldKind::Double: v[p] = doubles[d++ % 10]; break;
        default: break;
        }
    }
    v[field::Poluentes] = QStringLiteral("01201000");
    v[field::MotorTipo] = QStringLiteral("  leading and trailing blanks  ");
    v[field::MotorModelo] = QStringLiteral("\"quoted\"");
    return v;
}

// Appends the rows and makes the first one current (0 when there are none). PositionOnCurrentItem
// then brings the cursor to it, so a later save starts from the state a user would have.
void FillStore(const std::vector<ItemValues>& items) {
    WorkingDatabase().AppendRows(items);
    Document().CurrentItemNumber = items.empty() ? 0 : 1;
    PositionOnCurrentItem();
}

// Every header field gets a value, each testing an escape or encoding: blanks at both ends,
// quotes, CRLF and a tab in a multi-line text, the euro sign and accented letters. Date 45678 is a
// plain day number.
ProjectInfo FullHeader() {
    ProjectInfo h;
    h.From = QStringLiteral("Ana Souza");
    h.To = QString::fromUtf8("José Conceição");
    h.Title = QStringLiteral("Line shafts, building 3");
    h.Date = 45678;
    h.ID = QStringLiteral("  P-0042  ");
    h.Revision = QStringLiteral("\"B\"");
    h.Footnote = QStringLiteral("Line 1\r\nLine 2\twith a tab");
    h.Description = QString::fromUtf8("Budget € 1200");
    h.Category = QStringLiteral("Fans");
    h.Status = QStringLiteral("Draft");
    h.Comments = QStringLiteral("a\r\nb\r\n");
    h.AdditionalInfo = QStringLiteral("x\ny");
    return h;
}

// Compares the values an item came back with: codes exactly, numbers to 15 significant digits.
void ExpectSameItem(const ItemValues& want, const ItemValues& got, const std::string& where) {
    for (int p = 1; p < kStoreFieldCount; ++p) {
        const QVariant& w = want[p];
        const QVariant& g = got[p];
        // An empty string counts as no value because a save leaves empty texts out, so such a
        // field must come back invalid and is not compared further.
        const bool wantValue = w.isValid() && !(w.typeId() == QMetaType::QString && w.toString().isEmpty());
        ASSERT_EQ(g.isValid(), wantValue) << where << " field " << p;
        if (!wantValue) continue;
        switch (RecordStore::Kind(p)) {
        case FieldKind::Double:
            // The tolerance is relative: 7.5 must come back within 7.5e-14, and a zero must come
            // back exactly zero.
            EXPECT_NEAR(g.toDouble(), w.toDouble(), std::fabs(w.toDouble()) * 1e-14) << where << " field " << p;
            break;
        case FieldKind::YesNo: EXPECT_EQ(g.toBool(), w.toBool()) << where << " field " << p; break;
        case FieldKind::Integer: EXPECT_EQ(g.toInt(), w.toInt()) << where << " field " << p; break;
        default: EXPECT_EQ(g.toString(), w.toString()) << where << " field " << p; break;
        }
    }
}

// Reads each row from the first. MoveNext is skipped after the last row so the loop never steps
// past it, and the cursor goes back to the current item at the end because the walk moved it.
std::vector<ItemValues> StoreItems() {
    std::vector<ItemValues> out;
    RecordStore& s = WorkingDatabase();
    if (s.RecordCount() == 0) return out;
    s.MoveFirst();
    for (int i = 0; i < s.RecordCount(); ++i) {
        out.push_back(s.CurrentValues());
        if (i + 1 < s.RecordCount()) s.MoveNext();
    }
    PositionOnCurrentItem();
    return out;
}

// The lines of a section of a file (UTF-8 or Windows-1252 text), without the section line.
QStringList SectionLines(const QByteArray& bytes, const QString& section) {
    // A UTF-8 byte-order mark selects UTF-8 for the rest. Lines are split on CRLF, and a section
    // line switches collection on only when its name matches exactly, with case, so "[n1]" is not
    // "[N1]". Empty lines are dropped.
    const QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : QString::fromLatin1(bytes);
    QStringList out;
    bool in = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('['))) {
            in = line == QLatin1Char('[') + section + QLatin1Char(']');
            continue;
        }
        if (in && !line.isEmpty()) out << line;
    }
    return out;
}

}  // namespace

// The parsed item holds exactly the example's keys, with the type each field kind decodes to:
// "11=1" becomes the bool true, "8=2" the int 2 and "17=145E+1" the double 1450.0. Keys absent
// from the file, such as 12 and 14, stay invalid.
TEST_F(ProjectFileTest, ExampleFileReadsIntoExactlyItsHeaderAndFields) {
    const auto read = ParseProjectFile(kExampleFile);
    ASSERT_EQ(read.status, ProjectFileStatus::Ok);
    ProjectInfo header;
    header.Title = QStringLiteral("Ventilation drives");
    header.Date = 40000;
    EXPECT_EQ(read.content.info, header);
    ASSERT_EQ(read.content.items.size(), 1u);
    struct Want { int pos; QVariant value; } want[] = {
        {1, QStringLiteral("Fan FN-1")}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 1}, {10, 1},
        {11, true}, {13, 1}, {15, 1}, {16, 7.5}, {17, 1450.0}, {18, 38.0}, {19, 2}, {20, true}, {22, 1}, {24, 8},
        {25, 1}, {26, false}, {28, 42.0}, {29, 2}, {30, 5}, {31, 16}, {32, 10}, {33, 2}, {34, 25.0}, {35, 2},
        {36, QStringLiteral("00000000")},
    };
    ItemValues expected;
    for (const auto& w : want) expected[w.pos] = w.value;
    const ItemValues& got = read.content.items[0];
    for (int p = 1; p < kStoreFieldCount; ++p) {
        EXPECT_EQ(got[p].isValid(), expected[p].isValid()) << "field " << p;
        if (expected[p].isValid()) {
            EXPECT_EQ(got[p], expected[p]) << "field " << p;
            // Checked apart from value equality, because a QVariant int 1 can compare equal to a
            // bool or a double 1.
            EXPECT_EQ(got[p].typeId(), expected[p].typeId()) << "field " << p;
        }
    }

    // Opened and saved again, the file has the same keys in the same order (here: the same bytes).
    const QString in = WriteFile(QStringLiteral("example.tqa"), kExampleFile);
    ASSERT_TRUE(OpenProject(in));
    EXPECT_EQ(Document().ItemCount, 1);
    EXPECT_EQ(Document().CurrentItemNumber, 1);
    const QString out = Path(QStringLiteral("example-saved.tqa"));
    ASSERT_TRUE(SaveProject(out));
    EXPECT_EQ(ReadBytes(out), kExampleFile);
}

// The sample has three items, a footnote spanning lines, and every field the calculation needs in
// each item. Composing its parsed header and items must give its bytes back exactly, so the sample
// is written in the same layout a save produces.
TEST_F(ProjectFileTest, SampleProjectIsAValidProjectFileInItsOwnForm) {
    const QByteArray bytes = ReadBytes(kSampleFile);
    ASSERT_FALSE(bytes.isEmpty());
    const auto read = ParseProjectFile(bytes);
    ASSERT_EQ(read.status, ProjectFileStatus::Ok);
    EXPECT_EQ(read.content.items.size(), 3u);
    EXPECT_TRUE(read.incomplete.empty()) << "the sample opens without a warning";
    EXPECT_EQ(read.content.info.Title, QStringLiteral("Kelvo Torqa sample project"));
    EXPECT_TRUE(read.content.info.Footnote.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(ComposeProjectFile(read.content.info, read.content.items), bytes);
    for (const ItemValues& item : read.content.items) {
        for (int p : {field::Tag, field::Instituicao, field::Norma, field::MotorPotencia, field::MotorRotacao, field::Dias,
                      field::Temperatura, field::Poluentes})
            EXPECT_TRUE(item[p].isValid()) << p;
    }
}

TEST_F(ProjectFileTest, SampleItemsFromTheCatalogueKeepTheCataloguesLoadClass) {
    // The sheet forces a catalogue machine's load class; a sample that stored
    // another one would change its service factor on the first store.
    const auto read = ParseProjectFile(ReadBytes(kSampleFile));
    ASSERT_EQ(read.status, ProjectFileStatus::Ok);
    int fromCatalogue = 0;
    // Only items marked as from the catalogue are checked. At least one must exist, so the test
    // cannot pass on a sample with none.
    for (const ItemValues& item : read.content.items) {
        if (!item[field::EquipCadastrado].toBool()) continue;
        ++fromCatalogue;
        const int application = item[field::EquipAplicacaoN].toInt();
        const int type = item[field::EquipTipoN].toInt();
        EXPECT_EQ(item[field::EquipCarga].toInt(), torqa::EquipmentLoadClass(application, type))
            << "application " << application << ", type " << type;
    }
    EXPECT_GE(fromCatalogue, 1);
}

// The parameter selects the locale: false keeps the current one, true runs the round trip under
// CommaLocale.
class ProjectRoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProjectRoundTrip, EveryHeaderValueAndFieldKindComesBack) {
    std::unique_ptr<CommaLocale> comma;
    if (GetParam()) {
        comma = std::make_unique<CommaLocale>();
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
        // localedef and the locale sources (package locales) make one when none is installed.
        ASSERT_TRUE(CommaLocale::CommaActive()) << "no C library locale with a decimal comma: run scripts/install-deps";
    }
    // An item with only a tag, two zeros and an empty text. The zeros are values and must be
    // written, while the empty text is not.
    ItemValues onlyTag;
    onlyTag[field::Tag] = QStringLiteral("only a tag");
    onlyTag[field::Perfil] = 0;
    onlyTag[field::Comprimento] = 0.0;
    onlyTag[field::MotorTipo] = QStringLiteral("");  // an empty text is left out like no value
    // The third, wholly empty item still needs its section, so the count and the sections agree on
    // reopening.
    const std::vector<ItemValues> items = {FullItem(), onlyTag, ItemValues{}};
    FillStore(items);
    Document().ProjectInfo = FullHeader();
    Document().CurrentItemNumber = 2;
    PositionOnCurrentItem();

    const QString path = Path(QStringLiteral("round trip.tqa"));
    ASSERT_TRUE(SaveProject(path));
    EXPECT_EQ(TagUnderCursor(), "only a tag") << "the save puts the cursor back on the current item";
    const QByteArray bytes = ReadBytes(path);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "every character fits Windows-1252";
    // The tag-only item writes three lines: the tag and the two zeros as "0". The empty item
    // writes a bare section line.
    EXPECT_EQ(SectionLines(bytes, QStringLiteral("N2")), (QStringList{QStringLiteral("1=only a tag"), QStringLiteral("37=0"), QStringLiteral("38=0")}));
    EXPECT_TRUE(SectionLines(bytes, QStringLiteral("N3")).isEmpty());
    EXPECT_TRUE(bytes.contains("[N3]\r\n"));
    const QStringList header = SectionLines(bytes, QStringLiteral("Projeto"));
    // Thirteen lines: the twelve fields FullHeader sets, plus N.
    EXPECT_EQ(header.size(), 13);
    // The footnote's CRLF and tab are replaced by the same control characters the Memo encoding
    // uses, keeping the value on one line.
    EXPECT_TRUE(header.contains(QStringLiteral("7=Line 1\x17\x14Line 2\x13with a tab")));
    EXPECT_TRUE(header.contains(QStringLiteral("N=3")));
    for (const QString& line : SectionLines(bytes, QStringLiteral("N1"))) {
        const int key = line.section(QLatin1Char('='), 0, 0).toInt();
        // Under a decimal comma the doubles must still be written in the locale-free
        // mantissa-exponent form.
        if (RecordStore::Kind(key) == FieldKind::Double) {
            EXPECT_FALSE(line.contains(QLatin1Char(','))) << line.toStdString();
        }
    }

    // A new project in between proves that the header and the items below come from the file, not
    // from what the document still held.
    ASSERT_TRUE(NewProject());
    EXPECT_EQ(Document().ItemCount, 0);
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().ProjectInfo, FullHeader());
    EXPECT_EQ(Document().ItemCount, 3);
    // An open makes the first item current, whatever was current at the save.
    EXPECT_EQ(Document().CurrentItemNumber, 1);
    EXPECT_EQ(Document().ProjectPath, path);
    EXPECT_EQ(Document().ProjectTitle, QStringLiteral("round trip.tqa"));
    EXPECT_FALSE(Document().ProjectModified);
    const auto back = StoreItems();
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) ExpectSameItem(items[i], back[i], "item " + std::to_string(i + 1));
}

// Names the two instances "C" and "DecimalComma" in the test output.
INSTANTIATE_TEST_SUITE_P(Locales, ProjectRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("DecimalComma") : std::string("C"); });

TEST_F(ProjectFileTest, CharactersOutsideWindows1252AreWrittenAsUtf8WithMark) {
    // Greek and Chinese letters do not fit Windows-1252, so the whole file is written as UTF-8
    // after a byte-order mark. Reading it back restores the exact title.
    Document().ProjectInfo.Title = QString::fromUtf8("Ωmega drive 驱动");
    const QString path = Path(QStringLiteral("utf8.tqa"));
    ASSERT_TRUE(SaveProject(path));
    EXPECT_TRUE(ReadBytes(path).startsWith("\xEF\xBB\xBF"));
    Document().ProjectInfo.Title.clear();
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().ProjectInfo.Title, QString::fromUtf8("Ωmega drive 驱动"));

    // An older file in Windows-1252.
    const QString old = WriteFile(QStringLiteral("old.tqa"), QByteArray("[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\n"
                                                                        "[Projeto]\r\n3=Transmiss\xE3o \x80 \xD8\r\nN=0\r\n"));
    // Without a byte-order mark the bytes are read as Windows-1252, so its single non-ASCII bytes
    // come back as the three characters the test expects.
    ASSERT_TRUE(OpenProject(old));
    EXPECT_EQ(Document().ProjectInfo.Title, QString::fromUtf8("Transmissão € Ø"));
}

// Each key of the saved file is read whole through the INI engine and written into a new file in
// the same order. Equal bytes show the writer uses the engine's layout, quoting and escaping. The
// engine's cache is reset at the end so later tests start without these files cached.
TEST_F(ProjectFileTest, WrittenFileIsWhatTheIniEngineWritesAndReads) {
    FillStore({FullItem()});
    Document().ProjectInfo = FullHeader();
    const QString mine = Path(QStringLiteral("mine.tqa"));
    ASSERT_TRUE(SaveProject(mine));
    // Replaying every value through the INI engine into a new file gives the same bytes.
    const QString engine = Path(QStringLiteral("engine.tqa"));
    QString section;
    const QByteArray bytes = ReadBytes(mine);
    for (const QString& line : QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('['))) {
            // Strips the brackets: "[N1]" gives "N1".
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const QString key = line.section(QLatin1Char('='), 0, 0);
        core::WriteIniString(engine, section, key, core::ReadIniString(mine, section, key, core::kIniWholeValue));
    }
    ASSERT_TRUE(core::FlushIniWrites());
    EXPECT_EQ(ReadBytes(engine), bytes);
    core::ResetIniCache();
}

TEST_F(ProjectFileTest, AUtf8FileIsWhatTheIniEngineWritesToo) {
    // A line break inside a one-line text, characters beyond Windows-1252 in the
    // header and in an item: the file is UTF-8 with its mark, byte for byte what
    // the INI engine writes for the same values.
    ItemValues item = FullItem();
    item[field::Tag] = QString::fromUtf8("Ωmega\r\nsecond line");
    item[field::EquipTipo] = QString::fromUtf8(" 驱动 ");
    FillStore({item, FullItem()});
    Document().ProjectInfo = FullHeader();
    Document().ProjectInfo.Category = QString::fromUtf8("Łódź");
    const QString mine = Path(QStringLiteral("mine-utf8.tqa"));
    ASSERT_TRUE(SaveProject(mine));
    const QByteArray bytes = ReadBytes(mine);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString engine = Path(QStringLiteral("engine-utf8.tqa"));
    QString section;
    // The mark is skipped before decoding, so the first section line is recognised; the reopen
    // then checks that the line break and blanks survive.
    for (const QString& line : QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const QString key = line.section(QLatin1Char('='), 0, 0);
        core::WriteIniString(engine, section, key, core::ReadIniString(mine, section, key, core::kIniWholeValue));
    }
    ASSERT_TRUE(core::FlushIniWrites());
    EXPECT_EQ(ReadBytes(engine), bytes);
    core::ResetIniCache();
    ASSERT_TRUE(OpenProject(mine));
    EXPECT_EQ(StoreItems()[0][field::Tag].toString(), QString::fromUtf8("Ωmega\r\nsecond line"));
    EXPECT_EQ(StoreItems()[0][field::EquipTipo].toString(), QString::fromUtf8(" 驱动 "));
    EXPECT_EQ(Document().ProjectInfo.Category, QString::fromUtf8("Łódź"));
}

// Yes/No is "1" or "0". Doubles and currency are an integer mantissa with a signed power of ten
// ("254E-1" is 25.4, "145E+1" is 1450) and zero is "0". Dates round half to even: 40000.5 gives
// 40000, but 40001.5 gives 40002. Memo line breaks and tabs become control characters, and an
// invalid value is an empty text.
TEST(ProjectFieldText, EncodingByKind) {
    struct Case { FieldKind kind; QVariant value; const char* text; } cases[] = {
        {FieldKind::YesNo, true, "1"}, {FieldKind::YesNo, false, "0"},
        {FieldKind::Integer, 5, "5"}, {FieldKind::Integer, -32768, "-32768"},
        {FieldKind::Double, 25.4, "254E-1"}, {FieldKind::Double, 7.5, "75E-1"}, {FieldKind::Double, 1450.0, "145E+1"},
        {FieldKind::Double, 0.0, "0"}, {FieldKind::Double, -2.5, "-25E-1"},
        {FieldKind::Currency, 1.5, "15E-1"},
        {FieldKind::Date, 40000.4, "40000"}, {FieldKind::Date, 40000.5, "40000"}, {FieldKind::Date, 40001.5, "40002"},
        {FieldKind::Memo, QStringLiteral("a\r\nb\tc"), "a\x17\x14" "b\x13" "c"},
        {FieldKind::Text, QStringLiteral("plain"), "plain"},
        {FieldKind::Text, QVariant(), ""}, {FieldKind::Double, QVariant(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeFieldText(c.kind, c.value), QString::fromLatin1(c.text)) << c.text;
}

// Any non-zero number reads as Yes, so "-1" and "2" give true. Plain Text also turns the
// line-break escape back into CRLF. A number or Yes/No that cannot be read throws StoreError
// instead of giving a default.
TEST(ProjectFieldText, DecodingByKind) {
    struct Case { FieldKind kind; const char* text; QVariant value; } cases[] = {
        {FieldKind::YesNo, "1", true}, {FieldKind::YesNo, "0", false}, {FieldKind::YesNo, "-1", true}, {FieldKind::YesNo, "2", true},
        {FieldKind::Integer, "5", 5}, {FieldKind::Double, "75E-1", 7.5}, {FieldKind::Double, "254E-1", 25.4},
        {FieldKind::Currency, "15E-1", 1.5}, {FieldKind::Date, "40000", 40000.0},
        {FieldKind::Memo, "a\x17\x14" "b", QStringLiteral("a\r\nb")},
        {FieldKind::Text, "Tag\x17\x14two", QStringLiteral("Tag\r\ntwo")},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeFieldText(c.kind, QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_THROW(DecodeFieldText(FieldKind::Double, QStringLiteral("abc")), StoreError);
    EXPECT_THROW(DecodeFieldText(FieldKind::YesNo, QStringLiteral("maybe")), StoreError);
}

// Software must match exactly, with case and nothing after it. ArquivoBuild must read as the build
// number, and N must be a finite number. An empty file, random bytes or keys outside [Geral] are
// rejected too. Each rejection shows one error box naming the file, marks the window busy then
// idle, and leaves the open project as the snapshot holds it.
TEST_F(ProjectFileTest, RejectedFilesChangeNothing) {
    OpenPrevious();
    const Snapshot before = Take();
    auto file = [](const char* software, const char* build, const char* n) {
        QByteArray b = "[Geral]\r\n";
        if (software) b += QByteArray("Software=") + software + "\r\n";
        if (build) b += QByteArray("ArquivoBuild=") + build + "\r\n";
        b += "[Projeto]\r\n3=Replacement\r\n4=1\r\n";
        if (n) b += QByteArray("N=") + n + "\r\n";
        b += "[N1]\r\n1=Replacement item\r\n";
        return b;
    };
    std::mt19937 random(12345);
    QByteArray garbage(4096, '\0');
    // A fixed seed makes the garbage the same on every run, so a failure can be reproduced.
    for (char& c : garbage) c = static_cast<char>(random() & 0xff);
    struct Case { const char* what; QByteArray bytes; } cases[] = {
        {"Software in other case", file("kelvo torqa", "38780", "1")},
        {"other Software", file("Kelvo Torqa 3", "38780", "1")},
        {"Software missing", file(nullptr, "38780", "1")},
        {"ArquivoBuild 38781", file("Kelvo Torqa", "38781", "1")},
        {"ArquivoBuild empty", file("Kelvo Torqa", "", "1")},
        {"ArquivoBuild abc", file("Kelvo Torqa", "abc", "1")},
        {"ArquivoBuild missing", file("Kelvo Torqa", nullptr, "1")},
        {"ArquivoBuild with text after", file("Kelvo Torqa", "38780 build", "1")},
        {"N missing", file("Kelvo Torqa", "38780", nullptr)},
        {"N x", file("Kelvo Torqa", "38780", "x")},
        {"N empty", file("Kelvo Torqa", "38780", "")},
        {"N 1e999", file("Kelvo Torqa", "38780", "1e999")},
        {"empty file", QByteArray()},
        {"binary garbage", garbage},
        {"no [Geral]", QByteArray("Software=Kelvo Torqa\r\nArquivoBuild=38780\r\n[Projeto]\r\nN=1\r\n")},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A new file name per case, so no case can read a file that an earlier one wrote or
        // cached.
        const QString path = WriteFile(QStringLiteral("rejected%1.tqa").arg(++i), c.bytes);
        messages.shown.clear();
        shell.calls.clear();
        EXPECT_FALSE(OpenProject(path)) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(messages.shown[0].text, T(1022) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + T(1023) +
                                              QStringLiteral("\r\r") + T(1024))
            << c.what;
        EXPECT_EQ(messages.shown[0].title, core::ProgramTitle());
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"Busy", "Idle"})) << c.what;
        EXPECT_TRUE(Take() == before) << c.what;
    }
}

TEST_F(ProjectFileTest, ARejectedFileNamesItsCause) {
    // Each cause in its own words; "the open project was left unchanged" only when one is open.
    auto file = [](const char* n) {
        return QByteArray("[Geral]\r\nSoftware=Kelvo Torqa\r\nArquivoBuild=38780\r\n[Projeto]\r\n3=Replacement\r\nN=") + n +
               "\r\n[N1]\r\n1=Replacement item\r\n";
    };
    const QString unreadable = WriteFile(QStringLiteral("unreadable.tqa"), file("1"));
    // The file grants its owner only write, so reading fails on the file's own permission. The
    // folder lets group and others enter it, so the test run as another user reaches the file
    // itself.
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    // The folder may be entered by others, so that only the file's own permission counts.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ExeOther | QFileDevice::ExeGroup);
    const QString missing = Path(QStringLiteral("missing.tqa"));
    struct Case {
        const char* what;
        QString path;
        QString cause;
    } cases[] = {
        {"N -1", WriteFile(QStringLiteral("n-1.tqa"), file("-1")), T(1028).replace(QStringLiteral("%1"), QStringLiteral("-1"))},
        {"N -3", WriteFile(QStringLiteral("n-3.tqa"), file("-3")), T(1028).replace(QStringLiteral("%1"), QStringLiteral("-3"))},
        {"N 10001", WriteFile(QStringLiteral("n10001.tqa"), file("10001")), T(1028).replace(QStringLiteral("%1"), QStringLiteral("10001"))},
        {"N 20000", WriteFile(QStringLiteral("n20000.tqa"), file("20000")), T(1028).replace(QStringLiteral("%1"), QStringLiteral("20000"))},
        {"no permission", unreadable, T(1025)},
        {"missing", missing, T(1026) + QLatin1Char('\r') + T(74053)},
        {"not a project file", WriteFile(QStringLiteral("text.tqa"), "just text"), T(1023)},
    };
    // The run with an open project adds T(1024) after the cause; the run after a fresh SetUp
    // without one does not. The snapshot must hold in both.
    for (const bool projectOpen : {true, false}) {
        for (const auto& c : cases) {
            SetUp();
            if (projectOpen) OpenPrevious();
            const Snapshot before = Take();
            messages.shown.clear();
            bool opened;
            {
                UnprivilegedScope nobody;  // so that the permissions apply to the test run as root too
                opened = OpenProject(c.path);
            }
            EXPECT_FALSE(opened) << c.what;
            ASSERT_EQ(messages.shown.size(), 1u) << c.what;
            QString expected = T(1022) + QLatin1Char('\r') + c.path + QStringLiteral("\r\r") + c.cause;
            if (projectOpen) expected += QStringLiteral("\r\r") + T(1024);
            EXPECT_EQ(messages.shown[0].text, expected) << c.what << ": " << messages.shown[0].text.toStdString();
            EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error) << c.what;
            EXPECT_TRUE(Take() == before) << c.what;
        }
    }
    // The texts say what they mean in both languages.
    EXPECT_EQ(T(1023), QStringLiteral("It is not a Kelvo Torqa project file, or it is damaged."));
    EXPECT_EQ(T(1025), QStringLiteral("You do not have permission to read this file."));
}

TEST_F(ProjectFileTest, ANegativeItemCountIsRejectedSoNoSaveDropsTheItems) {
    // A negative count is its own status, carrying the count as written, so the caller can name
    // it. No items are kept, which means a save after a failed open cannot write an empty project
    // over the file.
    const QByteArray bytes = Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=-1", "[N1]", "1=a"});
    const ProjectFileReadResult read = ParseProjectFile(bytes);
    EXPECT_EQ(read.status, ProjectFileStatus::BadItemCount);
    EXPECT_EQ(read.errorDescription, QStringLiteral("-1"));
    EXPECT_TRUE(read.content.items.empty());
    // Counts that round to zero are an empty project, as before.
    for (const char* n : {"0", "-0.4", "-0.5", "0.5"}) {
        const ProjectFileReadResult zero = ParseProjectFile(
            Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", QByteArray("N=") + n}));
        EXPECT_EQ(zero.status, ProjectFileStatus::Ok) << n;
        EXPECT_TRUE(zero.content.items.empty()) << n;
    }
}

// A message service that writes each box into the main window's call list, so a
// test sees whether the window was enabled again before the box showed.
class BoxesInCallOrder final : public platform::MessageService {
public:
    // Installs itself as the message service for its lifetime and puts the given service back when
    // destroyed. Each box becomes a "Box" entry in the shell's call list, answered with its
    // default, so a test sees where boxes fall among Busy and Idle.
    BoxesInCallOrder(std::vector<std::string>& calls, platform::MessageService& restore) : calls_(calls), restore_(restore) {
        platform::SetMessageService(this);
    }
    ~BoxesInCallOrder() override { platform::SetMessageService(&restore_); }
    platform::MessageAnswer Show(const platform::SystemMessage& m) override {
        calls_.push_back("Box");
        return m.defaultAnswer;
    }

private:
    std::vector<std::string>& calls_;
    platform::MessageService& restore_;
};

// In every case the error box comes after Idle, so it shows over an enabled window. For an
// incomplete file the window learns of the new project before the warning, and the first item is
// displayed only after the box is answered.
TEST_F(ProjectFileTest, ErrorBoxesShowOnceTheWindowIsEnabledAgain) {
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> calls;
    } cases[] = {
        {"open of a file that is not a project", [this] { OpenProject(WriteFile(QStringLiteral("x.tqa"), "x")); },
         {"Busy", "Idle", "Box"}},
        {"open of a missing file", [this] { OpenProject(Path(QStringLiteral("missing.tqa"))); }, {"Busy", "Idle", "Box"}},
        // The window names the opened file before the warning about it shows.
        {"open of an incomplete file",
         [this] {
             OpenProject(WriteFile(QStringLiteral("part.tqa"), Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780",
                                                                         "[Projeto]", "N=2", "[N1]", "1=a"})));
         },
         {"Busy", "Idle", "ProjectReplaced", "Box", "Exibir"}},
        {"open of a bad value",
         [this] {
             OpenProject(WriteFile(QStringLiteral("bad.tqa"), Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780",
                                                                        "[Projeto]", "N=1", "[N1]", "16=abc"})));
         },
         {"Busy", "Idle", "Box"}},
        {"save into a missing folder", [this] { SaveProject(Path(QStringLiteral("none/p.tqa"))); }, {"Busy", "Idle", "Box"}},
        {"new without the working table",
         [] {
             // Closing the store makes NewProject fail; the store is reopened inside the case so
             // the next one has it again.
             WorkingDatabase().Close();
             NewProject();
             OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString());
         },
         {"Busy", "Idle", "Box"}},
    };
    for (auto& c : cases) {
        SetUp();
        shell.calls.clear();
        {
            BoxesInCallOrder boxes(shell.calls, messages);
            c.run();
        }
        EXPECT_EQ(shell.calls, c.calls) << c.what;
    }
}

TEST_F(ProjectFileTest, AcceptedVariantsOfTheHeaderAndItemCount) {
    struct Case { const char* what; QByteArray bytes; int items; std::vector<std::string> tags; } cases[] = {
        {"ArquivoBuild 38780.0", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780.0", "[Projeto]", "N=1", "[N1]", "1=a"}), 1, {"a"}},
        {"N 2 with only [N1]", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=2", "[N1]", "1=a"}), 2, {"a", ""}},
        {"a section beyond N", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=a", "[N2]", "1=b"}), 1, {"a"}},
        {"N 0", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=0", "[N1]", "1=a"}), 0, {}},
        {"N 2.5 rounds to even", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=2.5", "[N1]", "1=a"}), 2, {"a", ""}},
        {"N 1.5 rounds to even", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1.5", "[N1]", "1=a"}), 2, {"a", ""}},
        {"names in other case, blanks", Lines({"[geral]", " SOFTWARE = Kelvo Torqa ", "arquivobuild=38780", "[PROJETO]", "n=1", "[n1]", "1=a"}), 1, {"a"}},
        {"keys 47, abc, 0 ignored", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "47=x", "abc=y", "0=z", "=w", "1=a"}), 1, {"a"}},
        {"first occurrence wins", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=a", "1=b", "[N1]", "1=c"}), 1, {"a"}},
        {"LF line ends, no last line end", QByteArray("[Geral]\nSoftware=Kelvo Torqa\nArquivoBuild=38780\n[Projeto]\nN=1\n[N1]\n1=a"), 1, {"a"}},
        {"an empty first value still wins", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=", "[n1]", "1=b"}), 1, {""}},
        {"key 01 is not key 1", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "01=x", "+1=y", "1 =a"}), 1, {"a"}},
        {"a value in quotes keeps its blanks", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=\"  a  \""}), 1, {"  a  "}},
        {"the header after the items, repeated", Lines({"[N1]", "1=a", "[Projeto]", "N=1", "[Geral]", "Software=Kelvo Torqa", "[GERAL]", "Software=other", "ArquivoBuild=38780"}), 1, {"a"}},
        {"names fold beyond ASCII (long s, Kelvin sign)", QByteArray("\xEF\xBB\xBF") + Lines({"[Geral]", "\xC5\xBFoftware=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=\xE2\x84\xAA"}), 1, {"\xE2\x84\xAA"}},
    };
    int i = 0;
    for (const auto& c : cases) {
        SetUp();
        const QString path = WriteFile(QStringLiteral("accepted%1.tqa").arg(++i), c.bytes);
        messages.shown.clear();
        ASSERT_TRUE(OpenProject(path)) << c.what;
        // No error; the items hold a tag only (or, with N 0, the one item lies
        // beyond the count), so the one warning of an incomplete file.
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning) << c.what;
        EXPECT_TRUE(messages.shown[0].text.startsWith(T(74101) + QLatin1Char('\r') + path)) << c.what;
        EXPECT_EQ(Document().ItemCount, c.items) << c.what;
        EXPECT_EQ(Document().CurrentItemNumber, c.items > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(Tags(), c.tags) << c.what;
    }
    // The second item of "N=2 with only [N1]" has no value in any field.
    SetUp();
    // N=2 with only [N1] yields a second row with every field invalid, not filled with defaults.
    ASSERT_TRUE(OpenProject(WriteFile(QStringLiteral("two.tqa"), cases[1].bytes)));
    const auto items = StoreItems();
    for (int p = 1; p < kStoreFieldCount; ++p) EXPECT_FALSE(items[1][p].isValid()) << p;
}

// A file that lacks parts still opens, so that its whole items can be used,
// and says so once, at open: the file, the items without any value, and the
// items without values that the calculation needs, named as the drive data
// sheet names them.
TEST_F(ProjectFileTest, AnIncompleteFileOpensWithOneWarningThatNamesWhatIsMissing) {
    EngineTexts texts;
    const QByteArray header = Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=5"});
    const QByteArray example = kExampleFile.mid(kExampleFile.indexOf("[N1]"));
    QByteArray withoutDriven = example;
    for (const char* line : {"20=1\r\n", "22=1\r\n", "24=8\r\n", "25=1\r\n", "26=0\r\n", "29=2\r\n"}) withoutDriven.replace(line, "");
    const QByteArray sample = ReadBytes(kSampleFile);
    auto replaced = [](QByteArray bytes, const char* from, const char* to) { return bytes.replace(from, to); };
    // An item's line: the fields named, then how many more lack values.
    auto item = [](int n, std::initializer_list<int> fields, int more = 0) {
        QStringList names;
        for (int f : fields) names << FieldCaption(f);
        if (more > 0) names << T(74109).replace(QStringLiteral("%1"), QString::number(more));
        return T(4111) + QLatin1Char(' ') + QString::number(n) + QStringLiteral(": ") + names.join(QStringLiteral("; "));
    };
    // Required fields after the sixth, 7: those a tag-only item lacks beyond the six named.
    int requiredAfter7 = 0;
    // Counts the fields from 8 on that FieldRequired marks. A tag-only item lacks all of them, and
    // at least one must exist for that case to mean anything.
    for (int p = 8; p < kStoreFieldCount; ++p) requiredAfter7 += FieldRequired(p) ? 1 : 0;
    ASSERT_GT(requiredAfter7, 0);
    // Empty items are listed as numbers, with a run of three or more as a range ("2–5") and a run
    // of two as separate numbers ("4, 5"). The item without its driven-machine lines loses 20, 22,
    // 24, 25, 26 and 29, but only 20, 25, 26 and 29 are named. A value cut off at the end of the
    // file ("34=25E") is named as lacking with 35 and 36, and the open still succeeds.
    struct Case {
        const char* what;
        QByteArray bytes;
        int items;
        QString empty;        // the list of items without any value
        QStringList lacking;  // the lines of the items that lack values
    } cases[] = {
        {"N says 5 with one item section", header + example, 5, QString::fromUtf8("2\u20135"), {}},
        {"sections 1 and 3 of 5", header + example + replaced(example, "[N1]", "[N3]"), 5, QStringLiteral("2, 4, 5"), {}},
        {"item 2 without its driven machine", replaced(header, "N=5", "N=2") + example + replaced(withoutDriven, "[N1]", "[N2]"), 2,
         QString(), {item(2, {20, 25, 26, 29})}},
        {"an item with a tag only", Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=1", "[N1]", "1=a"}),
         1, QString(), {item(1, {2, 3, 4, 5, 6, 7}, requiredAfter7)}},
        {"a value cut off where the file ends", kExampleFile.left(kExampleFile.indexOf("34=25E+0") + 6), 1, QString(),
         {item(1, {34, 35, 36})}},
        {"the sample cut in its second item", sample.left(sample.indexOf("[N2]") + 40), 3, QStringLiteral("3"), {}},
    };
    int i = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString path = WriteFile(QStringLiteral("incomplete%1.tqa").arg(++i), c.bytes);
        messages.shown.clear();
        ASSERT_TRUE(OpenProject(path));
        EXPECT_EQ(Document().ItemCount, c.items);
        EXPECT_EQ(Document().ProjectPath, path);
        ASSERT_EQ(messages.shown.size(), 1u) << "one message, at open";
        const auto& m = messages.shown[0];
        EXPECT_EQ(m.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(m.title, core::ProgramTitle());
        const QString start = T(74101) + QLatin1Char('\r') + path;
        const QString end = QStringLiteral("\r\r") + T(74104);
        ASSERT_TRUE(m.text.startsWith(start) && m.text.endsWith(end)) << m.text.toStdString();
        // For the cut sample only the section headings, item 2's line and item 1's absence are
        // checked.
        if (std::string(c.what).find("sample") != std::string::npos) {
            // Where exactly the sample was cut decides which fields of item 2 are named.
            EXPECT_TRUE(m.text.contains(T(74102) + QLatin1Char('\r') + c.empty)) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(T(74103) + QLatin1Char('\r') + T(4111) + QStringLiteral(" 2: "))) << m.text.toStdString();
            EXPECT_FALSE(m.text.contains(T(4111) + QStringLiteral(" 1: "))) << "item 1 is whole";
            continue;
        }
        QString expected = start;
        // Each part of the warning appears only when it has something to list, each after a blank
        // line.
        if (!c.empty.isEmpty()) expected += QStringLiteral("\r\r") + T(74102) + QLatin1Char('\r') + c.empty;
        if (!c.lacking.isEmpty()) expected += QStringLiteral("\r\r") + T(74103) + QLatin1Char('\r') + c.lacking.join(QLatin1Char('\r'));
        EXPECT_EQ(m.text, expected + end);
    }
    // The whole item of a damaged file is there as it was written.
    SetUp();
    ASSERT_TRUE(OpenProject(WriteFile(QStringLiteral("whole.tqa"), header + example)));
    // Sections 2 to 5 are absent, so those rows exist without even a tag.
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Fan FN-1", "", "", "", ""}));
    ExpectSameItem(ParseProjectFile(kExampleFile).content.items[0], StoreItems()[0], "the whole item");
    // A whole file says nothing.
    messages.shown.clear();
    ASSERT_TRUE(OpenProject(WriteFile(QStringLiteral("example.tqa"), kExampleFile)));
    EXPECT_TRUE(messages.shown.empty());
}

// Item sections beyond the file's item count are not opened, and a save of
// the project leaves them out: the warning at open names them, and says how
// to keep them. N is read as always (2.5 counts 2, half to even), so files
// whose count and sections agree open as before.
TEST_F(ProjectFileTest, ItemSectionsBeyondTheCountAreNamedInTheWarning) {
    EngineTexts texts;
    const QByteArray example = kExampleFile.mid(kExampleFile.indexOf("[N1]"));
    // Copies of the example's item section renamed to [Nn], so only the numbers differ between
    // sections.
    auto section = [&](int n) { return QByteArray(example).replace("[N1]", "[N" + QByteArray::number(n) + "]"); };
    auto header = [](const char* n) {
        return Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", n});
    };
    // The part of the warning that names the sections beyond the count. It shows N as the file
    // wrote it, e.g. "2.5", and then their numbers.
    auto beyond = [](const char* n, const char* items) {
        return QStringLiteral("\r\r") + T(74107).replace(QStringLiteral("%1"), QString::fromUtf8(n)) + QLatin1Char('\r') +
               QString::fromUtf8(items);
    };
    const QString keep = QStringLiteral("\r\r") + T(74108);
    const QString complete = QStringLiteral("\r\r") + T(74104);
    struct Case {
        const char* what;
        QByteArray bytes;
        int items;
        QString after;  // what follows the path in the warning; empty: no warning
    } cases[] = {
        {"N 2 with a section [N3]", header("N=2") + section(1) + section(2) + section(3), 2, beyond("2", "3") + keep},
        {"N 2.5 counts 2", header("N=2.5") + section(1) + section(2) + section(3), 2, beyond("2.5", "3") + keep},
        {"N 3.5 counts 4, all sections opened", header("N=3.5") + section(1) + section(2) + section(3), 4,
         QStringLiteral("\r\r") + T(74102) + QStringLiteral("\r4") + complete},
        {"sections 3, 5, 6 and 7 beyond N 2", header("N=2") + section(7) + section(1) + section(5) + section(2) + section(3) + section(6),
         2, beyond("2", "3, 5\u20137") + keep},
        {"N 0 with a section [N1]", header("N=0") + section(1), 0, beyond("0", "1") + keep},
        {"a section missing and one beyond", header("N=3") + section(1) + section(2) + section(4), 3,
         QStringLiteral("\r\r") + T(74102) + QStringLiteral("\r3") + beyond("3", "4") + complete + keep},
        {"sections beyond without item values say nothing",
         header("N=1") + section(1) + Lines({"[N2]", "[N3]", "abc=1", "1=", "[N03]", "1=x", "[Nx]", "1=y"}), 1, QString()},
        {"count and sections agree", header("N=2") + section(1) + section(2), 2, QString()},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString path = WriteFile(QStringLiteral("beyond%1.tqa").arg(++i), c.bytes);
        messages.shown.clear();
        ASSERT_TRUE(OpenProject(path));
        EXPECT_EQ(Document().ItemCount, c.items);
        if (c.after.isEmpty()) {
            EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messages.shown[0].text, T(74101) + QLatin1Char('\r') + path + c.after);
    }
    // What the warning says of a save holds: the sections beyond the count are gone.
    SetUp();
    // The first case again: a save writes only the two counted items and drops [N3], as the
    // warning said.
    const QString path = WriteFile(QStringLiteral("resaved.tqa"), cases[0].bytes);
    ASSERT_TRUE(OpenProject(path));
    ASSERT_TRUE(SaveProject(path));
    const QByteArray saved = ReadBytes(path);
    EXPECT_TRUE(saved.contains("\r\nN=2\r\n"));
    EXPECT_TRUE(saved.contains("[N2]"));
    EXPECT_FALSE(saved.contains("[N3]"));
    // Read alone, the file tells the count as written and the sections beyond it.
    const ProjectFileReadResult read = ParseProjectFile(cases[3].bytes);
    ASSERT_EQ(read.status, ProjectFileStatus::Ok);
    EXPECT_EQ(read.beyondCount, (ItemsBeyondCount{QStringLiteral("2"), {3, 5, 6, 7}}));
    EXPECT_EQ(ParseProjectFile(ReadBytes(kSampleFile)).beyondCount, ItemsBeyondCount{});
}

// N=10000 with only the odd sections, each with just a tag, gives 5000 empty even items and 5000
// odd items that lack values. The empty list shows twenty numbers, then the count of the other
// 4980. The lacking part shows the lines of items 1 to 19, then the count of the other 4990. The
// whole text stays under 3000 characters, in the Portuguese texts, and the language is set back to
// English at the end.
TEST_F(ProjectFileTest, TheWarningOfAnIncompleteFileIsShortAndInTheLanguageInUse) {
    EngineTexts texts;
    core::AppSettings().IdiomaArquivo = kPortugueseFile;
    // 10,000 items counted, every other one written with a tag only, none whole.
    QByteArray bytes = Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=10000"});
    for (int n = 1; n <= kMaxItemCount; n += 2) bytes += "[N" + QByteArray::number(n) + "]\r\n1=t\r\n";
    const QString path = WriteFile(QStringLiteral("many.tqa"), bytes);
    ASSERT_TRUE(OpenProject(path));
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString text = messages.shown[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("O seguinte arquivo de projeto está incompleto"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\rCorreias - Instituição")) || text.contains(QString::fromUtf8(": Correias - Instituição")));
    // Twenty item numbers, then how many more; ten item lines, then how many more.
    EXPECT_TRUE(text.contains(QStringLiteral("2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, e mais 4980 itens")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\rItem 19: ")));
    EXPECT_FALSE(text.contains(QStringLiteral("\rItem 21: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\re mais 4990 itens\r")));
    EXPECT_LT(text.size(), 3000);
    core::AppSettings().IdiomaArquivo = kEnglishFile;
}

// 10000 is accepted while 10001 is rejected as a bad count, and the only written section, the last
// one, lands on the last row.
TEST_F(ProjectFileTest, TenThousandItemsIsTheLargestCount) {
    const QString path = WriteFile(QStringLiteral("big.tqa"),
                                   Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=10000", "[N10000]", "1=last"}));
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().ItemCount, kMaxItemCount);
    WorkingDatabase().MoveLast();
    EXPECT_EQ(TagUnderCursor(), "last");
}

// A value its field cannot take fails the whole open, with the file, the number, the [N2] section,
// the field's caption and the line as written. The cases are letters or a comma in a double, an
// integer too large, a Yes/No of "maybe" and an overflowing exponent. Number 6 goes with T(74003)
// and 3421 with T(74020). The empty "2=" case opens, so the previous project is reopened to keep
// the snapshot valid.
TEST_F(ProjectFileTest, AValueItsFieldCannotTakeFailsTheOpenAndChangesNothing) {
    EngineTexts texts;
    OpenPrevious();
    const Snapshot before = Take();
    struct Case { const char* line; int number; } cases[] = {
        {"16=abc", 3421}, {"16=7,5", 3421}, {"30=99999", 6}, {"11=maybe", 3421}, {"17=1E+999", 6}, {"2=", 0},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString path = WriteFile(QStringLiteral("badvalue%1.tqa").arg(++i),
                                       Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "3=Other", "N=2",
                                              "[N1]", "1=first", "[N2]", "1=second", c.line}));
        messages.shown.clear();
        const bool opened = OpenProject(path);
        if (c.number == 0) {
            // An empty value is no value: the file opens.
            EXPECT_TRUE(opened) << c.line;
            OpenPrevious();
            continue;
        }
        EXPECT_FALSE(opened) << c.line;
        ASSERT_EQ(messages.shown.size(), 1u) << c.line;
        const auto& m = messages.shown[0];
        EXPECT_EQ(m.title, T(1010));
        EXPECT_TRUE(m.text.startsWith(T(1032) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + T(1009) +
                                      QStringLiteral(": %1\r").arg(c.number)))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("[N2]"))) << "the description tells where";
        // ... naming the field as the drive data sheet does, and the line as the file holds it.
        const int key = QString::fromLatin1(c.line).section(QLatin1Char('='), 0, 0).toInt();
        EXPECT_TRUE(m.text.contains(QLatin1Char('"') + FieldCaption(key) + QLatin1Char('"'))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QLatin1Char('"') + QString::fromLatin1(c.line) + QLatin1Char('"'))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(T(c.number == 6 ? 74003 : 74020))) << "the store's description, from the language file";
        EXPECT_TRUE(Take() == before) << c.line;
    }
}

// Prefixes of the sample in steps of 41 bytes, starting with the empty file, plus twenty copies
// with 30 random bytes overwritten from a fixed seed. An open that succeeds must leave the count
// and the rows in agreement. One that fails must show exactly one box and change nothing.
TEST_F(ProjectFileTest, TruncatedAndDamagedFilesNeverCrash) {
    OpenPrevious();
    const QByteArray sample = ReadBytes(kSampleFile);
    std::mt19937 random(2024);
    std::vector<QByteArray> inputs;
    for (qsizetype cut = 0; cut < sample.size(); cut += 41) inputs.push_back(sample.left(cut));
    for (int k = 0; k < 20; ++k) {
        QByteArray b = sample;
        for (int j = 0; j < 30; ++j) b[static_cast<qsizetype>(random() % static_cast<unsigned>(b.size()))] = static_cast<char>(random() & 0xff);
        inputs.push_back(b);
    }
    int i = 0;
    for (const QByteArray& bytes : inputs) {
        // Taken for each input, because an open that succeeds replaces the project that later
        // inputs are compared with.
        const Snapshot before = Take();
        const QString path = WriteFile(QStringLiteral("damaged%1.tqa").arg(++i), bytes);
        messages.shown.clear();
        const bool opened = OpenProject(path);
        if (opened) {
            EXPECT_EQ(Document().ItemCount, WorkingDatabase().RecordCount());
            EXPECT_EQ(Document().ProjectPath, path);
        } else {
            EXPECT_EQ(messages.shown.size(), 1u);
            EXPECT_TRUE(Take() == before) << i;
        }
    }
}

TEST_F(ProjectFileTest, ACalculationErrorOfTheFirstItemDoesNotFailTheOpen) {
    ScriptedShell failing;  // replaces the recording shell while it lives
    failing.onExibir = [] { throw CalculationError(CalculationError::kNoValue, "Invalid use of Null"); };
    const QString path = WriteFile(QStringLiteral("calc.tqa"), kExampleFile);
    // The error comes from displaying the first item after the file was read, so the project still
    // counts as opened, with its path and item; the error shows as a box with number 94.
    EXPECT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().ProjectPath, path);
    EXPECT_EQ(Document().ItemCount, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, T(1009) + QStringLiteral(": 94\rInvalid use of Null"));
    // The item is computed once the window is enabled again, so its error box shows over a usable window.
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"Busy", "Idle", "ProjectReplaced", "Exibir"}));
}

// A save adopts the path, takes the file name as the title and clears the modified flag. The
// cursor returns to item 2, at zero-based position 1.
TEST_F(ProjectFileTest, SaveMakesTheFileTheProjectsFile) {
    FillStore({FullItem(), FullItem(), FullItem()});
    Document().CurrentItemNumber = 2;
    PositionOnCurrentItem();
    Document().ProjectModified = true;
    const QString path = Path(QStringLiteral("Saved Project.tqa"));
    ASSERT_TRUE(SaveProject(path));
    EXPECT_EQ(Document().ProjectPath, path);
    EXPECT_EQ(Document().ProjectTitle, QStringLiteral("Saved Project.tqa"));
    EXPECT_FALSE(Document().ProjectModified);
    // The window is enabled again before the menus are refreshed and any message shows.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"Busy", "Idle", "AtualizarMenuBarras"}));
    EXPECT_EQ(WorkingDatabase().AbsolutePosition(), 1) << "back on the current item";
    // Saving again over the file replaces it.
    WorkingDatabase().MoveFirst();
    // After the first row is deleted the current number is set to 1 by hand, and the second save
    // replaces the file, which then holds two items.
    WorkingDatabase().Delete();
    Document().CurrentItemNumber = 1;
    ASSERT_TRUE(SaveProject(path));
    EXPECT_EQ(ParseProjectFile(ReadBytes(path)).content.items.size(), 2u);
}

// With the date 0 and no other header values, the file has only the two fixed sections, "4=0" and
// "N=0": the date is written even when zero, unlike empty texts.
TEST_F(ProjectFileTest, AProjectWithoutItemsHasNoItemSections) {
    Document().ProjectInfo.Date = 0;
    const QString path = Path(QStringLiteral("empty.tqa"));
    ASSERT_TRUE(SaveProject(path));
    EXPECT_EQ(ReadBytes(path), Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "4=0", "N=0"}));
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().CurrentItemNumber, 0);
    // A file without key "4" opens with date 0.
    Document().ProjectInfo.Date = 77;
    // The date is preset to 77 so the check proves the open wrote 0 for the missing key.
    ASSERT_TRUE(OpenProject(WriteFile(QStringLiteral("nodate.tqa"), Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]", "N=0"}))));
    EXPECT_EQ(Document().ProjectInfo.Date, 0);
}

// Only the leading number counts and rounds half to even: "40000.5" gives 40000, "40001.5" gives
// 40002 and "40000 days" gives 40000. Text, an empty value and "1e20", which is beyond the date's
// range, give 0, while "-5" stays -5.
TEST_F(ProjectFileTest, DateKeyIsReadAsItsLeadingNumber) {
    struct Case { const char* text; int date; } cases[] = {
        {"40000", 40000}, {"40000.5", 40000}, {"40001.5", 40002}, {"40000 days", 40000}, {"abc", 0}, {"", 0}, {"-5", -5}, {"1e20", 0},
    };
    for (const auto& c : cases) {
        const auto read = ParseProjectFile(Lines({"[Geral]", "Software=Kelvo Torqa", "ArquivoBuild=38780", "[Projeto]",
                                                  (std::string("4=") + c.text).c_str(), "N=0"}));
        ASSERT_EQ(read.status, ProjectFileStatus::Ok) << c.text;
        EXPECT_EQ(read.content.info.Date, c.date) << c.text;
    }
}

// The project is first saved into "locked", then changed and moved to another path and title. The
// folder loses its write permission and the save is tried as another user. It must fail with
// number 70 and leave the old bytes, the folder's entries and the document's path, title and
// modified flag as they were.
TEST_F(ProjectFileTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString folder = Path(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/project.tqa");
    FillStore({FullItem()});
    ASSERT_TRUE(SaveProject(path));
    const QByteArray old = ReadBytes(path);

    // The project changes, then the folder becomes read-only.
    Document().ProjectInfo.Title = QStringLiteral("changed");
    Document().ProjectModified = true;
    Document().ProjectPath = Path(QStringLiteral("elsewhere.tqa"));
    Document().ProjectTitle = QStringLiteral("elsewhere.tqa");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QStringList entriesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    messages.shown.clear();
    bool saved;
    {
        UnprivilegedScope nobody;
        saved = SaveProject(path);
    }
    // Write permission comes back so the temporary folder can be removed at the end.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& m = messages.shown[0];
    EXPECT_EQ(m.title, T(1010));
    EXPECT_EQ(m.icon, platform::MessageIcon::Error);
    EXPECT_EQ(m.text, T(1033) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + T(1009) + QStringLiteral(": 70\r") + T(74070))
        << "permission denied, said so; " << m.text.toStdString();
    EXPECT_EQ(ReadBytes(path), old) << "the old file is intact";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), entriesBefore) << "no file left behind";
    EXPECT_EQ(Document().ProjectPath, Path(QStringLiteral("elsewhere.tqa")));
    EXPECT_EQ(Document().ProjectTitle, QStringLiteral("elsewhere.tqa"));
    EXPECT_TRUE(Document().ProjectModified);
    EXPECT_EQ(shell.calls.back(), "Idle");
}

TEST_F(ProjectFileTest, SaveIntoAMissingFolderFails) {
    // The folder does not exist, so the save fails with number 76 and creates nothing at the path.
    const QString path = Path(QStringLiteral("no such folder/p.tqa"));
    EXPECT_FALSE(SaveProject(path));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              T(1033) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + T(1009) + QStringLiteral(": 76\r") + T(74076));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A disk that fills up while the file is written (simulated by a limit on the
// size of the files this process may write): the save fails with its real
// cause, whether the project is small or large, and the old file stays whole.
TEST_F(ProjectFileTest, ASaveCutShortReportsItsCauseAndKeepsTheOldFile) {
    struct Case { const char* what; int items; } cases[] = {{"a small project", 1}, {"a large project", 60}};
    for (const Case& c : cases) {
        SetUp();
        // One item and sixty items both exceed the 200-byte limit, so the write is cut short
        // whatever the project's size.
        FillStore(std::vector<ItemValues>(static_cast<std::size_t>(c.items), FullItem()));
        const QString path = Path(QStringLiteral("full.tqa"));
        ASSERT_TRUE(WriteBytes(path, QByteArray("the old file\r\n")));
        const QByteArray old = ReadBytes(path);
        Document().ProjectModified = true;
        messages.shown.clear();
        bool saved;
        {
            torqa::testing::FileSizeLimit limit(200);
            saved = SaveProject(path);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(ReadBytes(path), old) << c.what << ": the old file is intact";
        EXPECT_TRUE(Document().ProjectModified) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        // The box adds the system's own text in parentheses after T(74075), and only the old file
        // stays in the folder, with no partial copy beside it.
        EXPECT_EQ(messages.shown[0].text, T(1033) + QLatin1Char('\r') + path + QStringLiteral("\r\r") + T(1009) +
                                               QStringLiteral(": 75\r") + T(74075) + QStringLiteral(" (File too large)"))
            << c.what << ": " << messages.shown[0].text.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("full.tqa")})
            << c.what << ": no file left behind";
    }
}

// A save killed just before its final rename leaves a complete copy beside the
// project, named as the project plus "." and six letters. The next save and the
// next open of that project remove such copies, and nothing else.
TEST_F(ProjectFileTest, CopiesLeftByAKilledSaveGoAtTheNextSaveAndOpen) {
    QDir(dir.path()).mkdir(QStringLiteral("p.tqa.FoLder"));
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("target.txt")), "kept"));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("target.txt")), Path(QStringLiteral("p.tqa.LinkEd"))));
    // A copy is the project's name, a dot and exactly six letters, in a regular file holding a
    // project. The kept names differ in one of these points: five or seven letters, a digit or
    // sign, another name or case, a missing dot, or another project. "p.tqa.Readme" has six
    // letters but is not a project file.
    const QStringList stale = {QStringLiteral("p.tqa.AbCdEf"), QStringLiteral("p.tqa.qwerty"), QStringLiteral("p.tqa.ZZZZZZ")};
    const QStringList kept = {
        QStringLiteral("p.tqa.AbCdE"),       // five letters
        QStringLiteral("p.tqa.AbCdEfG"),     // seven
        QStringLiteral("p.tqa.Ab1dEf"),      // a digit
        QStringLiteral("p.tqa.Ab-dEf"),      // a sign
        QStringLiteral("p.tqa.bak"),
        QStringLiteral("P.tqa.AbCdEf"),      // another name (names differ by case here)
        QStringLiteral("xp.tqa.AbCdEf"),
        QStringLiteral("p.tqaAbCdEf"),
        QStringLiteral("other.tqa.AbCdEf"),  // another project's copy
    };
    auto makeStale = [&] {
        for (const QString& name : stale) ASSERT_TRUE(WriteBytes(Path(name), ReadBytes(kSampleFile)));
    };
    auto files = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };
    for (const QString& name : kept) ASSERT_TRUE(WriteBytes(Path(name), "keep me"));
    // A user's own file with a copy's name but not written as a project file.
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("p.tqa.Readme")), "keep me"));
    const QString path = Path(QStringLiteral("p.tqa"));
    QStringList expected = kept;
    expected << QStringLiteral("p.tqa.Readme");
    // The project itself, a folder and a link (even to a file) with a copy's name, and the link's target.
    expected << QStringLiteral("p.tqa") << QStringLiteral("p.tqa.FoLder") << QStringLiteral("p.tqa.LinkEd") << QStringLiteral("target.txt");
    expected.sort();

    makeStale();
    FillStore({FullItem()});
    ASSERT_TRUE(SaveProject(path));
    // The save removes all three stale copies; the folder, the link, its target and every kept
    // file remain.
    EXPECT_EQ(files(), expected) << "the save removed the stale copies";

    makeStale();
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(files(), expected) << "the open removed them too";
    // The contents are checked too, so a file that was removed and rewritten could not pass.
    for (const QString& name : kept) EXPECT_EQ(ReadBytes(Path(name)), QByteArray("keep me")) << name.toStdString();
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("p.tqa.Readme"))), QByteArray("keep me"));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("target.txt"))), QByteArray("kept"));

    // Nothing to remove elsewhere, and a project without a file has none.
    EXPECT_EQ(RemoveStaleSaveCopies(path), 0);
    EXPECT_EQ(RemoveStaleSaveCopies(QString()), 0);
}

// The English and Portuguese files give their own title. The bare language file has only its
// general section, so the English title is used. Each case opens the modified previous project
// first, so NewProject must replace it.
TEST_F(ProjectFileTest, NewProjectIsEmptyUntitledAndDatedToday) {
    QTemporaryDir langDir;
    const QString bare = langDir.filePath(QStringLiteral("Bare.lng"));
    WriteBytes(bare, Lines({"[General]", "Software=Kelvo Torqa", "LanguageBuild=38780", "LanguageID=1033"}));
    struct Case { QString language; QString title; } cases[] = {
        {kEnglishFile, QStringLiteral("Untitled")},
        {kPortugueseFile, QString::fromUtf8("Sem título")},
        {bare, QStringLiteral("Untitled")},
    };
    for (const auto& c : cases) {
        OpenPrevious();
        core::AppSettings().IdiomaArquivo = c.language;
        shell.calls.clear();
        ASSERT_TRUE(NewProject());
        const ProjectDocument& d = Document();
        ProjectInfo empty;
        // Today's day number counted as this line counts it; the date must be the current day, not
        // 0.
        empty.Date = static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
        EXPECT_EQ(d.ProjectInfo, empty);
        EXPECT_GT(d.ProjectInfo.Date, 46000);
        EXPECT_EQ(d.ItemCount, 0);
        EXPECT_EQ(d.CurrentItemNumber, 0);
        EXPECT_TRUE(d.ProjectPath.isEmpty());
        EXPECT_EQ(d.ProjectTitle, c.title);
        EXPECT_FALSE(d.ProjectModified);
        // The new project is announced and its empty state displayed only after the window is idle
        // again.
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"Busy", "Idle", "ProjectReplaced", "Exibir"}));
        core::AppSettings().IdiomaArquivo = kEnglishFile;
    }
}

TEST_F(ProjectFileTest, AFailedNewProjectLeavesTheOpenProjectAsItWas) {
    // If the item rows cannot be cleared, the header must not be cleared either:
    // a later save would otherwise write an empty header over the project's file.
    OpenPrevious();
    const ProjectDocument before = Document();
    ASSERT_FALSE(before.ProjectInfo == ProjectInfo{});
    // With the store closed NewProject fails, and the header, path, title and modified flag must
    // stay the open project's; one box starting with T(1031) reports it.
    WorkingDatabase().Close();
    EXPECT_FALSE(NewProject());
    EXPECT_EQ(Document().ProjectInfo, before.ProjectInfo);
    EXPECT_EQ(Document().ProjectPath, before.ProjectPath);
    EXPECT_EQ(Document().ProjectTitle, before.ProjectTitle);
    EXPECT_TRUE(Document().ProjectModified);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(T(1031)));
    // The store is reopened so later tests in this process have it.
    ASSERT_TRUE(OpenWorkingDatabase(QStringLiteral(TORQA_BIN_DIR), QString()));
}

TEST_F(ProjectFileTest, LongValuesAreReadWhole) {
    // Values far longer than a short read buffer: a 1203-character description, a comment of 3000
    // characters plus a second line, and a 2500-character tag.
    const QString longText = QString(1200, QLatin1Char('a')) + QStringLiteral("end");
    Document().ProjectInfo.Description = longText;
    Document().ProjectInfo.Comments = QString(3000, QLatin1Char('b')) + QStringLiteral("\r\nlast line");
    ItemValues item;
    item[field::Tag] = QString(2500, QLatin1Char('t'));
    FillStore({item});
    const QString path = Path(QStringLiteral("long.tqa"));
    ASSERT_TRUE(SaveProject(path));
    const ProjectInfo saved = Document().ProjectInfo;
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(OpenProject(path));
    EXPECT_EQ(Document().ProjectInfo.Description, longText);
    EXPECT_EQ(Document().ProjectInfo.Comments, saved.Comments);
    EXPECT_EQ(WorkingDatabase().Value(field::Tag).toString().size(), 2500);
}

// Platform 1 warns once the file passes 64000 bytes: 64000 is silent, 64001 warns. Platform 2
// stays silent even at 200000. The warning is T(1027) with an error icon, yet the save still
// counts and clears the modified flag.
TEST_F(ProjectFileTest, LargeFilesWarnOnlyOnThe9xFamily) {
    // A description long enough to give a file of exactly `size` bytes.
    auto sizedHeader = [](qsizetype size) {
        ProjectInfo h;
        // The size of an empty project's file plus the four bytes of "8=\r\n", the line the
        // description adds. A description of size minus base one-byte letters then gives a file of
        // exactly that size.
        const qsizetype base = ComposeProjectFile(h, {}).size() + QByteArray("8=\r\n").size();
        h.Description = QString(size - base, QLatin1Char('d'));
        return h;
    };
    struct Case { int platform; qsizetype size; bool warns; } cases[] = {
        {1, 64000, false}, {1, 64001, true}, {2, 64001, false}, {2, 200000, false},
    };
    for (const auto& c : cases) {
        core::SystemFacts().OsPlatformId = c.platform;
        Document().ProjectInfo = sizedHeader(c.size);
        messages.shown.clear();
        const QString path = Path(QStringLiteral("sized.tqa"));
        ASSERT_TRUE(SaveProject(path)) << c.size;
        ASSERT_EQ(ReadBytes(path).size(), c.size);
        ASSERT_EQ(messages.shown.size(), c.warns ? 1u : 0u) << c.platform << " " << c.size;
        if (c.warns) {
            EXPECT_EQ(messages.shown[0].text, T(1027));
            EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
        }
        EXPECT_EQ(Document().ProjectPath, path) << "the save still counts";
        EXPECT_FALSE(Document().ProjectModified);
    }
    // Restores the platform facts of the machine running the tests after they were set by hand.
    core::DetectOperatingSystem();
}
