#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "QtMessageHook.h"

namespace merovin {

// Qt's own messages about a failure that the program tells in a line of its own; off by default
// (QT_LOGGING_RULES="merovin.qt.debug=true" shows them, each after its own category).
Q_DECLARE_LOGGING_CATEGORY(lcQt)

// Hands one of Qt's messages on to `handler` under lcQt, after its own category, when lcQt's debug
// messages are on.
void PassToLcQt(QtMessageHandler handler, const QMessageLogContext& context,
                const QString& message);

// Holds back what Qt writes on this thread while it lives, so that a failure can fold Qt's words
// into the one line the program writes about it. Without Fold(), what was held goes on, in order,
// to the handler in place before, when the capture ends. The program's own categories (merovin.*)
// and other threads' messages pass at once. A capture made while another lives leaves the
// holding to that one and does nothing.
class TQtMessageCapture {
 public:
  // Runs on Qt's fatal message once it is held; Qt aborts the process when it returns.
  using TFatalHandler = std::function<void(TQtMessageCapture&)>;

  explicit TQtMessageCapture(TFatalHandler onFatal = {});
  ~TQtMessageCapture();
  TQtMessageCapture(const TQtMessageCapture&) = delete;
  TQtMessageCapture& operator=(const TQtMessageCapture&) = delete;

  // The messages held and those still to come were about the failure the program reports: they go
  // to lcQt instead.
  void Fold();
  // The text of each message held, oldest first.
  std::vector<std::string> HeldTexts() const;
  // Hands back to the handler before; what is held and not folded goes on to it.
  void End();

 private:
  friend class TQtMessageHook<TQtMessageCapture>;
  struct THeld {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString message;
  };

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  void Take(QtMsgType type, const QMessageLogContext& context, const QString& message);
  static QMessageLogContext Context(const THeld& held);
  void PassOn(const THeld& held) const;
  void FoldOne(const THeld& held) const;

  TFatalHandler m_onFatal;
  QtMessageHandler m_previous = nullptr;
  std::thread::id m_thread = std::this_thread::get_id();
  std::vector<THeld> m_held;
  bool m_active = false;
  bool m_folded = false;
};

}  // namespace merovin
