#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Geometry.h"

class QWidget;

namespace ui {

namespace testing {
class ScriptedInterface;
}

// What a control reports to its dialog's onCommand.
enum class Notify {
  Clicked = 0,        // a button was pressed, a link label clicked
  Changed = 1,        // an edit's text changed (also when set by the program), or the user typed into a combo box
  SelChange = 2,      // the user changed the selection of a list box, combo box or tab control
  DoubleClicked = 3,  // the user double-clicked a list box or tree item, or a line of a multi-line edit
};

// How a tree item shows: its icon, and the colour of its text.
enum class ItemState {
  Plain,    // no icon
  Good,     // a green check
  Bad,      // a red cross, red text
  Warning,  // an orange warning sign
  Muted,    // a grey dash, grey text
};

// A dialog built from a template (see DialogTemplate.h). The object has no window until it runs
// modally (doModal) or is created as a modeless child (create), and loses it when the run ends
// or destroy() is called; control operations on a dialog without window do nothing and read as
// empty. The controls are addressed by their template ids. An id that the template does not
// have, on a dialog with a window, is a fault of the program: a test build stops with a report
// naming the template and the id; the installed program writes that report once to standard
// error and treats the control as missing. Every operation runs on the UI thread.
class Dialog {
 public:
  explicit Dialog(int templateId, Dialog* parent = nullptr);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int templateId() const { return templateId_; }
  Dialog* parent() const { return parent_; }

  // Builds the window, calls onInitDialog and runs until endDialog; returns the end code, or -1
  // when the template does not exist or the dialog already has a window.
  int doModal();
  // Builds the window as a hidden child of `parentDialog`, or of its control `hostControlId`
  // (a tab control that holds pages), at (0, 0); calls onInitDialog. False when the template
  // does not exist.
  bool create(Dialog& parentDialog, int hostControlId = 0);
  // Builds the window as a hidden tool window that stays above `owner`'s top-level window, with
  // the template's caption, and calls onInitDialog. Its close button and Escape call onCancel.
  // False when the template does not exist or the dialog already has a window.
  bool createTool(Dialog& owner);
  // Builds the window as a hidden child of a widget that is no dialog of ours (a view that shows
  // the dialog inside itself) and calls onInitDialog; returns the dialog's widget, or null when
  // the template does not exist or the dialog already has a window.
  QWidget* createIn(QWidget* host);
  void destroy();
  bool hasWindow() const;
  // Ends a modal run with `code` (also from onInitDialog, before the dialog shows).
  void endDialog(int code);
  // Whether endDialog was called in the present modal run.
  bool hasEnded() const { return ended_; }

  // --- what derived dialogs override
  // After the controls exist, before the dialog shows. The first control takes the focus unless
  // setFocusTo chose another; the result (true in the bases) only mirrors that.
  virtual bool onInitDialog() { return true; }
  // The message map: clicks, edit changes, selection changes and double clicks. The default
  // sends button 1 to onOK and button 2 to onCancel.
  virtual void onCommand(int controlId, Notify code);
  virtual void onOK() { endDialog(IdOk); }
  // Also for Escape and the window's close button.
  virtual void onCancel() { endDialog(IdCancel); }
  // The tooltip of a control while tooltips are on; empty for none.
  virtual std::string toolTipText(int controlId) const;

  // --- the window
  void enableToolTips(bool on) { toolTips_ = on; }
  bool toolTipsEnabled() const { return toolTips_; }
  std::string caption() const;
  void setCaption(const std::string& text);
  void showWindow(bool show);
  // Shows a top-level window above the others and gives it the focus.
  void bringToFront();
  bool isWindowVisible() const;
  // Child dialogs: position inside the parent's client area (or host control); a page stays
  // below the tabs of its tab control.
  void moveWindow(int x, int y);
  // The size of the client area; a dialog that fills a frame window resizes the frame around it.
  void resizeWindow(int width, int height);
  // The window in its parent's client coordinates (a top-level window: its frame on the screen).
  Rect windowRect() const;
  int clientWidth() const;
  int clientHeight() const;
  // Writes a picture of the window as it is now to a PNG file.
  bool saveImage(const std::string& pngPath) const;
  // Posts onCommand(controlId, code) to the dialog `levels` + 1 steps up the window chain (a host
  // control counts as a step); false when a step is missing or is no dialog.
  bool postCommandUp(int levels, int controlId, Notify code);

