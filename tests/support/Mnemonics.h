#pragma once
// What is wrong with the underlined letters of a window: a push button in sight without one while
// a character of its text is free, and a letter that two buttons in sight, or a button and the
// menu bar, share.
#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace testenv {

// The letter that "&" marks in a text, lower case; a null character for none.
inline QChar markedLetter(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

inline std::vector<std::string> mnemonicProblems(const QWidget* window) {
  std::vector<std::string> problems;
  std::map<QChar, QString> owners;
  auto take = [&](const QString& text) {
    const QChar letter = markedLetter(text);
    if (letter.isNull()) return;
    auto [at, added] = owners.emplace(letter, text);
    if (!added) problems.push_back(text.toStdString() + " shares its letter with " + at->second.toStdString());
  };
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
    for (const QAction* action : bar->actions()) take(action->text());
  std::vector<const QAbstractButton*> without;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    if (qobject_cast<const QPushButton*>(button) && markedLetter(button->text()).isNull()) without.push_back(button);
    take(button->text());
  }
  for (const QAbstractButton* button : without)
    for (QChar c : button->text())
      if (!c.isSpace() && !owners.count(c.toLower())) {
        problems.push_back(button->text().toStdString() + " has no letter, though " + QString(c).toStdString() +
                           " is free");
        break;
      }
  return problems;
}

}  // namespace testenv
