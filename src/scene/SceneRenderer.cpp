/*
 * Turns a scene snapshot into OpenGL draw calls, with one shader program for lit meshes and one
 * for unlit lines. The constructor builds both programs and looks up their uniform locations;
 * RenderPicture then clears, sets the state shared by the whole picture, uploads lights and
 * camera, and draws the records in order. Vertex data goes to the GPU when a record is first drawn
 * or its version has changed, and is kept in m_geometry under the node's identity. All of it needs
 * the GL context current, including the destruction of what is kept.
 */
#include "SceneRenderer.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <variant>

#include "Camera.h"
#include "Shaders.h"

namespace merovin {

namespace {

// Qt stores each program as the driver built it, so that later starts load it without waking the
// shader compiler, whose time and memory every start paid before.
void Build(QOpenGLShaderProgram& program, const char* vertexShader) {
  // Compiling a cacheable shader may be put off until link, so a source error can surface at any
  // of the three steps; the program's log is read whichever one fails.
  if (!program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader) ||
      !program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) ||
      !program.link()) {
    //: %1: the driver's log, as it writes it.
    throw std::runtime_error(
        QCoreApplication::translate("SceneRenderer", "3D shaders failed to build: %1")
            .arg(program.log())
            .toStdString());
  }
}

// The program must be bound already, since uniforms are set on the current one.
void SetColor(QOpenGLShaderProgram& program, int location, TAlphaColor color) {
  const auto c = ToFloats(color);
  program.setUniformValue(location, c[0], c[1], c[2], c[3]);
}

}  // namespace

TSceneRenderer::TSceneRenderer(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {
  Build(m_litProgram, kLitVertexShader);
  Build(m_lineProgram, kLineVertexShader);
  const auto lit = [this](const QString& name) { return m_litProgram.uniformLocation(name); };
  // Filled by position, so this order must match the fields of TLitUniforms; all are ints, and a
  // swap would compile unnoticed.
  m_lit = {lit("u_model"),      lit("u_normalMatrix"), lit("u_viewProjection"), lit("u_opacity"),
           lit("u_lightCount"), lit("u_diffuse"),      lit("u_ambient"),        lit("u_specular"),
           lit("u_emissive"),   lit("u_shininess"),    lit("u_lighting"),       {}};
  // Each array element has a location of its own, asked for by name, such as u_lightDirection[2].
  // kMaxLights must equal the array sizes declared in the lit vertex shader.
  for (int i = 0; i < kMaxLights; ++i) {
    const QString index = QString("[%1]").arg(i);
    m_lit.Lights[i] = {lit("u_lightDirection" + index), lit("u_lightDiffuse" + index),
                       lit("u_lightSpecular" + index), lit("u_lightAmbient" + index)};
  }
  const auto line = [this](const char* name) { return m_lineProgram.uniformLocation(name); };
  m_line = {line("u_model"), line("u_viewProjection"), line("u_opacity")};
}

TSceneRenderer::~TSceneRenderer() = default;

void TSceneRenderer::RenderPicture(const TSceneSnapshot& scene, int widthPx, int heightPx) {
  // The context is current here, so the GL objects of nodes that have gone can go too.
  std::erase_if(m_geometry, [](const auto& entry) { return entry.first.expired(); });
  const auto clear = ToFloats(scene.Clear);
  m_gl.glViewport(0, 0, widthPx, heightPx);
  m_gl.glClearColor(clear[0], clear[1], clear[2], clear[3]);
  // glClear obeys the depth mask, and the last record of the picture before may have left it off;
  // without this the old depths would stay.
  m_gl.glDepthMask(GL_TRUE);
  m_gl.glClearDepth(1.0);
  // Depth and stencil share one buffer: clearing depth alone makes the driver keep every stencil
  // value, sample by sample, which took longer than the rest of the clear.
  m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  m_gl.glEnable(GL_DEPTH_TEST);
  m_gl.glDepthFunc(GL_LEQUAL);
  m_gl.glEnable(GL_BLEND);
  // The fragment shader has already multiplied colour and alpha by the opacity, so the source is
  // added as it is. A lit shape of alpha 1 at opacity 0.25 adds a quarter of its colour and keeps
  // 0.75 of what lies below.
  m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The image is drawn top row first, as it is shown: clip y is turned over, so OpenGL's window y
  // points down the screen. Front faces run clockwise on the y-down screen, which OpenGL, counting
  // y upward, sees as counter-clockwise.
  m_gl.glFrontFace(GL_CCW);
  m_gl.glCullFace(GL_BACK);

  TMatrix3D viewProjection =
      scene.View * PerspectiveMatrix(kFieldOfViewYRad,
                                     static_cast<float>(widthPx) / static_cast<float>(heightPx),
                                     kNearPlane, kFarPlane);
  // With row vectors, column 1 of the matrix yields clip y, so negating it turns y over and leaves
  // x, z and w alone.
  for (auto& row : viewProjection.M)
    row[1] = -row[1];
  std::copy(&viewProjection.M[0][0], &viewProjection.M[0][0] + 16, m_viewProjection);

  // Lights past the first kMaxLights are dropped: of six, the first four count. The min also keeps
  // first() within a shorter list.
  SetLights(std::span(scene.Lights).first(std::min<std::size_t>(scene.Lights.size(), kMaxLights)));
  for (const TDrawRecord& record : scene.Draws) {
    std::visit(
        [this](const auto& drawn) {
          // Draw sets neither depth writing nor culling, so this must come before it for each
          // record.
          ApplyPlacementState(drawn.Placement);
          Draw(drawn);
        },
        record);
  }
}

// Sets what stays the same for the whole picture: the lights, and the view-projection in both
// programs. Uniforms keep their values while other programs are bound, so once per picture is
// enough. Light slots past LightCount may hold values from an earlier picture, but the shader's
// loop stops before them.
void TSceneRenderer::SetLights(std::span<const TLightRecord> lights) {
  m_litProgram.bind();
  m_gl.glUniformMatrix4fv(m_lit.ViewProjection, 1, GL_FALSE, m_viewProjection);
  m_litProgram.setUniformValue(m_lit.LightCount, static_cast<int>(lights.size()));
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const TLightRecord& light = lights[i];
    const TLightUniforms& uniforms = m_lit.Lights[i];
    m_litProgram.setUniformValue(uniforms.Direction, light.Direction.X, light.Direction.Y,
                                 light.Direction.Z);
    SetColor(m_litProgram, uniforms.Diffuse, light.Diffuse);
    SetColor(m_litProgram, uniforms.Specular, light.Specular);
    SetColor(m_litProgram, uniforms.Ambient, light.Ambient);
  }
  m_lineProgram.bind();
  m_gl.glUniformMatrix4fv(m_line.ViewProjection, 1, GL_FALSE, m_viewProjection);
}

