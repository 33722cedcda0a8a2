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
#include "SceneSnapshot.h"

namespace merovin {

// Draws a scene with OpenGL 3.3 core. Create, use and destroy it while its GL context is current;
// its GL objects live exactly as long as it does.
class TSceneRenderer {
 public:
  explicit TSceneRenderer(QOpenGLFunctions_3_3_Core& gl);
  ~TSceneRenderer();
  TSceneRenderer(const TSceneRenderer&) = delete;
  TSceneRenderer& operator=(const TSceneRenderer&) = delete;

  // One whole picture of widthPx x heightPx device pixels, top row first (OpenGL's window y
  // pointing down the screen).
  void RenderPicture(const TSceneSnapshot& scene, int widthPx, int heightPx);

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

  void SetLights(std::span<const TLightRecord> lights);
  void ApplyPlacementState(const TPlacement& placement);
  void Draw(const TShapeRecord& shape);
  void Draw(const TLinesRecord& lines);
  template <class T>
  TGpuGeometry& GeometryFor(const TGeometryRecord<T>& record);
  std::unique_ptr<TGpuMesh> UploadMesh(std::span<const float> vertices, int floatsPerVertex,
                                       std::span<const int> attributeSizes,
                                       std::span<const std::uint32_t> indices);

  QOpenGLFunctions_3_3_Core& m_gl;
  QOpenGLShaderProgram m_litProgram;
  QOpenGLShaderProgram m_lineProgram;
  TLitUniforms m_lit{};
  TLineUniforms m_line{};
  std::map<std::weak_ptr<const void>, TGpuGeometry, std::owner_less<>> m_geometry;
  float m_viewProjection[16] = {};
};

}  // namespace merovin
