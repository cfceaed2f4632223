/*
 * Draws and lays out the tab control, keeps a tree's items findable by number, makes a label act
 * as a link and measures the room that a control's contents need. TabControl and LinkLabelWidget
 * do their work in Qt's event handlers. requiredSize reads such widgets from outside, the tab
 * control's bar among them, and changes nothing in them.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include "platform/ui/DialogWindow.h"

namespace ui {

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
}

void TabControl::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), bar_->sizeHint().height()); }

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The frame starts a little under the bar so that the tabs join its edge: a bar 30 high with an
  // overlap of 2 gives a top of 28.
  int top = bar_->sizeHint().height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  frame.rect = QRect(0, top, width(), height() - top);
  frame.tabBarSize = bar_->sizeHint();
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

// Handles count up from next_, and clearItems leaves that number alone, so a handle from before a
// clear does not come to name a newer item.
int HandleTree::giveHandle(QTreeWidgetItem* item) {
  items_.insert(next_, item);
  return next_++;
}

void HandleTree::clearItems() {
  clear();
  // clear() has deleted the items, so the pointers kept here must go too.
  items_.clear();
}

LinkLabelWidget::LinkLabelWidget(const QString& text, QWidget* parent) : QLabel(text, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setMouseTracking(true);
  setHot(false);
}

void LinkLabelWidget::setHot(bool hot) {
  // Only the repaint depends on a change. The colour is set on each call, which is how the
  // constructor gives the label its first blue.
  bool changed = hot != hot_;
  hot_ = hot;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, hot ? QColor(255, 0, 0) : QColor(0, 0, 255));
  setPalette(colours);
  if (hot)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  if (changed) update();
}

void LinkLabelWidget::enterEvent(QEnterEvent*) { setHot(true); }
void LinkLabelWidget::leaveEvent(QEvent*) { setHot(false); }
void LinkLabelWidget::mouseMoveEvent(QMouseEvent* event) { setHot(rect().contains(event->position().toPoint())); }

// The label keeps the mouse while a button is down, so the release may come from outside it. The
// position is tested again, and only a left release over the label counts as a click.
void LinkLabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  setHot(rect().contains(event->position().toPoint()));
  if (hot_ && event->button() == Qt::LeftButton && onClick) onClick();
}

namespace {
QSize textSize(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}
}  // namespace

// The given width matters only to a wrapping label. A 0 in the result means that the contents ask
// for no size in that direction. The casts are unchecked, so `kind` must match the widget's class.
QSize requiredSize(ControlKind kind, const QWidget* widget, int width) {
  const QStyle* style = widget->style();
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      auto* button = static_cast<const QAbstractButton*>(widget);
      int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
      return {textSize(widget, button->text()).width() + margins, widget->sizeHint().height()};
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return widget->sizeHint();
    case ControlKind::Static:
    case ControlKind::LinkLabel: {
      auto* label = static_cast<const QLabel*>(widget);
      if (label->wordWrap()) {
        // A wrapping text needs the width of its longest word and the height of its lines.
        int longest = 0;
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
          longest = std::max(longest, widget->fontMetrics().horizontalAdvance(word));
        // With a width of 80 and a longest word of 120, the height is taken at 120. With a width
        // of 200 it is taken at 200, though 120 is still the width returned.
        int w = std::max(width, longest);
        return {longest, label->heightForWidth(w)};
      }
      return textSize(widget, label->text());
    }
    case ControlKind::GroupBox: {
      auto* box = static_cast<const QGroupBox*>(widget);
      return {textSize(widget, box->title()).width() + 2 * widget->fontMetrics().averageCharWidth(),
              widget->fontMetrics().height()};
    }
    case ControlKind::Edit:
      if (qobject_cast<const QLineEdit*>(widget)) return {0, widget->sizeHint().height()};
      return {0, 0};
    case ControlKind::ComboBox:
    case ControlKind::DropList:
      return {widget->minimumSizeHint().width(), widget->sizeHint().height()};
    case ControlKind::TabControl:
      return {0, static_cast<const TabControl*>(widget)->bar()->sizeHint().height()};
    case ControlKind::Icon:
      return {32, 32};
    case ControlKind::ListBox:
    case ControlKind::ReportList:
    case ControlKind::TreeView:
      return {0, 0};
  }
  return {0, 0};
}

}  // namespace ui
