#pragma once

#include <memory>
#include <span>

#include "AlphaColor.h"
#include "Control3D.h"
#include "RedrawTarget.h"
#include "RenderedView.h"

namespace merovin {

// The 3D view: draws its scene through the default camera, only when asked. Without a usable 3D
// device it draws nothing and says why in its place.
class TViewport3D : public TRenderedView {
  Q_OBJECT

 public:
  TViewport3D(QWidget* parent, TFailureReporter* reporter,
              const QSurfaceFormat& format = DefaultFormat());
  ~TViewport3D() override;

  TAlphaColor Color() const { return m_color; }
  void SetColor(TAlphaColor v);

  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    return m_scene.AddChild(std::move(child));
  }
  std::span<const std::unique_ptr<TControl3D>> Children() const { return m_scene.Children(); }

 protected:
  TMakeRenderer RendererMaker() override;
  std::any Capture() const override;

 private:
  // The scene's unturned root: the view's children are its own, and a change below it redraws
  // the view.
  class TSceneRoot final : public TControl3D, public TRedrawTarget {
   public:
    explicit TSceneRoot(TRenderedView& view) : m_view(view) { SetRedrawTarget(this); }
    void RequestRedraw() override { m_view.RequestRedraw(); }

   private:
    TRenderedView& m_view;
  };

  TSceneRoot m_scene{*this};
  TAlphaColor m_color = claWhite;
};

}  // namespace merovin
