#pragma once
// Internal to the ui layer: the underlined letters of buttons, which Alt with the letter presses.
#include <QString>

class QAbstractButton;
class QWidget;

namespace ui {

// Gives a button its text as the program states it; a "&" in it fixes the button's letter.
void setButtonText(QAbstractButton* button, const QString& text);
// The same for a button being built, whose window gives the letters once it is complete.
void stateButtonText(QAbstractButton* button, const QString& text);
// The button's text as the program stated it, without the mark of its letter.
QString buttonText(const QAbstractButton* button);
// Gives every button that shows in the window a letter of its text that no other shows: first
// those the program fixed, then push buttons, then check boxes and radio buttons while letters
// are left; the menu bar's letters are taken already. A button whose every character another
// button has taken (the fourth "Add..." of a page) stays without. Run whenever a button's text changes or
// controls show or hide.
void refreshMnemonics(QWidget* window);

}  // namespace ui
