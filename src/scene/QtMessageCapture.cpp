/*
 * Routes Qt's messages through a static handler to the one active capture, which holds them until
 * they are folded into lcQt or handed to the previous handler. Fold also switches later messages
 * to lcQt, while End uninstalls the hook and releases what is left. Both do nothing on a capture
 * that never became active or has ended.
 */
#include "QtMessageCapture.h"

#include "QtMessageHook.h"

#include <cstring>
#include <utility>

namespace merovin {

// The info threshold leaves debug messages off, and PassToLcQt sends its messages as debug.
Q_LOGGING_CATEGORY(lcQt, "merovin.qt", QtInfoMsg)

namespace {

constexpr char kOwnCategories[] = "merovin.";

using THook = TQtMessageHook<TQtMessageCapture>;

bool IsOwn(const char* category) {
  // The length leaves out the terminating zero, so this compares the prefix: "merovin.qt" matches.
  return category && std::strncmp(category, kOwnCategories, sizeof kOwnCategories - 1) == 0;
}

}  // namespace

void PassToLcQt(QtMessageHandler handler, const QMessageLogContext& context,
                const QString& message) {
  if (!lcQt().isDebugEnabled())
    return;
  const QMessageLogContext folded(context.file, context.line, context.function,
                                  lcQt().categoryName());
  const QLatin1String category(context.category ? context.category : "default");
  handler(QtDebugMsg, folded, category + QStringLiteral(": ") + message.trimmed());
}

TQtMessageCapture::TQtMessageCapture(TFatalHandler onFatal) : m_onFatal(std::move(onFatal)) {
  // Staying inactive leaves the other capture's hook in place when this one is destroyed.
  if (THook::Look().installed.owner)
    return;
  THook::Install(*this);
  // Kept here because End still passes messages on after the hook has forgotten it.
  m_previous = THook::Look().installed.previous;
  m_active = true;
}

TQtMessageCapture::~TQtMessageCapture() {
  End();
}

void TQtMessageCapture::Fold() {
  if (!m_active)
    return;
  m_folded = true;
  // The list is emptied before the handler runs, so no message is delivered twice.
  for (const THeld& held : std::exchange(m_held, {}))
    FoldOne(held);
}

std::vector<std::string> TQtMessageCapture::HeldTexts() const {
  std::vector<std::string> texts;
  for (const THeld& held : m_held)
    texts.push_back(held.message.toStdString());
  return texts;
}

void TQtMessageCapture::End() {
  if (!m_active)
    return;
  // Uninstalled first, so that anything logged while passing on goes straight to the previous
  // handler. No capture was installed before this one, hence the empty state.
  THook::Uninstall({});
  m_active = false;
  for (const THeld& held : std::exchange(m_held, {}))
    PassOn(held);
}

void TQtMessageCapture::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  auto [lock, installed] = THook::Look();
  // Released before Take, which may reach End on a fatal message; Uninstall locks the same mutex
  // and would deadlock.
  lock.unlock();
  TQtMessageCapture* capture = installed.owner;
  if (capture && !IsOwn(context.category) && std::this_thread::get_id() == capture->m_thread) {
    capture->Take(type, context, message);
    return;
  }
  THook::PassOn(installed.previous, type, context, message);
}

void TQtMessageCapture::Take(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  // The context holds bare pointers, so its strings are copied to outlive this call.
  THeld held{type,
             QByteArray(context.file),
             context.line,
             QByteArray(context.function),
             QByteArray(context.category ? context.category : "default"),
             message};
  if (m_folded)
    FoldOne(held);
  else
    m_held.push_back(std::move(held));
  if (type != QtFatalMsg)
    return;
  // Runs after the message is stored, so the callback finds it in HeldTexts, unless already
  // folded, and may still call Fold.
  if (m_onFatal)
    m_onFatal(*this);
  // Qt aborts next: whoever had no plan for it sees all that Qt said.
  End();
}

QMessageLogContext TQtMessageCapture::Context(const THeld& held) {
  return QMessageLogContext(held.file.constData(), held.line, held.function.constData(),
                            held.category.constData());
}

void TQtMessageCapture::PassOn(const THeld& held) const {
  m_previous(held.type, Context(held), held.message);
}

void TQtMessageCapture::FoldOne(const THeld& held) const {
  PassToLcQt(m_previous, Context(held), held.message);
}

}  // namespace merovin
