/*
 * Shares out the Alt letters among a window's buttons. The stated text is kept in a property of
 * the button, and a refresh derives the text on the widget from it anew, so a letter handed out
 * earlier is not mistaken for one the program fixed. The set of used letters holds lower case,
 * which makes "S" and "s" the same key.
 */
#include "platform/ui/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

const char* const statedProperty = "orvane.buttonText";

// A button without the property falls back to the text it shows.
QString stated(const QAbstractButton* button) {
  QVariant text = button->property(statedProperty);
  return text.isValid() ? text.toString() : button->text();
}

// The position of the letter that "&" marks in a text, or -1; "&&" is an ampersand.
int markedLetter(const QString& text) {
  // In "R&&D &x" the pair is skipped as a whole, and the result is 6, the position of the x. An
  // "&" at the very end marks nothing.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return i + 1;
    ++i;
  }
  return -1;
}

QString withoutMark(const QString& text) {
  QString plain;
  for (int i = 0; i < text.size(); ++i) {
    // Dropping an "&" and keeping what follows serves both cases: "&Open" gives "Open" and "R&&D"
    // gives "R&D". A final "&" stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

QString escaped(QString text) { return text.replace('&', QStringLiteral("&&")); }

// The text with the first character that is free marked: the first letters of its words, then
// its other letters and digits, then a sign (the arrangement buttons have nothing else).
QString marked(const QString& plain, QSet<QChar>& used) {
  QList<int> order;
  for (int i = 0; i < plain.size(); ++i)
    if (plain[i].isLetterOrNumber() && (i == 0 || !plain[i - 1].isLetterOrNumber())) order << i;
  for (int i = 0; i < plain.size(); ++i)
    if (plain[i].isLetterOrNumber() && !order.contains(i)) order << i;
  for (int i = 0; i < plain.size(); ++i)
    if (!plain[i].isSpace() && !plain[i].isLetterOrNumber()) order << i;
  for (int i : order) {
    QChar letter = plain[i].toLower();
    if (used.contains(letter)) continue;
    used.insert(letter);
    // The halves are escaped after the cut, as doubling an "&" earlier would shift position i.
    // With "s" used, "Save as" passes over its S and becomes "Save &as".
    return escaped(plain.left(i)) + '&' + escaped(plain.mid(i));
  }
  return escaped(plain);
}

}  // namespace

void stateButtonText(QAbstractButton* button, const QString& text) {
  button->setProperty(statedProperty, text);
  button->setText(text);
}

void setButtonText(QAbstractButton* button, const QString& text) {
  stateButtonText(button, text);
  refreshMnemonics(button->window());
}

QString buttonText(const QAbstractButton* button) { return withoutMark(stated(button)); }

void refreshMnemonics(QWidget* window) {
  QSet<QChar> used;
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
    for (const QAction* action : bar->actions())
      if (int at = markedLetter(action->text()); at >= 0) used.insert(action->text()[at].toLower());
  QList<QAbstractButton*> shown;
  // isVisibleTo can hold before the window itself is on screen, so letters can be given while it
  // is still being built. Buttons without a stated text are left alone.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(window) && !button->property(statedProperty).isNull()) shown << button;
  QList<QAbstractButton*> free;
  // Fixed letters are claimed for the whole window before any is handed out; otherwise an
  // automatic letter could take one that a later button fixes. Of two buttons that fix the same
  // letter the first found keeps it, and the other is treated like one without a mark.
  for (QAbstractButton* button : shown) {
    const QString text = stated(button);
    const int at = markedLetter(text);
    if (at >= 0 && !used.contains(text[at].toLower())) {
      used.insert(text[at].toLower());
      button->setText(text);
    } else {
      free << button;
    }
  }
  for (bool push : {true, false})
    for (QAbstractButton* button : free)
      if ((qobject_cast<QPushButton*>(button) != nullptr) == push) button->setText(marked(buttonText(button), used));
}

}  // namespace ui
