#pragma once
// Recording fakes of the platform seams, for tests. Each installs itself while
// it lives and restores the default when destroyed.

#include "platform/AppShell.h"
#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "platform/PlatformShell.h"
#include "platform/ScreenFacts.h"

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Tests that link the picture library also get the size of the pictures put on the clipboard.
#if defined(QT_GUI_LIB)
#include <QImage>
#define TORQA_FAKES_HAVE_IMAGE 1
#endif

namespace torqa::testing {

class RecordingBeeper final : public platform::Beeper {
public:
    RecordingBeeper() { platform::SetBeeper(this); }
    ~RecordingBeeper() override { platform::SetBeeper(nullptr); }
    void Beep(int type) override { beeps.push_back(type); }
    std::vector<int> beeps;
};

class ScriptedMessages final : public platform::MessageService {
public:
    ScriptedMessages() { platform::SetMessageService(this); }
    ~ScriptedMessages() override { platform::SetMessageService(nullptr); }
    platform::MessageAnswer Show(const platform::SystemMessage& m) override {
        shown.push_back(m);
        if (answers.empty()) return m.defaultAnswer;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<platform::SystemMessage> shown;
    std::deque<platform::MessageAnswer> answers;  // given in order; the default answer when empty
};

class RecordingShell final : public platform::AppShell {
public:
    RecordingShell() { platform::SetShell(this); }
    ~RecordingShell() override { platform::SetShell(nullptr); }
    void Exibir() override { calls.push_back("Exibir"); }
    void AtualizarMenuBarras() override { calls.push_back("AtualizarMenuBarras"); }
    void ProjectReplaced() override { calls.push_back("ProjectReplaced"); }
    void TraduzirPai() override { calls.push_back("TraduzirPai"); }
    void SetBusy(bool busy) override { calls.push_back(busy ? "Busy" : "Idle"); }
    bool ActivePageIsCover() const override { return coverActive; }
    void ShowDriveSheet() override { calls.push_back("ShowDriveSheet"); }
    void ShowCadSelector() override { calls.push_back("ShowCadSelector"); }
    void ShowDriveStatus() override { calls.push_back("ShowDriveStatus"); }
    void ShowProjectSheet() override { calls.push_back("ShowProjectSheet"); }
    std::vector<std::string> calls;
    bool coverActive = false;
};

// Records every hand-over to the desktop; each answers `succeed`. With
// `failLater` set, a hand-over that started reports that failure, as the
// desktop does when its helper cannot start a browser or viewer.
class RecordingPlatformShell final : public platform::PlatformShell {
public:
    RecordingPlatformShell() { platform::SetPlatformShell(this); }
    ~RecordingPlatformShell() override { platform::SetPlatformShell(nullptr); }
    bool OpenUrl(const QString& url, const platform::HandOverFailed& failed) override {
        return Record("url", url, failed);
    }
    bool OpenFile(const QString& path, const platform::HandOverFailed& failed) override {
        return Record("file", path, failed);
    }
    bool ShowFileProperties(const QString& path) override { return Record("properties", path, {}); }
    struct Call {
        std::string operation;  // "url", "file", "properties"
        QString argument;
    };
    std::vector<Call> calls;
    bool succeed = true;
    std::optional<platform::HandOverFailure> failLater;

private:
    bool Record(const char* operation, const QString& argument, const platform::HandOverFailed& failed) {
        calls.push_back({operation, argument});
        if (succeed && failLater && failed) failed(*failLater);
        return succeed;
    }
};

// A screen with fixed facts: 96 dpi, a 1024 x 738 work area, the given metrics.
class FixedScreenFacts final : public platform::ScreenFacts {
public:
    FixedScreenFacts() { platform::SetScreenFacts(this); }
    ~FixedScreenFacts() override { platform::SetScreenFacts(nullptr); }
    QRect WorkArea() const override { return workArea; }
    double LogicalDpiX() const override { return dpiX; }
    double LogicalDpiY() const override { return dpiY; }
    int SmallIconWidth() const override { return smallIconWidth; }
    platform::WindowMetrics Metrics() const override { return metrics; }
    QRect workArea{0, 0, 1024, 738};
    double dpiX = 96.0;
    double dpiY = 96.0;
    int smallIconWidth = 16;
    platform::WindowMetrics metrics;
};

// Scripted common dialogs: each dialog takes the next answer of its queue
// (cancelled when the queue is empty) and records the request.
class ScriptedFileDialogs final : public platform::FileDialogs {
public:
    ScriptedFileDialogs() { platform::SetFileDialogs(this); }
    ~ScriptedFileDialogs() override { platform::SetFileDialogs(nullptr); }
    std::optional<QString> OpenFile(const platform::FileDialogRequest& r) override {
        openRequests.push_back(r);
        return Next(openAnswers);
    }
    std::optional<QString> SaveFile(const platform::FileDialogRequest& r) override {
        saveRequests.push_back(r);
        return Next(saveAnswers);
    }
    std::optional<int> ChooseColor(int initial) override {
        colorRequests.push_back(initial);
        return Next(colorAnswers);
    }
    std::optional<platform::FontFacts> ChooseFont(const platform::FontFacts& initial) override {
        fontRequests.push_back(initial);
        return Next(fontAnswers);
    }
    std::vector<platform::FileDialogRequest> openRequests, saveRequests;
    std::vector<int> colorRequests;
    std::vector<platform::FontFacts> fontRequests;
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::deque<std::optional<int>> colorAnswers;
    std::deque<std::optional<platform::FontFacts>> fontAnswers;

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
        std::optional<T> answer;
        if (queue.empty()) return answer;
        answer.swap(queue.front());
        queue.pop_front();
        return answer;
    }
};

// A clipboard that keeps what was put on it and counts the operations.
class RecordingClipboard final : public platform::Clipboard {
public:
    RecordingClipboard() { platform::SetClipboard(this); }
    ~RecordingClipboard() override { platform::SetClipboard(nullptr); }
    void Clear() override {
        ++clears;
        text.clear();
        holdsImage = false;
    }
    void SetText(const QString& t) override { text = t; ++textsSet; }
    QString Text() const override { return text; }
    bool SetImage(const QImage& image) override {
        ++imagesSet;
#ifdef TORQA_FAKES_HAVE_IMAGE
        lastImageSize = image.size();
#endif
        holdsImage = acceptImages && offersImages;
        return acceptImages;
    }
    bool HasImage() const override { return holdsImage; }
    QString text;
    int clears = 0;
    int textsSet = 0;
    int imagesSet = 0;
    QSize lastImageSize;  // known when the test links the picture library
    bool acceptImages = true;
    bool offersImages = true;  // false: the picture is taken but no bitmap is offered
    bool holdsImage = false;
};

// A clock standing at a fixed time that tests move by hand.
class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(QDateTime at = QDateTime(QDate(2026, 1, 15), QTime(10, 30))) : now(std::move(at)) {
        platform::SetClock(this);
    }
    ~FixedClock() override { platform::SetClock(nullptr); }
    QDateTime Now() const override { return now; }
    QDateTime now;
};

// Random numbers given in advance, repeated from the start when exhausted.
class ScriptedRandom final : public platform::Random {
public:
    ScriptedRandom() { platform::SetRandom(this); }
    ~ScriptedRandom() override { platform::SetRandom(nullptr); }
    double Next() override {
        if (values.empty()) return 0.0;
        const double v = values[position % values.size()];
        ++position;
        return v;
    }
    void Seed(unsigned seed) override {
        seeds.push_back(seed);
        position = 0;
    }
    std::vector<double> values;
    std::vector<unsigned> seeds;
    std::size_t position = 0;
};

}  // namespace torqa::testing
