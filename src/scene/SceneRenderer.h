#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "AlphaColor.h"
#include "Control3D.h"

namespace merovin {

class TGrid3D;
class TLight;
class TRenderable;
class TShape3D;

// Draws a scene with OpenGL 3.3 core. Create, use and destroy it while its GL context is current;
// its GL objects live exactly as long as it does.
class TSceneRenderer {
 public:
  explicit TSceneRenderer(QOpenGLFunctions_3_3_Core& gl);
  ~TSceneRenderer();
  TSceneRenderer(const TSceneRenderer&) = delete;
  TSceneRenderer& operator=(const TSceneRenderer&) = delete;

  // One whole picture of widthPx x heightPx device pixels through the default camera, top row first
  // (OpenGL's window y pointing down the screen).
  void RenderPicture(std::span<const std::unique_ptr<TControl3D>> nodes, TAlphaColor clearColor,
                     int widthPx, int heightPx);

  void DrawShape(const TShape3D& shape);
  void DrawGrid(const TGrid3D& grid);

  // How many nodes' geometry is kept on the GPU; that of a node gone is let go at the next picture.
  std::size_t GeometryCount() const { return m_geometry.size(); }

 private:
  struct TGpuMesh {
    QOpenGLVertexArrayObject VertexArray;
    QOpenGLBuffer Vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer Indices{QOpenGLBuffer::IndexBuffer};
    int IndexCount = 0;
    int VertexCount = 0;
  };
  struct TGpuGeometry {
    std::uint64_t Version = 0;
    std::vector<std::unique_ptr<TGpuMesh>> Meshes;
  };
  static constexpr int kMaxLights = 4;
  // Uniform locations, looked up once after linking.
  struct TLightUniforms {
    int Direction, Diffuse, Specular, Ambient;
  };
  struct TLitUniforms {
    int Model, NormalMatrix, ViewProjection, Opacity, LightCount;
    int Diffuse, Ambient, Specular, Emissive, Shininess, Lighting;
    std::array<TLightUniforms, kMaxLights> Lights;
  };
  struct TLineUniforms {
    int Model, ViewProjection, Opacity;
  };

  void SetLights();
  void DrawNode(const TControl3D& node);
  void ApplyNodeState(const TControl3D& node);
  void CollectLights(const TControl3D& node);
  TGpuGeometry& GeometryFor(const TRenderable& node, std::uint64_t version);
  std::unique_ptr<TGpuMesh> UploadMesh(std::span<const float> vertices, int floatsPerVertex,
                                       std::span<const int> attributeSizes,
                                       std::span<const std::uint32_t> indices);

  QOpenGLFunctions_3_3_Core& m_gl;
  QOpenGLShaderProgram m_litProgram;
  QOpenGLShaderProgram m_lineProgram;
  TLitUniforms m_lit{};
  TLineUniforms m_line{};
  std::map<std::weak_ptr<const void>, TGpuGeometry, std::owner_less<>> m_geometry;
  std::vector<const TLight*> m_lights;
  const TMatrix3D m_view;  // the default camera never moves
  float m_viewProjection[16] = {};
};

}  // namespace merovin
