#pragma once
// The cover page: the program itself, not the drive: the logo, the title
// artwork, a photograph, the application title, the version with the legal
// notice, and the edition caption. It sets its own fonts (the default topic
// and text fonts, black) and takes no report style, no keys and no item data.

#include "reports/ReportPageWindow.h"

namespace torqa::reports {

inline constexpr double kCoverWidth = 10575;
inline constexpr double kCoverHeight = 5415;

// The three lines of the version label, joined by carriage returns:
// the version word, a blank and the version number ("3.00" or "3.00.0002"),
// the legal notice, and the closing text.
QString CoverVersionText(const QString& versionWord, int major, int minor, int revision, const QString& legalNotice,
                         const QString& closingText);

// The cover's pictures, our own artwork at their natural sizes.
QImage CoverLogoPicture();        // 106 x 136
QImage CoverTitlePicture();       // 112 x 24
QImage CoverPhotograph();         // 314 x 277

class CoverPage final : public ReportPageWindow {
    Q_OBJECT
public:
    // Loads the page: placed at the client area's top-left corner, white; the
    // main window then runs Exibir.
    CoverPage(ReportHost& host, QWidget* parent);
    void Exibir() override;
};

}  // namespace torqa::reports