  // --- top-level placement (the frame position on the screen)
  int frameX() const;
  int frameY() const;
  // Moves the frame, kept on a screen that exists; does nothing where windows cannot be placed.
  void moveFrame(int x, int y);
  // Whether the frame has a place: shown, or moved by the program. Until then its position is
  // no place of its own, and the window manager places it when it shows.
  bool framePlaced() const;

  // --- controls by id
  bool hasControl(int id) const;
  std::string itemText(int id) const;
  void setItemText(int id, const std::string& text);
  // The grey text an empty edit field shows; empty for none.
  void setCueBanner(int id, const std::string& text);
  std::string cueBanner(int id) const;
  bool isChecked(int id) const;
  void setChecked(int id, bool checked);
  // Enabled and shown as the control itself is set, whatever its window is.
  void enableItem(int id, bool enable);
  bool isItemEnabled(int id) const;
  void showItem(int id, bool show);
  bool isItemVisible(int id) const;
  // Rectangles in this dialog's client pixels.
  void moveItem(int id, const Rect& rect);
  Rect itemRect(int id) const;
  // Makes a text control as tall as its text needs, moving the controls below it and the
  // dialog's bottom by as much, so that no empty band stays under a text shorter than its place.
  void fitTextHeight(int id);
  // The rectangle of `holder`'s control `controlId` (the holder itself for 0) in this client area.
  Rect rectInClient(const Dialog& holder, int controlId) const;
  void setFocusTo(int id);
  int focusedItem() const;  // 0 for none
  // Scrolls an edit field to the end of its text, with the caret there.
  void caretToEnd(int id);
  // Whether the mouse is over a link label.
  bool isLinkHot(int id) const;

  // --- list boxes and combo boxes (indexes from 0; -1 for none)
  int addString(int id, const std::string& text);  // sorted controls insert in order
  int insertString(int id, int index, const std::string& text);
  void deleteString(int id, int index);
  void resetContent(int id);
  int count(int id) const;
  std::string stringAt(int id, int index) const;
  int findStringExact(int id, const std::string& text) const;  // ignoring case, as Windows does
  int curSel(int id) const;
  void setCurSel(int id, int index);
  std::vector<int> selectedItems(int id) const;  // extended selection list boxes
  void setSel(int id, int index, bool selected);

  // --- report lists (rows from 0; the list box operations above act on the rows, stringAt
  // giving a row's first cell)
  void setColumns(int id, const std::vector<std::string>& headers);
  // A row: its cells, and the SVG icon file (":/icons/NAME.svg"; null for none) before the first.
  struct Row {
    std::vector<std::string> cells;
    const char* iconFile = nullptr;
  };
  // Appends the rows; the columns before the last then fit their texts.
  void addRows(int id, const std::vector<Row>& rows);
  std::string cellText(int id, int row, int column) const;
  // --- tree controls: items by the handle that insertTreeItem gives (-1: none, or the top level
  // as a parent); resetContent empties the tree and count counts every item
  int insertTreeItem(int id, int parentItem, const std::string& text, ItemState state = ItemState::Plain);
  int treeSelection(int id) const;
  void selectTreeItem(int id, int item);
  std::string treeItemText(int id, int item) const;
  ItemState treeItemState(int id, int item) const;
  // The handles of an item's children in their order (of the top level for -1).
  std::vector<int> treeChildren(int id, int item) const;
  void expandTreeItem(int id, int item, bool expand);

  // --- multi-line edits
  // The line of the caret, from 0.
  int caretLine(int id) const;

  // --- tab controls
  void insertTab(int id, int index, const std::string& label);
  int tabCount(int id) const;
  int tabCurSel(int id) const;
  // Selects a tab without a report; returns the previous selection, or -1 when refused.
  int tabSetCurSel(int id, int index);

  // --- acting as the user (scripted runs and tests): real widget events with their reports
  void clickButton(int id);
  void typeText(int id, const std::string& text);  // replaces an edit's or combo box's text
  void chooseItem(int id, int index);              // list box, combo box or tab control
  void doubleClickTreeItem(int id, int item);
  void doubleClickLine(int id, int line);  // a line of a multi-line edit

  struct Window;  // the widgets; internal to the ui layer

 private:
  friend struct Window;
  friend class testing::ScriptedInterface;

  // The control's widget; null without a window. An id that the template lacks is reported.
  QWidget* controlWidget(int id) const;

  int templateId_;
  Dialog* parent_;
  std::unique_ptr<Window> window_;
  bool toolTips_ = false;
  bool ended_ = false;
  int endCode_ = 0;
};

}  // namespace ui
