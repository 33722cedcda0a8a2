#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>

#include "QtMessageFilter.h"

namespace merovin {

// While it lives, Qt's messages about the accessibility bus go to lcQt instead of standard error:
// a slow or busy screen reader makes Qt's bridge say so at each key it could not hand over in
// time (QSpiApplication::keyEventError ... NoReply), and the person hears nothing wrong. Every
// other message passes on unchanged. Make it after the application object's start.
class TAccessibilityMessages {
 public:
  TAccessibilityMessages() = default;

 private:
  friend class TQtMessageFilter<TAccessibilityMessages>;
  static bool Picks(QtMsgType type, const QMessageLogContext& context, const QString& message);
  void Take(std::unique_lock<std::mutex>& lock, QtMessageHandler previous,
            const QMessageLogContext& context, const QString& message);

  TQtMessageFilter<TAccessibilityMessages> m_filter{*this};
};

// Qt's words, or its category, for a message of its accessibility bridge.
bool IsAccessibilityMessage(const char* category, const QString& message);

}  // namespace merovin
