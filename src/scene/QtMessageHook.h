#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>

namespace merovin {

// Qt calls its message handler without any state: for each kind of object that installs its static
// Handle (TOwner), this keeps the one whose Handle is installed and the handler before it. An
// object installed over another of its kind puts that one back when it uninstalls.
template <class TOwner>
class TQtMessageHook {
 public:
  struct TInstalled {
    TOwner* owner = nullptr;
    QtMessageHandler previous = nullptr;
  };

  // Installs TOwner::Handle for owner; returns what was installed before, to hand to Uninstall.
  static TInstalled Install(TOwner& owner) {
    TSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    const TInstalled before = slot.installed;
    slot.installed = {&owner, qInstallMessageHandler(&TOwner::Handle)};
    return before;
  }
  static void Uninstall(const TInstalled& before) {
    TSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    qInstallMessageHandler(slot.installed.previous);
    slot.installed = before;
  }

  // What is installed now, with the lock held while the caller looks.
  struct TLooked {
    std::unique_lock<std::mutex> lock;
    TInstalled installed;
  };
  static TLooked Look() {
    TSlot& slot = Slot();
    std::unique_lock lock(slot.mutex);
    return {std::move(lock), slot.installed};
  }

  // To the handler before, or, when the owner uninstalled meanwhile, the way Qt's own would.
  static void PassOn(QtMessageHandler previous, QtMsgType type, const QMessageLogContext& context,
                     const QString& message) {
    if (previous)
      previous(type, context, message);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }

 private:
  struct TSlot {
    std::mutex mutex;
    TInstalled installed;
  };
  static TSlot& Slot() {
    static TSlot slot;
    return slot;
  }
};

}  // namespace merovin
