#pragma once
#include <span>

namespace ui {

enum class ControlKind {
  Static,  // text; wraps at its width unless NoWrap
  GroupBox,
  PushButton,
  DefPushButton,  // the button that Enter presses
  CheckBox,
  RadioButton,  // exclusive with the radio buttons up to the next Group style
  Edit,
  ListBox,
  ComboBox,  // drop-down with an edit field
  DropList,  // drop-down list without edit field
  TabControl,
  Icon,       // the program's icon, 32 x 32 pixels
  LinkLabel,  // text drawn as a web link that reports a click
  ReportList,  // rows of cells under column headers, an icon before the first cell; the list box
               // operations act on its rows, and Enter or a double click reports DoubleClicked
  TreeView,   // items below items, each with the icon and colour of its state
};

// Style bits of a control row.
namespace style {
enum : unsigned {
  None = 0,
  Hidden = 1u << 0,
  Disabled = 1u << 1,
  ReadOnly = 1u << 2,     // edit
  Sorted = 1u << 3,       // list box, combo box
  ExtendedSel = 1u << 4,  // list box: several items with Shift and Ctrl
  MultiLine = 1u << 5,    // edit
  Center = 1u << 6,       // static text
  Right = 1u << 7,        // static text
  NoWrap = 1u << 8,       // static text
  Group = 1u << 9,        // starts a new radio button group
  Warning = 1u << 10,     // static text in the text colour for warnings
  FixedPitch = 1u << 11,  // edit: the system's fixed-pitch font, so that columns line up
};
}

// Ids of the standard buttons, which are also the end codes of the dialogs they end.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
// The id of a control that the program never addresses (a label, a frame).
inline constexpr int IdStatic = -1;

// One control of a template; the rectangle is in dialog units.
struct ControlRow {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;
  unsigned style = style::None;
};

// A dialog template: caption, client size in dialog units and the controls. fontPoints 0 is the
// desktop's dialog font; another value is that font at this point size.
struct DialogTemplate {
  int id;
  const char* caption;
  int cx, cy;
  std::span<const ControlRow> controls;
  int fontPoints = 0;
};

// The templates of the program, installed once at start-up (resources/ holds them).
void installTemplates(std::span<const DialogTemplate* const> templates);
// The template with that id, or null.
const DialogTemplate* findTemplate(int id);
std::span<const DialogTemplate* const> installedTemplates();

}  // namespace ui