// Sets both states either way, because the record drawn before may have left them different.
// Without ZWrite a node is still hidden by nearer ones but hides nothing drawn after it.
void TSceneRenderer::ApplyPlacementState(const TPlacement& placement) {
  m_gl.glDepthMask(placement.ZWrite ? GL_TRUE : GL_FALSE);
  if (placement.TwoSide) {
    m_gl.glDisable(GL_CULL_FACE);
  } else {
    m_gl.glEnable(GL_CULL_FACE);
  }
}

// Needs a normal for each position and a material for each mesh, matched by index.
void TSceneRenderer::Draw(const TShapeRecord& shape) {
  const std::vector<TMesh3D>& meshes = *shape.Geometry.Data;
  TGpuGeometry& geometry = GeometryFor(shape.Geometry);
  // Empty means new or out of date: GeometryFor has dropped whatever was stale.
  if (geometry.Meshes.empty()) {
    constexpr std::array<int, 2> kAttributes = {3, 3};
    for (const TMesh3D& mesh : meshes) {
      std::vector<float> vertices;
      vertices.reserve(mesh.Positions.size() * 6);
      for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const TPoint3D& p = mesh.Positions[i];
        const TPoint3D& n = mesh.Normals[i];
        vertices.insert(vertices.end(), {p.X, p.Y, p.Z, n.X, n.Y, n.Z});
      }
      geometry.Meshes.push_back(UploadMesh(vertices, 6, kAttributes, mesh.Indices));
    }
  }

  const TMatrix3D& model = shape.Placement.Model;
  // The inverse transpose keeps normals perpendicular under uneven scaling: a model that doubles x
  // halves the x of its normals. The shader restores unit length, and translation is left out with
  // the fourth row and column.
  const TMatrix3D normalMatrix = Transposed(AffineInverse(model));
  const float normal3x3[9] = {normalMatrix.M[0][0], normalMatrix.M[0][1], normalMatrix.M[0][2],
                              normalMatrix.M[1][0], normalMatrix.M[1][1], normalMatrix.M[1][2],
                              normalMatrix.M[2][0], normalMatrix.M[2][1], normalMatrix.M[2][2]};
  m_litProgram.bind();
  m_gl.glUniformMatrix4fv(m_lit.Model, 1, GL_FALSE, &model.M[0][0]);
  m_gl.glUniformMatrix3fv(m_lit.NormalMatrix, 1, GL_FALSE, normal3x3);
  m_litProgram.setUniformValue(m_lit.Opacity, shape.Placement.Opacity);

  for (std::size_t i = 0; i < meshes.size(); ++i) {
    const TMaterial& material = shape.Materials[i];
    SetColor(m_litProgram, m_lit.Diffuse, material.Diffuse());
    SetColor(m_litProgram, m_lit.Ambient, material.Ambient());
    SetColor(m_litProgram, m_lit.Specular, material.Specular());
    SetColor(m_litProgram, m_lit.Emissive, material.Emissive());
    // Sent as a float because the uniform is one; an int would be refused. A shininess of 200
    // becomes 128, and at 0 the shader uses a full specular factor wherever the light reaches.
    m_litProgram.setUniformValue(m_lit.Shininess,
                                 static_cast<float>(std::clamp(material.Shininess(), 0, 128)));
    m_litProgram.setUniformValue(m_lit.Lighting, material.Lighting());
    TGpuMesh& mesh = *geometry.Meshes[i];
    mesh.VertexArray.bind();
    m_gl.glDrawElements(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr);
    mesh.VertexArray.release();
  }
}

