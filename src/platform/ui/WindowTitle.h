#pragma once
#include <QString>

class QWidget;

namespace ui {

// The program's name, which window titles carry; Application sets it once.
void setProgramName(const QString& name);
const QString& programName();

// The title a window shows for a caption: the caption, then " — " and the program's name unless
// the caption holds that name already; the name alone for an empty caption.
QString shownTitle(const QString& caption);
// Gives a top-level window its caption and the title shown for it.
void setWindowCaption(QWidget* window, const QString& caption);
// The caption as given, without what the shown title adds.
QString windowCaption(const QWidget* window);

}  // namespace ui
