#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>

#include "QtMessageHook.h"

namespace merovin {

// While it lives, the messages of Qt's that TOwner picks go to its owner instead of the handler in
// place before; every other message passes on unchanged. TOwner gives
//   static bool Picks(QtMsgType, const QMessageLogContext&, const QString& message);
//   void Take(std::unique_lock<std::mutex>& lock, QtMessageHandler previous,
//             const QMessageLogContext&, const QString& message);
// Take is called with the hook's lock held, which it may release: while it keeps it, other
// threads' messages wait and the filter cannot end. Make it the owner's last member, so that it
// works only while the rest of the owner stands.
template <class TOwner>
class TQtMessageFilter {
 public:
  explicit TQtMessageFilter(TOwner& owner) : m_owner(owner), m_before(THook::Install(*this)) {}
  ~TQtMessageFilter() { THook::Uninstall(m_before); }
  TQtMessageFilter(const TQtMessageFilter&) = delete;
  TQtMessageFilter& operator=(const TQtMessageFilter&) = delete;

 private:
  using THook = TQtMessageHook<TQtMessageFilter>;
  friend THook;

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    auto [lock, installed] = THook::Look();
    if (installed.owner && TOwner::Picks(type, context, message)) {
      installed.owner->m_owner.Take(lock, installed.previous, context, message);
      return;
    }
    lock.unlock();
    THook::PassOn(installed.previous, type, context, message);
  }

  TOwner& m_owner;
  typename THook::TInstalled m_before;
};

}  // namespace merovin