// Colours travel with the vertices, and each two vertices make one line.
void TSceneRenderer::Draw(const TLinesRecord& lines) {
  TGpuGeometry& geometry = GeometryFor(lines.Geometry);
  if (geometry.Meshes.empty()) {
    std::vector<float> vertices;
    for (const TLineVertex& vertex : *lines.Geometry.Data) {
      const auto c = ToFloats(vertex.Color);
      const TPoint3D& p = vertex.Position;
      vertices.insert(vertices.end(), {p.X, p.Y, p.Z, c[0], c[1], c[2], c[3]});
    }
    constexpr std::array<int, 2> kAttributes = {3, 4};
    // Adds a mesh even when there are no vertices, so front() below is valid and the draw call has
    // a count of 0.
    geometry.Meshes.push_back(UploadMesh(vertices, 7, kAttributes, {}));
  }
  m_lineProgram.bind();
  m_gl.glUniformMatrix4fv(m_line.Model, 1, GL_FALSE, &lines.Placement.Model.M[0][0]);
  m_lineProgram.setUniformValue(m_line.Opacity, lines.Placement.Opacity);
  m_gl.glLineWidth(1);
  TGpuMesh& mesh = *geometry.Meshes.front();
  mesh.VertexArray.bind();
  m_gl.glDrawArrays(GL_LINES, 0, mesh.VertexCount);
  mesh.VertexArray.release();
}

// Finds or creates the node's entry and empties it when the version differs, which frees the old
// GL objects. The new version is recorded at once, so a caller that gets no meshes back must
// upload them before drawing.
template <class T>
TSceneRenderer::TGpuGeometry& TSceneRenderer::GeometryFor(const TGeometryRecord<T>& record) {
  TGpuGeometry& geometry = m_geometry[record.Identity];
  if (geometry.Version != record.Version || geometry.Meshes.empty()) {
    geometry.Meshes.clear();
    geometry.Version = record.Version;
  }
  return geometry;
}

std::unique_ptr<TSceneRenderer::TGpuMesh> TSceneRenderer::UploadMesh(
    std::span<const float> vertices, int floatsPerVertex, std::span<const int> attributeSizes,
    std::span<const std::uint32_t> indices) {
  auto mesh = std::make_unique<TGpuMesh>();
  mesh->VertexArray.create();
  // Bound first, because the vertex array records the attribute layout and the index buffer set
  // while it is bound; drawing later binds nothing else.
  mesh->VertexArray.bind();
  mesh->Vertices.create();
  mesh->Vertices.bind();
  mesh->Vertices.allocate(vertices.data(), static_cast<int>(vertices.size_bytes()));
  const int stride = floatsPerVertex * static_cast<int>(sizeof(float));
  std::size_t offset = 0;
  for (std::size_t i = 0; i < attributeSizes.size(); ++i) {
    const auto location = static_cast<GLuint>(i);
    m_gl.glEnableVertexAttribArray(location);
    // Attributes lie one after another in each vertex: sizes 3 and 4 with 7 floats give a stride
    // of 28 bytes and offsets of 0 and 12.
    m_gl.glVertexAttribPointer(location, attributeSizes[i], GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(attributeSizes[i]);
  }
  if (!indices.empty()) {
    mesh->Indices.create();
    mesh->Indices.bind();
    mesh->Indices.allocate(indices.data(), static_cast<int>(indices.size_bytes()));
  }
  mesh->IndexCount = static_cast<int>(indices.size());
  mesh->VertexCount = static_cast<int>(vertices.size()) / floatsPerVertex;
  mesh->VertexArray.release();
  return mesh;
}

}  // namespace merovin
