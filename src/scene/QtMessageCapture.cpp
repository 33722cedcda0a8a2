#include "QtMessageCapture.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace merovin {

Q_LOGGING_CATEGORY(lcQt, "merovin.qt", QtInfoMsg)

namespace {

constexpr char kOwnCategories[] = "merovin.";

// Qt calls its message handler without any state of ours; this finds the capture that lives.
struct TActiveCapture {
  std::mutex mutex;
  TQtMessageCapture* capture = nullptr;
  QtMessageHandler previous = nullptr;
};

TActiveCapture& Active() {
  static TActiveCapture active;
  return active;
}

bool IsOwn(const char* category) {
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
  TActiveCapture& active = Active();
  const std::lock_guard lock(active.mutex);
  if (active.capture)
    return;
  active.capture = this;
  m_previous = qInstallMessageHandler(Handle);
  active.previous = m_previous;
  m_active = true;
}

TQtMessageCapture::~TQtMessageCapture() {
  End();
}

void TQtMessageCapture::Fold() {
  if (!m_active)
    return;
  m_folded = true;
  for (const THeld& held : std::exchange(m_held, {}))
    FoldOne(held);
}

void TQtMessageCapture::End() {
  if (!m_active)
    return;
  {
    TActiveCapture& active = Active();
    const std::lock_guard lock(active.mutex);
    qInstallMessageHandler(m_previous);
    active.capture = nullptr;
    active.previous = nullptr;
  }
  m_active = false;
  for (const THeld& held : std::exchange(m_held, {}))
    PassOn(held);
}

void TQtMessageCapture::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  TQtMessageCapture* capture = nullptr;
  QtMessageHandler previous = nullptr;
  {
    TActiveCapture& active = Active();
    const std::lock_guard lock(active.mutex);
    capture = active.capture;
    previous = active.previous;
  }
  if (capture && !IsOwn(context.category) && std::this_thread::get_id() == capture->m_thread) {
    capture->Take(type, context, message);
    return;
  }
  if (previous) {
    previous(type, context, message);
    return;
  }
  // The capture ended meanwhile.
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void TQtMessageCapture::Take(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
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
