#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QSurfaceFormat>
#include <any>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "DrawingPlan.h"
#include "RenderDevice.h"

class QOffscreenSurface;
class QOpenGLContext;

namespace merovin {

// What the GUI thread asks of the render thread for one picture.
struct TPictureOrder {
  // The view's state as the picture was ordered, for its renderer to draw.
  std::any Scene;
  QSize WantedPx;
  std::int64_t BudgetBytes = 0;
  // An image the GUI thread no longer shows, to draw into if it fits.
  QImage Spare;
  // Drawn while the frame moves, to be drawn again once it rests: one sample per pixel.
  bool Moving = false;
};

// What the render thread hands back.
struct TPictureOutcome {
  // Set when Image holds a new picture.
  std::optional<TDrawingPlan> Plan;
  QImage Image;
  // Where set, the larger image whose upper left part Image is.
  QImage Room;
  int DeviceSamples = 1;
  int DeviceMaxSidePx = 0;
  // Drawn with fewer samples than at rest, to be drawn again once the frame rests. A moving order
  // whose picture has one sample at rest too is drawn as at rest.
  bool Moving = false;
  // What the renderer threw.
  std::exception_ptr Thrown;
  // Why no device could serve; empty while one can.
  QString Failure;
};

// The render thread's side of a view. It lives on that thread and owns the device there, and with
// it the renderer; the GUI thread only posts it orders, each holding all its picture needs.
class TRenderLoop : public QObject {
  Q_OBJECT

 public:
  // `context` was made on the GUI thread and moved to this object's thread; `surface` stays the
  // GUI thread's and outlives this loop.
  TRenderLoop(std::unique_ptr<QOpenGLContext> context, QOffscreenSurface& surface,
              const QSurfaceFormat& format, TMakeRenderer makeRenderer);
  ~TRenderLoop() override;

  // On the render thread: one picture, made with a device made anew where it was lost, once.
  TPictureOutcome Draw(TPictureOrder order);

  // On the GUI thread: orders `order`, whose outcome is then kept for TakeOutcome.
  void Post(TPictureOrder order);
  // The outcome of the posted order, once there; with `wait`, the calling thread waits for it.
  std::optional<TPictureOutcome> TakeOutcome(bool wait);
  // On the render thread, before it ends: the device goes with its context current.
  void Release();

 signals:
  // On the render thread, once the outcome of the posted order is kept.
  void OutcomeKept();

 private:
  Q_SIGNAL void Posted();
  void DrawPosted();

  std::unique_ptr<QOpenGLContext> m_firstContext;
  QOffscreenSurface& m_surface;
  QSurfaceFormat m_format;
  TMakeRenderer m_makeRenderer;
  std::unique_ptr<TRenderDevice> m_device;

  std::mutex m_mailMutex;
  std::condition_variable m_outcomeCame;
  std::optional<TPictureOrder> m_order;
  std::optional<TPictureOutcome> m_outcome;
};

}  // namespace merovin
