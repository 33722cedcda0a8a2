/*
 * Turns a flattened outline into up to three meshes: a front cap, a back cap and the walls between
 * them. LocalContours first maps the points into the box, centres them and removes repeats, and
 * both caps and walls work from that one result, so their edges meet. The caps share a single
 * tessellation and differ only in depth and normal. The walls are built contour by contour, each
 * edge as its own quad with normals blended at the corners. BuildPathMeshes is the shortcut that
 * flattens and stretches a curved outline first.
 */
#include "ExtrudedOutline.h"

#include <vector>

#include "CapTessellator.h"
#include "MeshBuilder.h"

namespace merovin {

namespace {

struct TLocalContour {
  std::vector<TPoint2D> Points;  // no point repeats its predecessor, nor the first the last
  bool Closed = false;
};

std::vector<TLocalContour> LocalContours(const TFlatOutline& flat, const TBoxMapping& toBox,
                                         const TOutlineBox& box) {
  std::vector<TLocalContour> contours;
  for (const TFlatContour& contour : flat.Contours) {
    TLocalContour& local = contours.emplace_back();
    local.Closed = contour.Closed;
    for (const TPoint2D& point : contour.Points) {
      const TPoint2D inBox = toBox(point);
      const TPoint2D centred{inBox.X - box.Width / 2, inBox.Y - box.Height / 2};
      // Compared after mapping, because scaling and rounding can make two distinct outline points
      // equal.
      if (local.Points.empty() || !(local.Points.back() == centred)) {
        local.Points.push_back(centred);
      }
    }
    // A contour that returns to its start counts as closed even if it was not marked so. One pop
    // is enough: neighbours differ, so the new last point cannot equal the first. A flattened
    // square a, b, c, d, a becomes 4 points with 4 edges.
    if (local.Points.size() > 1 && local.Points.front() == local.Points.back()) {
      local.Points.pop_back();
      local.Closed = true;
    }
  }
  return contours;
}

TMesh3D BuildCap(const TCapTriangles& cap, float z, const TPoint3D& normal) {
  TMeshBuilder builder;
  for (const TPoint2D& p : cap.Points) {
    builder.AddVertex({p.X, p.Y, z}, normal);
  }
  for (std::size_t i = 0; i + 2 < cap.Indices.size(); i += 3) {
    builder.AddTriangle(cap.Indices[i], cap.Indices[i + 1], cap.Indices[i + 2], normal);
  }
  return builder.Take();
}

// Left of the travel on the y-down outline; the points differ, so the edge has a direction.
TPoint3D WallNormal(const TPoint2D& from, const TPoint2D& to) {
  // Travel along +X, from (0, 0) to (1, 0), gives (0, -1, 0), which is up on a y-down screen.
  return Normalised({to.Y - from.Y, from.X - to.X, 0}, {0, -1, 0});
}

void AddWalls(TMeshBuilder& builder, const TLocalContour& contour, float depth) {
  const std::vector<TPoint2D>& points = contour.Points;
  const std::size_t count = points.size();
  // A contour whose points all coincide is down to one point here and has no edge to raise.
  if (count < 2) {
    return;
  }
  // An open contour gets no wall from its last point back to its first, although the caps treat it
  // as closed.
  const std::size_t edges = contour.Closed ? count : count - 1;
  std::vector<TPoint3D> normals(edges);
  for (std::size_t e = 0; e < edges; ++e) {
    normals[e] = WallNormal(points[e], points[(e + 1) % count]);
  }

  // The free ends of an open contour have no neighbour and keep the normal of their own edge.
  const auto shared = [&](std::size_t e, std::size_t neighbour, bool exists) {
    return exists ? Bisector(normals[e], normals[neighbour]) : normals[e];
  };
  for (std::size_t e = 0; e < edges; ++e) {
    // The edge's own normal goes first into Bisector, so where a contour doubles back and the two
    // normals cancel, each wall keeps its own.
    const TPoint3D startNormal = shared(e, (e + edges - 1) % edges, contour.Closed || e > 0);
    const TPoint3D endNormal = shared(e, (e + 1) % edges, contour.Closed || e + 1 < edges);
    const TPoint2D& a = points[e];
    const TPoint2D& b = points[(e + 1) % count];
    const std::uint32_t a0 = builder.AddVertex({a.X, a.Y, -depth / 2}, startNormal);
    const std::uint32_t a1 = builder.AddVertex({a.X, a.Y, depth / 2}, startNormal);
    const std::uint32_t b0 = builder.AddVertex({b.X, b.Y, -depth / 2}, endNormal);
    const std::uint32_t b1 = builder.AddVertex({b.X, b.Y, depth / 2}, endNormal);
    builder.AddTriangle(a0, b1, b0, normals[e]);
    builder.AddTriangle(a0, a1, b1, normals[e]);
  }
}

}  // namespace

TBoxMapping StretchMapping(const TFlatOutline& flat, float width, float height) {
  const TBounds2D bounds = flat.Bounds();
  // The floor avoids a division by zero: an outline with no width maps every X to 0, the left side
  // of the box. Otherwise bounds from 10 to 30 and a width of 5 give 0.25, and X = 20 lands at
  // 2.5.
  const double scaleX = width / FlooredExtent(bounds.Width());
  const double scaleY = height / FlooredExtent(bounds.Height());
  // Bounds and factors are captured by value, so the mapping does not depend on the outline's
  // lifetime.
  return [bounds, scaleX, scaleY](const TPoint2D& p) {
    return TPoint2D{static_cast<float>((static_cast<double>(p.X) - bounds.MinX) * scaleX),
                    static_cast<float>((static_cast<double>(p.Y) - bounds.MinY) * scaleY)};
  };
}

TBoxMapping ScaleMapping(float factor) {
  return [factor](const TPoint2D& p) { return TPoint2D{p.X * factor, p.Y * factor}; };
}

TExtrudedMeshes ExtrudeOutline(const TFlatOutline& flat, const TBoxMapping& toBox,
                               const TOutlineBox& box, TExtrudedSides sides) {
  const std::vector<TLocalContour> contours = LocalContours(flat, toBox, box);
  TExtrudedMeshes meshes;

  /* Caps */
  if (sides.Contains(TExtrudedSide::esFront) || sides.Contains(TExtrudedSide::esBack)) {
    std::vector<std::vector<TPoint2D>> rings;
    rings.reserve(contours.size());
    for (const TLocalContour& contour : contours) {
      rings.push_back(contour.Points);
    }
    // Done only when a cap is wanted, so a request for the shaft alone cannot fail in the
    // tessellator.
    const TCapTriangles cap = TessellateEvenOdd(rings);
    if (sides.Contains(TExtrudedSide::esFront)) {
      meshes.Front = BuildCap(cap, -box.Depth / 2, {0, 0, -1});
    }
    if (sides.Contains(TExtrudedSide::esBack)) {
      meshes.Back = BuildCap(cap, box.Depth / 2, {0, 0, 1});
    }
  }

  /* Walls */
  if (sides.Contains(TExtrudedSide::esShaft)) {
    TMeshBuilder builder;
    for (const TLocalContour& contour : contours) {
      AddWalls(builder, contour, box.Depth);
    }
    meshes.Shaft = builder.Take();
  }
  return meshes;
}

TExtrudedMeshes BuildPathMeshes(const TOutline2D& outline, const TOutlineBox& box, float flatness,
                                TExtrudedSides sides) {
  // Flatness acts in the outline's own units, before stretching, so the number of points does not
  // depend on the box size.
  const TFlatOutline flat = FlattenOutline(outline, flatness);
  return ExtrudeOutline(flat, StretchMapping(flat, box.Width, box.Height), box, sides);
}

}  // namespace merovin
