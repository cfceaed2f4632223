#pragma once
#include <span>

// The tables a frame window is made from: its menu, its toolbars and its accelerators, plain
// data like the dialog templates (resources/ holds them).
namespace ui {

// Key codes of accelerator rows: the letters and digits as their upper-case characters, and these.
namespace key {
enum : int {
  Insert = 0x2D,
  Delete = 0x2E,
  F1 = 0x70,  // F1 + n - 1 for Fn, up to F24
};
}

// Modifier bits of accelerator rows.
namespace modifier {
enum : unsigned { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
}

enum class MenuRowKind {
  Popup,  // starts a drop-down menu of the menu bar; the rows up to the next popup are its items
  Item,
  Separator,
};

struct MenuRow {
  MenuRowKind kind;
  const char* text;  // "&" marks the mnemonic; a "\t" puts the rest to the right, as a key hint
  int command = 0;
  bool disabled = false;  // until the first update of the commands
};

struct MenuTemplate {
  int id;
  std::span<const MenuRow> rows;
};

// A toolbar button: its command, its tooltip and its icon. Command 0 is a separator.
struct ToolBarButton {
  int command;
  const char* toolTip = nullptr;
  const char* icon = nullptr;  // an SVG file, usually of the built-in icons: ":/icons/NAME.svg"
};

struct ToolBarTemplate {
  int id;
  int buttonWidth, buttonHeight;  // pixels at scale 1
  std::span<const ToolBarButton> buttons;
};

struct Accelerator {
  int key;
  unsigned modifiers;
  int command;
};

struct AcceleratorTable {
  int id;
  std::span<const Accelerator> keys;
};

}  // namespace ui
