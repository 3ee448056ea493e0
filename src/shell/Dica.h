#pragma once
// The tip of the day: one short hint on using Torqa from the language file,
// starting at a random tip, with steps forwards and backwards that wrap around,
// and a check box that turns the window on or off at start-up.

#include <QDialog>
#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QToolBar;

namespace torqa::shell {

class TipPanel;

class Dica final : public QDialog {
    Q_OBJECT
public:
    explicit Dica(QWidget* owner = nullptr);

    // The tips of the language file in use: "tod" 1 to 99 in ascending order,
    // each text longer than one character; one empty tip when there is none.
    static QStringList ReadTips();
    // The first tip for a random number r in [0, 1) and n tips: r * n + 1 rounded
    // half to even, n + 1 wrapping to 1.
    static int StartingTip(double r, int n);

    // A toolbar button by key: "Anterior", "Próximo", "Sair"; any other key does nothing.
    void ButtonClick(const QString& key);

    const QStringList& Tips() const { return tips_; }
    int CurrentTip() const { return currentTip_; }
    QString ShownTip() const;
    QCheckBox* CheckDicas() const { return checkDicas_; }
    QToolBar* Toolbar() const { return toolbar_; }
    QAction* Button(const QString& key) const;
    QLabel* TipLabel() const { return labelDica_; }
    QLabel* Heading() const { return label1_; }
    QWidget* Panel() const;
    float TipLabelWidth() const { return tipLabelWidth_; }

    void done(int result) override;

protected:
    // The window sees the keys before the focused control and passes them on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutTipWindow();
    void ShowCurrentTip();
    void HandleKey(int key);
    int Px(int twips) const;
    int Py(int twips) const;

    TipPanel* picture1_ = nullptr;
    QLabel* imageDica_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* labelDica_ = nullptr;
    QCheckBox* checkDicas_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QStringList tips_;
    int currentTip_ = 1;
    float tipLabelWidth_ = 0;
    float tppX_ = 15.0f, tppY_ = 15.0f;
};

// Shows the tip of the day modally over the owner.
void ShowTipOfTheDay(QWidget* owner);

}  // namespace torqa::shell
