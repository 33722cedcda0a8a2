#pragma once

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLWindow>
#include <QPointer>
#include <QSurfaceFormat>
#include <memory>
#include <span>
#include <vector>

#include "AlphaColor.h"
#include "Control3D.h"
#include "RedrawTarget.h"

class QWidget;

namespace merovin {

class TContext3D;

enum class TMultisample { msNone, ms2Samples, ms4Samples };

// The 3D view: an OpenGL window that draws its scene through the default camera, only when asked.
// It lives in a widget container (see CreateContainer), which owns it.
class TViewport3D : public QOpenGLWindow, public TRedrawTarget {
  Q_OBJECT

 public:
  // OpenGL 3.3 core with depth, and as many samples per pixel as the device offers up to four.
  static QSurfaceFormat DefaultFormat();

  explicit TViewport3D(const QSurfaceFormat& format = DefaultFormat());
  ~TViewport3D() override;

  // The widget that holds the view in a form. Without a usable 3D device it hides at the first
  // paint, so the form's background shows in its place; nothing is reported.
  QWidget* CreateContainer(QWidget* parent);
  // False once the view found no 3D device with the requested version.
  bool DeviceAvailable() const { return m_deviceAvailable; }

  TAlphaColor Color() const { return m_color; }
  void SetColor(TAlphaColor v);

  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    child->SetViewport(this);
    m_children.push_back(std::move(child));
    RequestRedraw();
    return raw;
  }
  std::span<const std::unique_ptr<TControl3D>> Children() const { return m_children; }

  void RequestRedraw() override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void ReleaseGraphics();
  void GiveUp();

  QOpenGLFunctions_3_3_Core m_gl;
  std::unique_ptr<TContext3D> m_context3D;
  QPointer<QWidget> m_container;
  std::vector<std::unique_ptr<TControl3D>> m_children;
  TAlphaColor m_color = claWhite;
  bool m_deviceAvailable = true;
};

}  // namespace merovin
