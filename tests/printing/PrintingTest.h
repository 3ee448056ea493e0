#pragma once
// Shared set-up of the printing tests: one application object, a page of known
// size that paints a solid block, the real language files, and reading a
// printed PDF back as a picture through the poppler tools.

#include "GuiTest.h"

#include "core/Settings.h"
#include "printing/PrintLayout.h"
#include "printing/PrintablePage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace torqa::testing {

// A page of a given size in twips that paints itself as one black block (and,
// optionally, nothing at all), and counts its paintings.
class BlockPage final : public printing::PrintablePage {
public:
    explicit BlockPage(QSize twips, bool mainWindowPage = true, QString name = QStringLiteral("RelatórioDados"))
        : size_(twips), main_(mainWindowPage), name_(std::move(name)) {}
    QSize SizeTwips() const override { return size_; }
    bool IsMainWindowPage() const override { return main_; }
    QString Name() const override { return name_; }
    void Paint(QPainter& painter, double resolution) const override {
        ++paintings;
        lastResolution = resolution;
        // Deliberately larger than the page: what lies outside it must not print.
        const double f = resolution / 1440.0;
        painter.fillRect(QRectF(0, 0, size_.width() * f, size_.height() * f), Qt::black);
        painter.fillRect(QRectF(size_.width() * f, 0, 200 * f, size_.height() * f), Qt::red);
    }
    QSize size_;
    bool main_;
    QString name_;
    mutable int paintings = 0;
    mutable double lastResolution = 0;
};

// Makes a page the printable form (and the layout values known) for the life of the object.
class PrintableFormScope {
public:
    explicit PrintableFormScope(printing::PrintablePage* page) {
        printing::PrintLayout() = printing::PrintLayoutValues{};
        printing::PrintLayout().PrintableForm = page;
    }
    ~PrintableFormScope() { printing::PrintLayout() = printing::PrintLayoutValues{}; }
};

// Settings with the page position and automatic orientation given.
inline void SetLayout(int layVert, int layHorz, bool automatic) {
    core::Settings& s = core::AppSettings();
    s.LayVert = static_cast<std::int16_t>(layVert);
    s.LayHorz = static_cast<std::int16_t>(layHorz);
    s.OrientacaoAuto = automatic;
}

// The bounding box of the pixels that are not (nearly) white.
inline QRect InkBox(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(line[x]) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs a tool with an argument list; its standard output, or nothing when it failed.
inline std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF rasterised at `dpi` with pdftoppm.
inline QImage RasterisePdf(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral(".raster");
    if (!RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace torqa::testing
