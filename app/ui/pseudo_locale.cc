#include "app/ui/pseudo_locale.h"

#include <QHash>
#include <QStringList>

namespace lumora::ui {
namespace {

QChar accented(QChar letter) {
  static const QHash<QChar, QChar> table = [] {
    const QString plain = "aceginorstuyzACEGINORSTUYZ";
    const QString marked = QString::fromUtf8("åçéĝîñöŕšţüýžÅÇÉĜÎÑÖŔŠŢÜÝŽ");
    QHash<QChar, QChar> map;
    for (qsizetype i = 0; i < plain.size(); ++i) map.insert(plain[i], marked[i]);
    return map;
  }();
  return table.value(letter, letter);
}

QString pseudoWord(const QString& word) {
  // A placeholder, or a word around one ("[%2]:"), stays as it is: lengthened, it would repeat it.
  if (word.contains('%')) return word;
  QString result;
  for (QChar c : word) result += accented(c);
  // Half as long again, rounded up, from the word's own letters so that the width grows alike.
  const qsizetype extra = (word.size() + 1) / 2;
  for (qsizetype i = 0; i < extra; ++i) result += result[i % word.size()];
  return result;
}

}  // namespace

QString pseudoLocalized(const QString& english) {
  QStringList words = english.split(' ');
  for (auto& word : words) word = pseudoWord(word);
  return words.join(' ');
}

QString pseudoLocalizedRightToLeft(const QString& english) {
  // RIGHT-TO-LEFT OVERRIDE … POP DIRECTIONAL FORMATTING around each word.
  const QChar overrideMark(0x202E);
  const QChar popMark(0x202C);
  QStringList words = english.split(' ');
  for (auto& word : words) {
    if (word.isEmpty() || word.contains('%')) continue;
    word = overrideMark + pseudoWord(word) + popMark;
  }
  return words.join(' ');
}

}  // namespace lumora::ui
