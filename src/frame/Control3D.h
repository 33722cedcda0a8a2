#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Math3D.h"
#include "Object.h"
#include "Position3D.h"
#include "RedrawTarget.h"

namespace merovin {

struct TSceneSnapshot;

// The values a node's description stores; everything not stored keeps these defaults.
struct TStoredNode3D {
  TPoint3D Position{0, 0, 0};
  TPoint3D RotationAngle{0, 0, 0};
  TQuaternion3D Quanternion = kIdentityQuaternion;
  TPoint3D Scale{1, 1, 1};
  float Width = 1;
  float Height = 1;
  float Depth = 1;
  float Opacity = 1;
};

// A node of the 3D scene. Each change of one RotationAngle component turns the node by the change
// about its own current axis; the orientation is kept in a quaternion, never renormalised.
class TControl3D : public TObject {
 public:
  TControl3D();
  ~TControl3D() override;

  TPosition3D& Position() { return m_position; }
  TPosition3D& Scale() { return m_scale; }
  TPosition3D& RotationAngle() { return m_rotationAngle; }
  const TPosition3D& Position() const { return m_position; }
  const TPosition3D& Scale() const { return m_scale; }
  const TPosition3D& RotationAngle() const { return m_rotationAngle; }

  const TQuaternion3D& Quaternion() const { return m_quaternion; }

  // Applies stored values as loading does, the stored Quanternion among them, then ends loading.
  void Load(const TStoredNode3D& stored);
  void Loaded() { UpdateLocalMatrix(); }

  void ApplyRotationStep(TAxis axis);
  void UpdateLocalMatrix();

  const TMatrix3D& LocalMatrix() const { return m_localMatrix; }
  const TMatrix3D& AbsoluteMatrix() const;
  TPoint3D AbsoluteLeft() const { return AbsoluteMatrix().Row(0); }
  TPoint3D AbsoluteUp() const { return AbsoluteMatrix().Row(1); }
  TPoint3D AbsoluteDirection() const { return AbsoluteMatrix().Row(2); }
  TPoint3D AbsolutePosition() const { return AbsoluteMatrix().Row(3); }

  float Width() const { return m_width; }
  float Height() const { return m_height; }
  float Depth() const { return m_depth; }
  void SetWidth(float v) { SetProperty(m_width, v, TAffects::Geometry); }
  void SetHeight(float v) { SetProperty(m_height, v, TAffects::Geometry); }
  void SetDepth(float v) { SetProperty(m_depth, v, TAffects::Geometry); }

  float Opacity() const { return m_opacity; }
  void SetOpacity(float v) { SetProperty(m_opacity, v); }
  float AbsoluteOpacity() const;

  bool Visible() const { return m_visible; }
  void SetVisible(bool v);
  bool ZWrite() const { return m_zWrite; }
  void SetZWrite(bool v) { SetProperty(m_zWrite, v); }
  bool TwoSide() const { return m_twoSide; }
  void SetTwoSide(bool v) { SetProperty(m_twoSide, v); }
  // Takes no part in drawing, so a change asks for no redraw.
  bool HitTest() const { return m_hitTest; }
  void SetHitTest(bool v) { m_hitTest = v; }

  TControl3D* Parent() const { return m_parent; }
  std::span<const std::unique_ptr<TControl3D>> Children() const { return m_children; }

  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    Adopt(std::move(child));
    return raw;
  }

  // Adds what this node shows to a picture's snapshot; its children add their own. Called only
  // while the node is visible.
  virtual void Record(TSceneSnapshot& /*snapshot*/) const {}

  // What redraws the view this node belongs to, through its ancestors; set on the scene's top
  // nodes.
  TRedrawTarget* RedrawTarget() const;
  void SetRedrawTarget(TRedrawTarget* target) { m_redrawTarget = target; }

 protected:
  // What a stored value shapes: the image alone, or also the geometry the image is drawn from.
  enum class TAffects { Image, Geometry };

  // The one way a stored value that shows changes: nothing when v equals it; else it is stored and
  // PropertyChanged follows.
  template <class T>
  void SetProperty(T& stored, std::type_identity_t<T> v, TAffects affects = TAffects::Image) {
    if (stored == v)
      return;
    stored = std::move(v);
    PropertyChanged(affects);
  }
  // Marks the geometry out of date where it depends on the change, then asks for a redraw.
  void PropertyChanged(TAffects affects);
  // Shapes drop their geometry here, to be built again at its next use.
  virtual void InvalidateGeometry() {}

 private:
  // Stored orientation, written as it is by Load alone: by itself it turns the node unseen.
  void SetQuanternion(const TQuaternion3D& q) { m_quaternion = q; }
  void Adopt(std::unique_ptr<TControl3D> child);
  void InvalidateAbsoluteMatrix();
  // Asks the view to redraw when the node is visible, belongs to a view and is not being destroyed.
  void Repaint();
  void RequestRedrawOfView();

  TPosition3D m_position;
  TPosition3D m_scale;
  TPosition3D m_rotationAngle;
  TQuaternion3D m_quaternion = kIdentityQuaternion;
  TMatrix3D m_localMatrix;
  mutable TMatrix3D m_absoluteMatrix;
  mutable bool m_absoluteMatrixValid = false;

  float m_width = 1;
  float m_height = 1;
  float m_depth = 1;
  float m_opacity = 1;
  bool m_visible = true;
  bool m_zWrite = true;
  bool m_twoSide = false;
  bool m_hitTest = true;
  bool m_destroying = false;

  TControl3D* m_parent = nullptr;
  TRedrawTarget* m_redrawTarget = nullptr;
  std::vector<std::unique_ptr<TControl3D>> m_children;
};

}  // namespace merovin
