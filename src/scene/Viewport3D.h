#pragma once

#include <memory>
#include <span>
#include <vector>

#include "AlphaColor.h"
#include "Control3D.h"
#include "RedrawTarget.h"
#include "RenderedView.h"

namespace merovin {

// The 3D view: draws its scene through the default camera, only when asked. Without a usable 3D
// device it draws nothing and says why in its place.
class TViewport3D : public TRenderedView, public TRedrawTarget {
  Q_OBJECT

 public:
  TViewport3D(QWidget* parent, TFailureReporter* reporter,
              const QSurfaceFormat& format = DefaultFormat());
  ~TViewport3D() override;

  TAlphaColor Color() const { return m_color; }
  void SetColor(TAlphaColor v);

  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    child->SetRedrawTarget(this);
    m_children.push_back(std::move(child));
    RequestRedraw();
    return raw;
  }
  std::span<const std::unique_ptr<TControl3D>> Children() const { return m_children; }

  void RequestRedraw() override;

 protected:
  TMakeRenderer RendererMaker() override;

 private:
  std::vector<std::unique_ptr<TControl3D>> m_children;
  TAlphaColor m_color = claWhite;
};

}  // namespace merovin
