#pragma once

#include <memory>
#include <span>
#include <vector>

#include "AlphaColor.h"
#include "Control3D.h"
#include "RedrawTarget.h"
#include "RenderedView.h"

namespace merovin {

class TContext3D;

// The 3D view: draws its scene through the default camera, only when asked. Without a usable 3D
// device it draws nothing, so the form's background shows in its place; nothing is reported.
class TViewport3D : public TRenderedView, public TRedrawTarget {
  Q_OBJECT

 public:
  explicit TViewport3D(QWidget* parent, const QSurfaceFormat& format = DefaultFormat());
  ~TViewport3D() override;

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
  void InitializeDevice(QOpenGLFunctions_3_3_Core& gl) override;
  void RenderFrame(int widthPx, int heightPx) override;
  void ReleaseDevice() override;

 private:
  std::unique_ptr<TContext3D> m_context3D;
  std::vector<std::unique_ptr<TControl3D>> m_children;
  TAlphaColor m_color = claWhite;
};

}  // namespace merovin
