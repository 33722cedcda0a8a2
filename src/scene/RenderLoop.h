#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QSurfaceFormat>
#include <atomic>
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
  QSize WantedPx;
  std::int64_t BudgetBytes = 0;
  // Whether the renderer took the view's state for this picture. A renderer made since has not.
  bool Synchronized = false;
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
  int DeviceSamples = 1;
  int DeviceMaxSidePx = 0;
  // Drawn with fewer samples than at rest, to be drawn again once the frame rests. A moving order
  // whose picture has one sample at rest too is drawn as at rest.
  bool Moving = false;
  // A renderer is ready that has not taken the view's state: the GUI thread synchronizes it and
  // orders the picture again.
  bool NeedsSync = false;
  // What the renderer threw.
  std::exception_ptr Thrown;
  // Why no device could serve; empty while one can.
  QString Failure;
};

// The render thread's side of a view. It lives on that thread and keeps the device there; the GUI
// thread only posts it orders, and touches Renderer() only while no order is out. Both rules are
// checked: breaking one ends the process with a message saying which.
class TRenderLoop : public QObject {
  Q_OBJECT

 public:
  // `context` was made on the GUI thread and moved to this object's thread; `surface` stays the
  // GUI thread's and outlives this loop.
  TRenderLoop(std::unique_ptr<QOpenGLContext> context, QOffscreenSurface& surface,
              const QSurfaceFormat& format, TRenderDevice::TMakeRenderer makeRenderer);
  ~TRenderLoop() override;

  // On the render thread: one picture, made with a device made anew where it was lost, once.
  TPictureOutcome Draw(TPictureOrder order);

  // On the GUI thread: orders `order`, whose outcome is then kept for TakeOutcome, and announced
  // by calling `receiver`'s invokable `method` on its own thread.
  void Post(TPictureOrder order, QObject* receiver, const char* method);
  // The outcome of the posted order, once there; with `wait`, the calling thread waits for it.
  std::optional<TPictureOutcome> TakeOutcome(bool wait);
  // On the render thread, before it ends: the device goes with its context current.
  void Release();
  // The renderer that the last outcome called ready; null before.
  TRenderer* Renderer() const;

 private:
  std::unique_ptr<QOpenGLContext> m_firstContext;
  QOffscreenSurface& m_surface;
  QSurfaceFormat m_format;
  TRenderDevice::TMakeRenderer m_makeRenderer;
  std::unique_ptr<TRenderDevice> m_device;
  std::atomic<bool> m_drawing = false;
  Q_INVOKABLE void DrawPosted();

  std::mutex m_mailMutex;
  std::condition_variable m_outcomeCame;
  std::optional<TPictureOrder> m_order;
  std::optional<TPictureOutcome> m_outcome;
  QObject* m_receiver = nullptr;
  const char* m_method = nullptr;
};

}  // namespace merovin
