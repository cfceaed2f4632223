#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/ui/Dialog.h"
#include "settings/ControlBinding.h"
#include "settings/ToolTip.h"

// The base of every dialog whose controls are bound to variables and which shows tooltips. The
// dialog id is the template id and the page id under which the catalogue of theSettings() names
// the settings this dialog shows.
class OptionDialog : public ui::Dialog {
 public:
  OptionDialog(int dialogId, ui::Dialog* parent);
  OptionDialog(int dialogId, const ToolTip* toolTips, const ControlBinding* bindings, ui::Dialog* parent);

  int dialogId() const { return templateId(); }
  bool isInitialised() const { return initialised_; }

  bool onInitDialog() override;
  std::string toolTipText(int controlId) const override;

  // Posts a press of End to an edit control, so that it shows the end of its text.
  virtual void caretToEnd(int ctrl);
  virtual void setControlText(int ctrl, const std::string& text);
  virtual void showControl(int ctrl, bool show);
  virtual void enableControl(int ctrl, bool on);
  virtual void moveControl(int ctrl, const ui::Rect& rect);
  virtual bool isControlVisible(int ctrl) const;
  // The rectangle of `window`'s control `controlId` (the window itself for 0) in this client area.
  virtual ui::Rect windowRectInClient(const ui::Dialog& window, int controlId = 0) const;
  virtual ui::Rect controlRect(int ctrl) const;
  // Settings of this page into the bound variables, and shown once the controls exist.
  virtual void showSettings();
  virtual void showBindings();
  virtual void setText(int ctrl, const std::string& text);
  virtual void setValue(int ctrl, std::int32_t number);
  virtual void storeBindings();
  virtual void storeSettings();
  virtual void getCheck(int ctrl, std::int32_t& number);
  virtual void getText(int ctrl, std::string& text);
  // Lets the user add folders or archives to a path field, through "Add components to a path".
  virtual void addPathComponents(int ctrl, const std::string& description);
  // Lets the user pick one folder and appends it to a path field.
  virtual void browseFolderInto(int ctrl);

  // Appends to the control's text with ":" (the path separator) between; nothing for an empty addition.
  void appendToList(int ctrl, const std::string& addition);
  // A non-empty option gets the prefix unless it begins with it.
  static void prefixOption(std::string& option, const char* prefix);
  // A value the dialog cannot take: says why and puts the focus on its control, the dialog staying open.
  void refuseInput(int ctrl, const std::string& message);
  // Replaces the tooltip table; tooltips are on while there is one.
  void setToolTips(const ToolTip* table);
  // A line after the control's tooltip ("Not supported by JDK 25"); empty removes it.
  void setToolTipNote(int ctrl, const std::string& note);

 protected:
  // Pages build their binding table in their initialisation, before the controls are shown.
  void setBindings(const ControlBinding* rows) { bindings_ = rows; }
  const ControlBinding* findBinding(int ctrl) const;

 private:
  void storeControl(int ctrl, ValueKind kind, std::string* text, std::int32_t* number, StringableM* object);

  const ControlBinding* bindings_;
  bool initialised_ = false;
  const ToolTip* toolTips_;
  std::map<int, std::string> notes_;
};
