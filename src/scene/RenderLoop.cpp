#include "RenderLoop.h"

#include <QOpenGLContext>
#include <stdexcept>
#include <utility>

#include "QtMessageCapture.h"

namespace merovin {

TRenderLoop::TRenderLoop(std::unique_ptr<QOpenGLContext> context, QOffscreenSurface& surface,
                         const QSurfaceFormat& format, TMakeRenderer makeRenderer)
    : m_firstContext(std::move(context)),
      m_surface(surface),
      m_format(format),
      m_makeRenderer(std::move(makeRenderer)) {
  connect(this, &TRenderLoop::Posted, this, &TRenderLoop::DrawPosted, Qt::QueuedConnection);
}

TRenderLoop::~TRenderLoop() {
  // The render thread has ended, its last step Release; taking the mailbox's lock shows that order
  // to ThreadSanitizer too, which cannot see the wait for the thread.
  const std::lock_guard lock(m_mailMutex);
  m_order.reset();
  m_outcome.reset();
}

TPictureOutcome TRenderLoop::Draw(TPictureOrder order) {
  TPictureOutcome outcome;
  outcome.Image = std::move(order.Spare);
  try {
    // A device lost since the last picture is made anew, once per order.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (m_device && m_device->Renderer() == nullptr)
        m_device.reset();
      if (!m_device) {
        // What Qt says about a device that fails is folded into the one line the view writes.
        TQtMessageCapture qtMessages;
        try {
          m_device = std::make_unique<TRenderDevice>(std::exchange(m_firstContext, nullptr),
                                                     m_surface, m_format, m_makeRenderer);
        } catch (const std::runtime_error& error) {
          outcome.Failure = QString::fromUtf8(error.what());
          qtMessages.Fold();
          return outcome;
        }
      }
      outcome.DeviceSamples = m_device->Samples();
      outcome.DeviceMaxSidePx = m_device->MaxSidePx();
      const int restSamples = PlanDrawing(order.WantedPx, m_device->Samples(),
                                          {outcome.DeviceMaxSidePx, order.BudgetBytes})
                                  .Samples;
      outcome.Moving = order.Moving && restSamples > 1;
      const int samples = outcome.Moving ? 1 : restSamples;
      outcome.Plan = m_device->Draw(order.Scene, order.WantedPx, samples, outcome.Moving,
                                    order.BudgetBytes, outcome.Image, outcome.Room);
      if (outcome.Plan)
        return outcome;
      m_device.reset();
    }
  } catch (...) {
    outcome.Plan.reset();
    outcome.Thrown = std::current_exception();
  }
  return outcome;
}

void TRenderLoop::Post(TPictureOrder order) {
  {
    const std::lock_guard lock(m_mailMutex);
    m_order = std::move(order);
  }
  emit Posted();
}

void TRenderLoop::DrawPosted() {
  std::unique_lock lock(m_mailMutex);
  TPictureOrder order = std::move(*m_order);
  m_order.reset();
  lock.unlock();
  TPictureOutcome outcome = Draw(std::move(order));
  lock.lock();
  m_outcome = std::move(outcome);
  lock.unlock();
  m_outcomeCame.notify_all();
  emit OutcomeKept();
}

std::optional<TPictureOutcome> TRenderLoop::TakeOutcome(bool wait) {
  std::unique_lock lock(m_mailMutex);
  if (wait)
    m_outcomeCame.wait(lock, [this] { return m_outcome.has_value(); });
  return std::exchange(m_outcome, std::nullopt);
}

void TRenderLoop::Release() {
  // Under the mailbox's lock, which the destructor takes on the GUI thread after this thread ends.
  const std::lock_guard lock(m_mailMutex);
  m_device.reset();
  m_firstContext.reset();
}

}  // namespace merovin
