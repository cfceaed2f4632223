/*
 * Turns an accelerator's modifier bits and key code into a Qt key sequence.
 */
#include "platform/ui/KeySequence.h"

namespace ui {
namespace {

int qtKey(int key) {
  // Qt numbers its function keys consecutively, so the offset carries over: key::F1 + 4 becomes
  // Qt::Key_F1 + 4, which is Qt's F5.
  if (key >= key::F1 && key < key::F1 + 24) return Qt::Key_F1 + (key - key::F1);
  if (key == key::Insert) return Qt::Key_Insert;
  if (key == key::Delete) return Qt::Key_Delete;
  return key;  // letters and digits have the same codes
}

}  // namespace

QKeySequence keySequence(const Accelerator& accelerator) {
  Qt::KeyboardModifiers qt;
  if (accelerator.modifiers & modifier::Shift) qt |= Qt::ShiftModifier;
  if (accelerator.modifiers & modifier::Ctrl) qt |= Qt::ControlModifier;
  if (accelerator.modifiers & modifier::Alt) qt |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(qt, static_cast<Qt::Key>(qtKey(accelerator.key))));
}

}  // namespace ui
