#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <utility>

#include "RenderAfter.h"
#include "Shape3D.h"
#include "Viewport3D.h"

namespace merovin {

// A shape made of any mesh and one material, for placing test geometry in the scene.
class TTestShape : public TShape3D {
 public:
  TTestShape(TMesh3D mesh, const TMaterial& material)
      : m_mesh(std::move(mesh)), m_material(MaterialChangeHandler()) {
    m_material = material;
  }
  TMaterial& Material() { return m_material; }

 protected:
  std::vector<TSurface> BuildSurfaces() const override { return {{m_mesh, &m_material}}; }

 private:
  TMesh3D m_mesh;
  TMaterial m_material;
};

// A square of the given half size in the local XY plane, facing local -Z (front faces toward a
// viewer on the -Z side).
inline TMesh3D SquareFacingMinusZ(float half) {
  TMesh3D mesh;
  mesh.Positions = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
  mesh.Normals.assign(4, {0, 0, -1});
  mesh.Indices = {0, 1, 3, 1, 2, 3};
  return mesh;
}

// Screen position of a scene point through the default camera, from the camera's stated vectors.
inline QPointF ProjectToPixel(const TPoint3D& p, int width, int height) {
  const double s = std::sin(20 * M_PI / 180), c = std::cos(20 * M_PI / 180);
  const double vx = p.X, vy = p.Y + 20 * s, vz = p.Z + 20 * c;
  const double xc = vx, yc = vy * c - vz * s, zc = vy * s + vz * c;
  const double k = 1 / std::tan(M_PI / 8), a = double(width) / height;
  return {width / 2.0 * (1 + (k / a) * xc / zc), height / 2.0 * (1 + k * yc / zc)};
}

// A view shown in a plain window of the given size, and its rendered image.
struct ViewportFixture : testing::Test {
  void Show(int width, int height) {
    window = std::make_unique<QWidget>();
    viewport = new TViewport3D(window.get(), nullptr);
    viewport->setGeometry(0, 0, width, height);
    window->resize(width, height);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QImage FirstPicture() const { return merovin::FirstPicture(*viewport); }

  template <class TChange>
  QImage RenderAfter(TChange&& change) {
    return merovin::RenderAfter(*viewport, std::forward<TChange>(change));
  }

  template <class T>
  T* Add(std::unique_ptr<T> node) {
    return viewport->AddChild(std::move(node));
  }

  std::unique_ptr<QWidget> window;
  TViewport3D* viewport = nullptr;  // owned by the window
};

}  // namespace merovin
