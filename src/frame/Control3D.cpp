/*
 * Keeps a scene node's matrices in step with its position, scale and rotation angles. A change to
 * a position or scale component rebuilds the local matrix at once; a change to an angle first
 * turns the quaternion by the difference, then rebuilds. A rebuild marks the absolute matrices of
 * the node and its descendants out of date, and they are computed again when next read. Redraw
 * requests climb the parents to the nearest redraw target.
 */
#include "Control3D.h"

namespace merovin {

// m_rotationAngle gets no OnChange, so SetPoint on it, as in Load, stores the angles without
// turning the node.
TControl3D::TControl3D()
    : m_position({0, 0, 0}, {.OnChange = [this] { UpdateLocalMatrix(); }}),
      m_scale({1, 1, 1}, {.OnChange = [this] { UpdateLocalMatrix(); }}),
      m_rotationAngle({0, 0, 0}, {.OnChangeX = [this] { ApplyRotationStep(TAxis::X); },
                                  .OnChangeY = [this] { ApplyRotationStep(TAxis::Y); },
                                  .OnChangeZ = [this] { ApplyRotationStep(TAxis::Z); }}) {}

TControl3D::~TControl3D() {
  m_destroying = true;
  m_children.clear();
}

void TControl3D::Load(const TStoredNode3D& stored) {
  m_width = stored.Width;
  m_height = stored.Height;
  m_depth = stored.Depth;
  m_opacity = stored.Opacity;
  m_position.SetPoint(stored.Position);
  m_rotationAngle.SetPoint(stored.RotationAngle);
  // Written after the position, whose SetPoint rebuilds the matrix and resets the quaternion where
  // the old angles are all 0. It survives the rebuilds below only if some stored angle is nonzero.
  SetQuanternion(stored.Quanternion);
  m_scale.SetPoint(stored.Scale);
  InvalidateGeometry();
  Loaded();
}

// Going from 350 to 370 turns the node by 20 and stores 10 as both current and previous angle.
// Going from 0 to 360 is a step of 0 and returns early, with 360 still stored.
void TControl3D::ApplyRotationStep(TAxis axis) {
  const float current = m_rotationAngle.Component(axis);
  const float difference = current - m_rotationAngle.PreviousComponent(axis);
  const float step = WrapAngle(difference);
  if (step == 0)
    return;
  m_quaternion = m_quaternion * StepQuaternion(step, UnitAxis(axis));
  UpdateLocalMatrix();
  const float wrapped = WrapAngle(m_rotationAngle.Component(axis));
  // Assign reports nothing; SetComponent would call this method again.
  m_rotationAngle.Assign({}, axis, wrapped, wrapped);
}

void TControl3D::UpdateLocalMatrix() {
  const TPoint3D angles = m_rotationAngle.Point();
  TMatrix3D rotation;
  // Three zero angles mean no turn, so whatever the steps have accumulated in the quaternion is
  // dropped.
  if (angles.X == 0 && angles.Y == 0 && angles.Z == 0) {
    m_quaternion = kIdentityQuaternion;
    m_rotationAngle.ClearPrevious({});
  } else {
    rotation = RotationMatrix(m_quaternion);
  }
  const TPoint3D scale = m_scale.Point();
  const TPoint3D position = m_position.Point();
  for (int row = 0; row < 3; ++row) {
    const float factor = Component(scale, static_cast<TAxis>(row));
    for (int column = 0; column < 3; ++column) {
      // Scaling the rows of the rotation scales along the node's own axes before the turn.
      m_localMatrix.M[row][column] = factor * rotation.M[row][column];
    }
    m_localMatrix.M[row][3] = 0;
  }
  m_localMatrix.M[3][0] = position.X;
  m_localMatrix.M[3][1] = position.Y;
  m_localMatrix.M[3][2] = position.Z;
  m_localMatrix.M[3][3] = 1;
  InvalidateAbsoluteMatrix();
  Repaint();
}

const TMatrix3D& TControl3D::AbsoluteMatrix() const {
  if (!m_absoluteMatrixValid) {
    // Asking the parent makes its matrix valid before this one, which InvalidateAbsoluteMatrix
    // relies on to stop early.
    m_absoluteMatrix = m_parent ? m_localMatrix * m_parent->AbsoluteMatrix() : m_localMatrix;
    m_absoluteMatrixValid = true;
  }
  return m_absoluteMatrix;
}

void TControl3D::InvalidateAbsoluteMatrix() {
  // An invalid node's descendants are invalid too: a matrix is made valid only after its parent's.
  if (!m_absoluteMatrixValid)
    return;
  m_absoluteMatrixValid = false;
  for (const auto& child : m_children)
    child->InvalidateAbsoluteMatrix();
}

float TControl3D::AbsoluteOpacity() const {
  return m_parent ? m_opacity * m_parent->AbsoluteOpacity() : m_opacity;
}

void TControl3D::SetVisible(bool v) {
  if (m_visible == v)
    return;
  m_visible = v;
  // A node that hides must still be wiped from the image.
  RequestRedrawOfView();
}

void TControl3D::PropertyChanged(TAffects affects) {
  if (affects == TAffects::Geometry)
    InvalidateGeometry();
  Repaint();
}

TRedrawTarget* TControl3D::RedrawTarget() const {
  for (const TControl3D* node = this; node; node = node->m_parent) {
    if (node->m_redrawTarget)
      return node->m_redrawTarget;
  }
  return nullptr;
}

void TControl3D::Repaint() {
  if (m_visible)
    RequestRedrawOfView();
}

void TControl3D::RequestRedrawOfView() {
  if (m_destroying)
    return;
  if (TRedrawTarget* target = RedrawTarget())
    target->RequestRedraw();
}

void TControl3D::Adopt(std::unique_ptr<TControl3D> child) {
  child->m_parent = this;
  // A matrix computed before the child had this parent lacks the parent's part.
  child->InvalidateAbsoluteMatrix();
  m_children.push_back(std::move(child));
  Repaint();
}

}  // namespace merovin
