#pragma once

#include <QObject>
#include <QString>

namespace merovin {

// Says a line to a screen reader by itself, wherever the focus is and without a keystroke: a
// notification, named by its title and described by its words, shown anew at each Announce. Orca
// speaks a notification as it shows; Qt 6.4 has no announcement event of its own.
class TAnnouncer : public QObject {
 public:
  explicit TAnnouncer(QObject& owner);

  void Announce(const QString& title, const QString& words);

  const QString& Title() const { return m_title; }
  const QString& Words() const { return m_words; }

 private:
  QString m_title;
  QString m_words;
};

}  // namespace merovin
