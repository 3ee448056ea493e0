#pragma once
// A report page of the main window. The five pages live in the main window's
// client area, one shown at a time. The main window knows them through this
// base: their number, whether they take the item keys, their refresh
// operation Exibir and the picture of their drawing. The pages themselves
// are made by a factory that the program installs (the report pages); without
// one, a basic page that shows its title and the current item's tag stands in,
// which keeps the shell usable on its own (its tests and tools).

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

namespace torqa::shell {

class Pai;

enum ReportPageIndex : int { kCapa = 1, kDados = 2, kDrive = 3, kPolias = 4, kMontagem = 5 };

// Object name of page 1..5.
QString ReportPageName(int index);

// The item move (GoToItem 1 first, 2 previous, 3 next, 4 last) of an item key
// (Home, Page Up, Page Down, End); 0 for any other key and whenever Shift, Ctrl,
// Alt or Meta is held.
int ItemKeyMove(int key, Qt::KeyboardModifiers modifiers);

class ReportPage : public QWidget {
    Q_OBJECT
public:
    ReportPage(int index, QWidget* parent);

    int Index() const { return index_; }
    bool IsDrawingPage() const { return index_ >= kDrive; }
    // The cover page does not take the item keys (Home, Page Up, Page Down, End).
    bool HasKeyPreview() const { return index_ != kCapa; }

    // Shows the current item on the page.
    virtual void Exibir() = 0;

    // The picture of the page's drawing (the drawing pages; empty until drawn, and always on the others).
    const QImage& DrawingImage() const { return drawing_; }
    void SetDrawingImage(const QImage& image) { drawing_ = image; }

    // How many times the page computed an item (the calculation ran).
    int CalculationCount() const { return calculations_; }
    // The page's title as the View menu names it.
    QString TitleText() const;
    // The current item's tag as the page shows it (empty when the page shows none).
    virtual QString ItemText() const { return {}; }

protected:
    void CountCalculation() { ++calculations_; }

private:
    int index_;
    int calculations_ = 0;
    QImage drawing_;
};

// The stand-in page: its title and the current item's tag. When visible its
// Exibir computes the current item and refreshes the menus, then fills itself
// and updates the status panel and the window size.
class BasicReportPage final : public ReportPage {
    Q_OBJECT
public:
    BasicReportPage(int index, Pai* pai, QWidget* parent);
    void Exibir() override;
    QString ItemText() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Pai* pai_;
    QLabel* title_ = nullptr;
    QLabel* item_ = nullptr;
};

// Makes page 1..5 as a hidden child of the client area; the main window runs
// the page's first Exibir right after. The program installs the report pages;
// an empty factory restores the basic page.
using ReportPageFactory = std::function<ReportPage*(int index, Pai* pai, QWidget* client)>;
void SetReportPageFactory(ReportPageFactory factory);
ReportPage* MakeReportPage(int index, Pai* pai, QWidget* client);

}  // namespace torqa::shell
