/*
 * Holds the motor sheet's state without widgets: one MotorList (entries, index, enabled) per list,
 * plus the output texts and flags the view reads. A selection goes through Select, SetIndex and
 * Click, which runs the cascade for that list. An institution refills frames and types and then
 * powers; type, frequency and poles refill speed and powers; a power picks the frame; and a frame
 * shows the shaft and key. SetIndex reports no change when the index stays, so a step runs only
 * for an actual change. LoadDefaults reads the lists from the new-motor setting's digits,
 * NewMotorDefaults writes them back, and ApplyToDriveSheet hands the result over in the user's
 * units.
 */
#include "sheets/motor/MotorSheetModel.h"

#include "core/Units.h"
#include "engineering/MotorFrames.h"
#include "engineering/ShaftKeys.h"
#include "gui/TextSource.h"
#include "numeric/Numeric.h"
#include "platform/Beeper.h"

#include <QLocale>

#include <cmath>

namespace torqa::sheets {
namespace {

// Diameters, keys and converted values are rounded to five significant digits before formatting.
constexpr int kSignificantDigits = 5;
constexpr double kMmPerInch = 25.4;
const QString kBullet = QStringLiteral("•  ");
// Message lines are joined with a carriage return.
const QChar kLineBreak = QLatin1Char('\r');

QString Shown(double value) { return core::FormatLocaleNumber(RoundSignificantValue(value, kSignificantDigits)); }

// The caption of a label from the language file, every "&" removed.
QString Caption(int key) { return gui::Tr(QStringLiteral("lbl"), key, QString(), true); }

QStringList TypeNames(int institution) {
    QStringList names;
    // The keys run from 45100 + 100 × institution + 1. For example, institution 0 reads 45101
    // onward and institution 1 reads 45201 onward, kMotorTypeCount names each.
    for (int i = 1; i <= kMotorTypeCount; ++i) names << gui::Tr(QStringLiteral("lst"), 45100 + 100 * institution + i);
    return names;
}

// One digit group of the new-motor setting as a 0-based position of a list of
// `count` entries; -1 when the group is missing, not all digits, 0 or beyond the list.
int DigitGroupPosition(const QString& digits, int start, int length, int count) {
    if (digits.size() < start + length) return -1;
    int value = 0;
    for (int i = start; i < start + length; ++i) {
        const QChar c = digits[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value >= 1 && value <= count ? value - 1 : -1;
}

}  // namespace

bool ReadShownNumber(const QString& text, double& value) {
    bool ok = false;
    // Parsed with the default QLocale after trimming, so the text must use the same number format
    // as core::FormatLocaleNumber. Infinite and NaN results are rejected, and on failure `value`
    // keeps what the caller put there.
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

MotorUserUnits CurrentMotorUserUnits() {
    MotorUserUnits units;
    units.power = core::UnitLabel(core::kQuantityPower);
    units.length = core::UnitLabel(core::kQuantityLength);
    units.speedFactor = core::UnitFactor(core::kQuantitySpeed);
    return units;
}

QStringList MotorKeyStandardTexts() {
    // Only "no key" and the parallel-key suffix come from the language file; the standards' names
    // stay as written.
    const QString parallel = QStringLiteral(" - ") + gui::Tr(QStringLiteral("lst"), 41281);
    return {gui::Tr(QStringLiteral("lst"), 41280), QStringLiteral("ISO R773") + parallel,
            QStringLiteral("DIN 6885-1") + parallel, QStringLiteral("ANSI B17.1") + parallel};
}

// Frame, kW, HP and key-standard entries start empty; the institution, the drive sheet and the
// catalogue fill them later. The key-standard list is disabled for good.
MotorSheetModel::MotorSheetModel() {
    Mutable(MotorListId::Institution).entries = {
        QStringLiteral("IEC - International Electrotechnical Commission"),
        QStringLiteral("NEMA - National Electrical Manufacturers Association")};
    Mutable(MotorListId::Type).entries = TypeNames(0);
    Mutable(MotorListId::Frequency).entries = {QStringLiteral("50"), QStringLiteral("60")};
    Mutable(MotorListId::Poles).entries = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"),
                                           QStringLiteral("8")};
    Mutable(MotorListId::PowerUnit).entries = {QStringLiteral("kW"), QStringLiteral("HP")};
    Mutable(MotorListId::DimensionUnit).entries = {QStringLiteral("mm"), QStringLiteral("in")};
    Mutable(MotorListId::KeyStandard).enabled = false;
}

void MotorSheetModel::SetKeyStandardEntries(const QStringList& entries) {
    Mutable(MotorListId::KeyStandard).entries = entries;
}

// Accepts -1 up to the last entry. For a list of 2 entries, index 2 returns false, and so does
// setting the index it already has, which lets callers run a step only when something changed.
bool MotorSheetModel::SetIndex(MotorListId id, int index) {
    MotorList& list = Mutable(id);
    if (index < -1 || index >= list.entries.size() || list.index == index) return false;
    list.index = index;
    return true;
}

void MotorSheetModel::Select(MotorListId list, int index) {
    // A pick of -1 never clears a list through Select; only the model's own steps set -1.
    if (index < 0) return;
    if (SetIndex(list, index)) Click(list);
}

// The first entry that matches without regard to case is selected. This returns true even when
// that entry was already selected, in which case Select changes nothing.
bool MotorSheetModel::SelectText(MotorListId id, const QString& text) {
    const MotorList& list = List(id);
    for (int i = 0; i < list.entries.size(); ++i)
        if (list.entries[i].compare(text, Qt::CaseInsensitive) == 0) {
            Select(id, i);
            return true;
        }
    return false;
}

void MotorSheetModel::Click(MotorListId list) {
    switch (list) {
    case MotorListId::Institution: FillMotorFrames(); break;
    case MotorListId::Type:
    case MotorListId::Frequency:
    case MotorListId::Poles: FillMotorPowers(); break;
    case MotorListId::PowerKw:
    case MotorListId::PowerHp: SelectFrameForPower(list); break;
    case MotorListId::Frame: ShowFrameShaft(); break;
    // The unit lists only decide which boxes show; see KwListVisible and MetricBoxesVisible.
    case MotorListId::PowerUnit:
    case MotorListId::DimensionUnit:
    case MotorListId::KeyStandard: break;
    }
}

void MotorSheetModel::Beep(int type) const {
    // No beep sounds while the sheet is hidden, so loading defaults before showing stays silent.
    if (shown_) platform::CurrentBeeper().Beep(type);
}

MotorChoice MotorSheetModel::Choice() const {
    // The current indices of the four lists the catalogue lookup needs, -1 where nothing is
    // selected.
    return {List(MotorListId::Institution).index, List(MotorListId::Frequency).index, List(MotorListId::Type).index,
            List(MotorListId::Poles).index};
}

bool MotorSheetModel::Lookup() { return LookupMotorCatalogue(Choice(), catalogue_); }

void MotorSheetModel::FillMotorFrames() {
    const int institution = List(MotorListId::Institution).index;
    const QString built = QString::number(institution);
    // Rebuilt only when the institution differs from the last build, so reselecting the same
    // institution keeps the frame choice.
    if (institutionBuilt_ == built) return;
    institutionBuilt_ = built;

    // Index 0 gets "ISO"; any other index, including -1, gets "USA".
    institutionPicture_ = institution == 0 ? QStringLiteral("ISO") : QStringLiteral("USA");

    const int keyStandard = MotorKeyStandard(institution);
    // The key standard always follows the institution, and its picture key is "União" plus that
    // index.
    SetIndex(MotorListId::KeyStandard, keyStandard);
    keyStandardPicture_ = QStringLiteral("União") + QString::number(keyStandard);

    MotorList& frames = Mutable(MotorListId::Frame);
    frames.entries.clear();
    for (const MotorFrame& f : MotorFrames(institution))
        frames.entries << QString::fromLatin1(f.name.data(), static_cast<qsizetype>(f.name.size()));
    // The new frame list starts with no frame chosen; the power selection below picks one.
    frames.index = -1;

    iecTypeLabel_ = institution == 0;
    Mutable(MotorListId::Type).entries = TypeNames(institution);

    FillMotorPowers();
}

void MotorSheetModel::FillMotorPowers() {
    const MotorList& frequency = List(MotorListId::Frequency);
    const MotorList& poles = List(MotorListId::Poles);
    // Nothing happens until both frequency and poles are chosen. If either text does not read as a
    // number, the speed text keeps its previous value.
    if (!frequency.Selected() || !poles.Selected()) return;

    double hz = 0, poleCount = 0;
    if (ReadShownNumber(frequency.Text(), hz) && ReadShownNumber(poles.Text(), poleCount))
        speedText_ = core::FormatLocaleNumber(RatedSpeed(hz, poleCount));

    Lookup();

    // The selected kW text is saved before the list is cleared, so the same power can be found in
    // the new list.
    storedKw_ = List(MotorListId::PowerKw).Text();

    MotorList& kw = Mutable(MotorListId::PowerKw);
    MotorList& hp = Mutable(MotorListId::PowerHp);
    kw.entries.clear();
    hp.entries.clear();
    kw.index = hp.index = -1;
    const std::vector<std::string> kwFields = SplitMotorList(catalogue_.kw);
    const std::vector<std::string> hpFields = SplitMotorList(catalogue_.hp);
    // The HP list is paired position by position with the kW list; where the catalogue gives fewer
    // HP fields, the missing ones show 0.
    for (std::size_t i = 0; i < kwFields.size(); ++i) {
        kw.entries << core::FormatLocaleNumber(LeadingNumber(kwFields[i]));
        hp.entries << core::FormatLocaleNumber(i < hpFields.size() ? LeadingNumber(hpFields[i]) : 0.0);
    }

    // The same power when the new list has it, else the next larger, else the largest.
    int target = -1;
    double stored = 0;
    if (!ReadShownNumber(storedKw_, stored)) {
        target = kw.entries.isEmpty() ? -1 : 0;
    } else {
        target = kw.entries.indexOf(storedKw_);
        for (int i = 0; target < 0 && i < kw.entries.size(); ++i) {
            double value = 0;
            if (ReadShownNumber(kw.entries[i], value) && value > stored) target = i;
        }
        if (target < 0) target = static_cast<int>(kw.entries.size()) - 1;
    }
    // The kW index was just set to -1, so any target of 0 or above is a change and the frame is
    // always reselected.
    if (target >= 0 && SetIndex(MotorListId::PowerKw, target)) SelectFrameForPower(MotorListId::PowerKw);

    double kwValue = 0, hpValue = 0;
    ReadShownNumber(kw.Text(), kwValue);
    ReadShownNumber(hp.Text(), hpValue);
    // A list whose shown value does not read as a nonzero number, an empty list included, is
    // disabled.
    kw.enabled = kwValue != 0;
    hp.enabled = hpValue != 0;

    // Any motor with a power shows the information button; otherwise the catalogue's notice for
    // the choice decides which button shows.
    if (kwValue != 0) {
        button_ = MotorSheetButton::Information;
    } else {
        switch (MotorCatalogueNoticeFor(Choice())) {
        case MotorCatalogueNotice::Error: button_ = MotorSheetButton::Error; break;
        case MotorCatalogueNotice::Warning: button_ = MotorSheetButton::Warning; break;
        case MotorCatalogueNotice::None: button_ = MotorSheetButton::Information; break;
        }
    }
}

void MotorSheetModel::SelectFrameForPower(MotorListId clicked) {
    const bool kwClicked = clicked == MotorListId::PowerKw;
    const int position = List(clicked).index;
    const MotorListId other = kwClicked ? MotorListId::PowerHp : MotorListId::PowerKw;
    // Both lists always show the same motor. The HP list's own handler would
    // only set the kW list back to the position it already has.
    if (SetIndex(other, position) && !kwClicked) SelectFrameForPower(MotorListId::PowerKw);
    if (!kwClicked) return;

    Lookup();

    // With the padlock closed, the frame is the catalogue's frame at the motor's position. A frame
    // that is missing from the list beeps and clears the choice, which in turn clears the shaft
    // and disables OK.
    if (padlock_) {
        // Automatic frame: the catalogue's frame of the selected motor.
        const std::vector<std::string> frames = SplitMotorList(catalogue_.frames);
        QString name;
        if (position >= 0 && position < static_cast<int>(frames.size()))
            name = QString::fromStdString(frames[static_cast<std::size_t>(position)]).trimmed();
        const int found = name.isEmpty() ? -1 : List(MotorListId::Frame).entries.indexOf(name);
        if (found < 0) {
            Beep(platform::kBeepDefault);
            SetIndex(MotorListId::Frame, -1);
        } else {
            SetIndex(MotorListId::Frame, found);
        }
        ShowFrameShaft();
    } else if (!List(MotorListId::Frame).Selected()) {
        if (SetIndex(MotorListId::Frame, 0)) ShowFrameShaft();
    } else {
        ShowFrameShaft();
    }
}

void MotorSheetModel::ShowFrameShaft() {
    const MotorList& institution = List(MotorListId::Institution);
    const MotorList& poles = List(MotorListId::Poles);
    if (!institution.Selected() || !poles.Selected()) return;
    const MotorList& frame = List(MotorListId::Frame);
    // With no frame chosen, all four shaft and key texts are emptied and OK is disabled.
    if (!frame.Selected()) {
        diameterMm_.clear();
        diameterIn_.clear();
        keyMm_.clear();
        keyIn_.clear();
        okEnabled_ = false;
        return;
    }
    okEnabled_ = true;
    double poleCount = 0;
    ReadShownNumber(poles.Text(), poleCount);
    const MotorShaft shaft = MotorFrameShaft(institution.index, frame.index, poleCount);
    diameterMm_ = Shown(shaft.mm);
    diameterIn_ = Shown(shaft.inch);
    const int standard = List(MotorListId::KeyStandard).index;
    // Key width and height come from the standard and the millimetre diameter. The inch texts
    // divide them by 25.4: for example, an 8 mm width gives 0.31496.
    const double b = KeyWidth(standard, shaft.mm);
    const double h = KeyHeight(standard, shaft.mm);
    const QString times = QStringLiteral(" × ");
    keyMm_ = Shown(b) + times + Shown(h);
    keyIn_ = Shown(b / kMmPerInch) + times + Shown(h / kMmPerInch);
}

QString MotorSheetModel::KeyLabelCaption(const QString& translatedCaption) const {
    // For example, a caption "Perfil da Chaveta" with "mm" selected becomes "Perfil da Chaveta
    // [mm]".
    return translatedCaption + QStringLiteral("  [") + List(MotorListId::DimensionUnit).Text() + QLatin1Char(']');
}

QString MotorSheetModel::PadlockPicture() const {
    return padlock_ ? QStringLiteral("CadeadoFechado") : QStringLiteral("CadeadoAberto");
}

void MotorSheetModel::TogglePadlock() {
    padlock_ = !padlock_;
    // The frame list is enabled only while the padlock is open, and the frame is then chosen again
    // for the current kW position.
    Mutable(MotorListId::Frame).enabled = !padlock_;
    SelectFrameForPower(MotorListId::PowerKw);
    if (!padlock_) frameFocusRequest_ = true;
}

bool MotorSheetModel::TakeFrameFocusRequest() {
    // The request is returned once and cleared, so a later Sync does not move focus again.
    const bool request = frameFocusRequest_;
    frameFocusRequest_ = false;
    return request;
}

void MotorSheetModel::LoadDefaults(const QString& newMotor, const MotorUserUnits& units) {
    struct Group {
        MotorListId list;
        int start, length, count;
    };
    // The institution comes first, so its frames and type names are in place before type,
    // frequency and poles each refill the powers. A group that neither the setting nor
    // kFactoryNewMotor gives validly selects nothing, because Select ignores -1.
    const Group groups[] = {
        {MotorListId::Institution, 0, 1, kMotorInstitutionCount},
        {MotorListId::Type, 1, 2, kMotorTypeCount},
        {MotorListId::Frequency, 3, 1, kMotorFrequencyCount},
        {MotorListId::Poles, 4, 1, kMotorPoleCount},
    };
    for (const Group& g : groups) {
        int position = DigitGroupPosition(newMotor, g.start, g.length, g.count);
        if (position < 0) position = DigitGroupPosition(kFactoryNewMotor, g.start, g.length, g.count);
        Select(g.list, position);
    }
    // When the powers refill already chose position 0, this makes no change and runs nothing.
    Select(MotorListId::PowerKw, 0);
    SelectText(MotorListId::PowerUnit, units.power);
    SelectText(MotorListId::DimensionUnit, units.length);
    // Setting the padlock to false before the toggle makes every load end with the padlock closed
    // and the frame chosen automatically.
    padlock_ = false;
    TogglePadlock();
}

QString MotorSheetModel::NewMotorDefaults() const {
    // Each selected list writes its position + 1 into its digit group; type position 4, for
    // example, becomes "05". A list with nothing selected keeps kFactoryNewMotor's digits.
    QString digits = kFactoryNewMotor;
    const int institution = List(MotorListId::Institution).index;
    const int type = List(MotorListId::Type).index;
    const int frequency = List(MotorListId::Frequency).index;
    const int poles = List(MotorListId::Poles).index;
    if (institution >= 0) digits.replace(0, 1, QString::number(institution + 1));
    if (type >= 0) digits.replace(1, 2, QStringLiteral("%1").arg(type + 1, 2, 10, QLatin1Char('0')));
    if (frequency >= 0) digits.replace(3, 1, QString::number(frequency + 1));
    if (poles >= 0) digits.replace(4, 1, QString::number(poles + 1));
    return digits;
}

void MotorSheetModel::ApplyToDriveSheet(MotorDriveSheetFields& sheet, const MotorUserUnits& units) const {
    // Model: the institution up to and including its first " - ", then the type.
    const QString institution = List(MotorListId::Institution).Text();
    const QString dash = QStringLiteral(" - ");
    const qsizetype cut = institution.indexOf(dash);
    // "IEC - International Electrotechnical Commission" gives "IEC - " followed by the type. An
    // institution text without " - " writes no model text.
    if (cut >= 0) sheet.SetMotorModelText(institution.left(cut + dash.size()) + List(MotorListId::Type).Text());

    // Power in the user's unit; a converted value does not use the parallel list.
    const QString sheetUnit = List(MotorListId::PowerUnit).Text();
    const QString kwText = List(MotorListId::PowerKw).Text();
    const QString hpText = List(MotorListId::PowerHp).Text();
    double value = 0;
    // When the sheet's power unit is the user's unit, that list's text goes over as shown. A kW
    // sheet with a user in HP divides by kKwPerHp, and an HP sheet with a user in kW multiplies by
    // it. A user unit that is neither writes no power, and nothing is written unless the text
    // reads as a number.
    if (sheetUnit == units.power) {
        const QString shown = sheetUnit == QStringLiteral("HP") ? hpText : kwText;
        if (ReadShownNumber(shown, value)) sheet.SetMotorPowerText(shown);
    } else if (sheetUnit == QStringLiteral("kW") && units.power == QStringLiteral("HP")) {
        if (ReadShownNumber(kwText, value)) sheet.SetMotorPowerText(Shown(value / kKwPerHp));
    } else if (sheetUnit == QStringLiteral("HP") && units.power == QStringLiteral("kW")) {
        if (ReadShownNumber(hpText, value)) sheet.SetMotorPowerText(Shown(value * kKwPerHp));
    }

    // The rated speed is converted by the user's speed factor.
    if (ReadShownNumber(speedText_, value)) sheet.SetMotorSpeedText(Shown(value * units.speedFactor));

    // The metric diameter text goes over when the user's length unit is "mm"; any other unit gets
    // the inch text.
    const QString shaft = units.length == QStringLiteral("mm") ? diameterMm_ : diameterIn_;
    if (ReadShownNumber(shaft, value)) sheet.SetMotorShaftText(shaft);

    // The key-standard text is written only when a standard is selected; the drive sheet selects
    // its entry by that text.
    if (List(MotorListId::KeyStandard).Selected()) sheet.SetMotorKeyStandardText(List(MotorListId::KeyStandard).Text());
}

MotorSheetMessage MotorSheetModel::ButtonMessage(MotorSheetButton button, const QString& caption) const {
    MotorSheetMessage message;
    message.topic = caption;
    message.pictureKey = QStringLiteral("Motor");
    const QString institution = kBullet + List(MotorListId::Institution).Text();
    const QString type = kBullet + List(MotorListId::Type).Text();
    const auto inf = [](int key) { return gui::Tr(QStringLiteral("inf"), key); };
    const auto lst = [](int key) { return gui::Tr(QStringLiteral("lst"), key); };
    QStringList lines;
    switch (button) {
    case MotorSheetButton::Information: {
        message.title = gui::Tr(QStringLiteral("buttip"), 913);
        message.iconKey = QStringLiteral("Informação");
        message.beepType = platform::kBeepInformation;
        // The information text lists three efficiency-level keys from 45501 for IEC and four from
        // 45601 otherwise, and only IEC adds the shaft-diameter paragraph.
        const bool iec = List(MotorListId::Institution).index == 0;
        lines << QString() << Caption(411201) << institution << QString() << Caption(451103) << inf(4551);
        const int first = iec ? 45501 : 45601;
        const int levels = iec ? 3 : 4;
        for (int i = 0; i < levels; ++i) lines << kBullet + lst(first + i);
        lines << QString() << Caption(412105) << kBullet + inf(4561) << QString() << Caption(451201)
              << kBullet + inf(iec ? 4571 : 4572);
        if (iec) lines << QString() << Caption(412151) << kBullet + inf(4581);
        break;
    }
    case MotorSheetButton::Warning:
        message.title = gui::Tr(QStringLiteral("buttip"), 914);
        message.iconKey = QStringLiteral("Exclamação");
        message.beepType = platform::kBeepWarning;
        lines << institution << type << QString() << inf(4521)
              << kBullet + List(MotorListId::Frequency).Text() + QStringLiteral(" Hz")
              << kBullet + List(MotorListId::Poles).Text() + QLatin1Char(' ') + Caption(451106);
        break;
    case MotorSheetButton::Error:
        message.title = gui::Tr(QStringLiteral("buttip"), 914);
        message.iconKey = QStringLiteral("Erro");
        message.beepType = platform::kBeepError;
        lines << institution << type << QString() << inf(4531);
        break;
    }
    // The lines, empty ones included as paragraph breaks, are joined with carriage returns.
    message.text = lines.join(kLineBreak);
    return message;
}

}  // namespace torqa::sheets
