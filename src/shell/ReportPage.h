#pragma once
// A report page of the main window. The five pages live in the main window's
// client area, one shown at a time. Until their own contents arrive each shows
// its title and the current item's tag, and keeps the refresh contract: when
// visible it computes the current item and refreshes the menus, then fills
// itself and updates the status panel and the window size.

#include <QImage>
#include <QWidget>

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
    ReportPage(int index, Pai* pai, QWidget* parent);

    int Index() const { return index_; }
    bool IsDrawingPage() const { return index_ >= kDrive; }
    // The cover page does not take the item keys (Home, Page Up, Page Down, End).
    bool HasKeyPreview() const { return index_ != kCapa; }

    // Shows the current item on the page (see the class comment).
    virtual void Exibir();

    // The picture of the page's drawing (the drawing pages; empty until drawn, and always on the others).
    const QImage& DrawingImage() const { return drawing_; }
    void SetDrawingImage(const QImage& image) { drawing_ = image; }

    // How many times the page computed an item (the calculation ran).
    int CalculationCount() const { return calculations_; }
    QString TitleText() const;
    QString ItemText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int index_;
    Pai* pai_;
    QLabel* title_ = nullptr;
    QLabel* item_ = nullptr;
    int calculations_ = 0;
    QImage drawing_;
};

}  // namespace torqa::shell
