#pragma once
// Translates a whole window from the language file: its caption and every
// control, the section chosen by the kind of control and the key by the
// control's dynamic property "tag" (menu items: "helpContext").
//
// Kinds and their sections:
//   QAction with "helpContext" (menu item)  "mnu" (caption)
//   QMenu with "helpContext"                 "mnu" (title)
//   QPushButton                              "cmd", "cmdtip"
//   QGroupBox (frame)                        "fra", "fratip"
//   QLabel (not a picture)                   "lbl", "lbltip"
//   QCheckBox, QRadioButton                  "opt", "opttip", then widened to the caption
//   QSlider, QAbstractSpinBox (up-down)      "sldtip"
//   PictureBox, QLabel showing a picture     "imgtip"
//   QToolBar: each button action             "but", "buttip"; drop-down entries "mnu" by their tag
//   QStatusBar: each panel widget            "pantip"
//   QTabBar / QTabWidget: each tab           "tab", "tabtip" (the tab's tag is its tab data,
//                                            or the page widget's "tag" for a QTabWidget)
//   QComboBox, QListWidget                   "lsttip", entries "lst" tag + zero-padded number
//   anything else                            nothing
// A control whose tag reads as the number 100 is never translated.

#include <QString>

class QWidget;

namespace torqa::gui {

class TextSource;

// Through the current text source, or through the given one.
void TranslateForm(QWidget* window);
void TranslateForm(QWidget* window, TextSource& texts);

// The key of list entry `index` (0-based) of a list with `count` entries:
// the tag followed by index + 1 written with as many digits as `count` has.
QString ListEntryKey(const QString& tag, int index, int count);

// The leading number of a tag (0 when it does not begin with one).
double TagNumber(const QString& tag);

}  // namespace torqa::gui
