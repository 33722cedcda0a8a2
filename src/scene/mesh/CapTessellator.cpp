/*
 * Fills a set of flat contours with triangles by driving the GLU tessellator. TessellateEvenOdd
 * registers the callbacks, feeds in the contour points and collects the results in a TTessContext,
 * which GLU hands back to the callbacks as polygon data. Each vertex carries its own index, so
 * OnVertex only records numbers, while OnCombine appends a vertex where edges cross. After the
 * polygon ends, the points are narrowed to float and the triangles brought to one turning
 * direction.
 */
#include "CapTessellator.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace merovin {

namespace {

struct TTessVertex {
  std::array<GLdouble, 3> Coords;
  std::uint32_t Index;
};

struct TTessContext {
  // A deque keeps the addresses the tessellator holds while it grows.
  std::deque<TTessVertex> Vertices;
  std::vector<std::uint32_t> Indices;
  GLenum Error = 0;

  TTessVertex& Add(GLdouble x, GLdouble y) {
    // The size is read before the push, so Index equals the vertex's place in the deque and later
    // in TCapTriangles::Points.
    Vertices.push_back({{x, y, 0}, static_cast<std::uint32_t>(Vertices.size())});
    return Vertices.back();
  }
};

TTessContext& Context(void* data) {
  return *static_cast<TTessContext*>(data);
}

void GLAPIENTRY OnVertex(void* vertex, void* data) {
  Context(data).Indices.push_back(static_cast<TTessVertex*>(vertex)->Index);
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4],
                          void** out, void* data) {
  *out = &Context(data).Add(coords[0], coords[1]);
}

// Its presence alone makes the tessellator send separate triangles, never fans or strips.
void GLAPIENTRY OnEdgeFlag(GLboolean /*boundary*/, void* /*data*/) {}

void GLAPIENTRY OnError(GLenum error, void* data) {
  // Only the first error is kept, and it is thrown after the polygon ends, so no exception has to
  // cross GLU's C frames.
  if (Context(data).Error == 0) {
    Context(data).Error = error;
  }
}

template <typename TCallback>
void SetCallback(GLUtesselator* tess, GLenum which, TCallback callback) {
  gluTessCallback(tess, which, reinterpret_cast<_GLUfuncptr>(callback));
}

double TurnZ(const TPoint2D& a, const TPoint2D& b, const TPoint2D& c) {
  return (static_cast<double>(b.X) - a.X) * (static_cast<double>(c.Y) - a.Y) -
         (static_cast<double>(b.Y) - a.Y) * (static_cast<double>(c.X) - a.X);
}

}  // namespace

TCapTriangles TessellateEvenOdd(const std::vector<std::vector<TPoint2D>>& contours) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tess(gluNewTess(), gluDeleteTess);
  if (!tess) {
    throw std::runtime_error("cap tessellation: no tessellator");
  }
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  // With the normal given, GLU does not derive a plane from the points and works in XY for every
  // input.
  gluTessNormal(tess.get(), 0, 0, 1);
  SetCallback(tess.get(), GLU_TESS_VERTEX_DATA, &OnVertex);
  SetCallback(tess.get(), GLU_TESS_COMBINE_DATA, &OnCombine);
  SetCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, &OnEdgeFlag);
  SetCallback(tess.get(), GLU_TESS_ERROR_DATA, &OnError);

  TTessContext context;
  gluTessBeginPolygon(tess.get(), &context);
  for (const std::vector<TPoint2D>& contour : contours) {
    gluTessBeginContour(tess.get());
    for (const TPoint2D& p : contour) {
      TTessVertex& vertex = context.Add(p.X, p.Y);
      // GLU holds these pointers until the polygon ends, so the context has to outlive
      // gluTessEndPolygon.
      gluTessVertex(tess.get(), vertex.Coords.data(), &vertex);
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  if (context.Error != 0) {
    throw std::runtime_error(std::string("cap tessellation failed: ") +
                             reinterpret_cast<const char*>(gluErrorString(context.Error)));
  }

  TCapTriangles cap;
  for (const TTessVertex& vertex : context.Vertices) {
    cap.Points.push_back(
        {static_cast<float>(vertex.Coords[0]), static_cast<float>(vertex.Coords[1])});
  }
  for (std::size_t i = 0; i + 2 < context.Indices.size(); i += 3) {
    std::uint32_t a = context.Indices[i], b = context.Indices[i + 1], c = context.Indices[i + 2];
    // Measured on the float points, since rounding from double can flatten a thin triangle or
    // reverse its turn.
    const double turn = TurnZ(cap.Points[a], cap.Points[b], cap.Points[c]);
    if (turn == 0) {
      continue;
    }
    // For example (0,0), (0,1), (1,0) gives 0 * 0 - 1 * 1 = -1, so the last two corners change
    // places.
    if (turn < 0) {
      std::swap(b, c);
    }
    cap.Indices.insert(cap.Indices.end(), {a, b, c});
  }
  return cap;
}

}  // namespace merovin
