#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "AlphaColor.h"
#include "Control3D.h"
#include "Grid3D.h"
#include "Material.h"
#include "Math3D.h"
#include "Shape3D.h"

namespace merovin {

// Where a node is drawn and how it meets the depth buffer, as it stood at the snapshot.
struct TPlacement {
  TMatrix3D Model;
  float Opacity = 1;
  bool ZWrite = true;
  bool TwoSide = false;
};

// Geometry shared with the node that built it; never changed once built. Identity expires when the
// node goes, and Version grows with each change, so a renderer knows what to keep and when to
// upload again.
template <class T>
struct TGeometryRecord {
  std::weak_ptr<const void> Identity;
  std::uint64_t Version = 0;
  std::shared_ptr<const T> Data;
};

// A lit shape: its meshes, each with a copy of its material's settings.
struct TShapeRecord {
  TPlacement Placement;
  TGeometryRecord<std::vector<TMesh3D>> Geometry;
  std::vector<TMaterial> Materials;
};

// Unlit lines, one pixel wide.
struct TLinesRecord {
  TPlacement Placement;
  TGeometryRecord<std::vector<TLineVertex>> Geometry;
};

// A directional light; Direction is of unit length.
struct TLightRecord {
  TPoint3D Direction;
  TAlphaColor Diffuse = 0;
  TAlphaColor Specular = 0;
  TAlphaColor Ambient = 0;
};

using TDrawRecord = std::variant<TShapeRecord, TLinesRecord>;

// Everything one picture of a scene shows, in plain data that holds no node: taken on the thread
// that owns the nodes and drawn on any other.
struct TSceneSnapshot {
  TAlphaColor Clear = 0;
  TMatrix3D View;  // through the camera
  std::vector<TLightRecord> Lights;
  // In drawing order.
  std::vector<TDrawRecord> Draws;
};

// The visible nodes under `nodes`, depth first, through the default camera.
TSceneSnapshot TakeSnapshot(std::span<const std::unique_ptr<TControl3D>> nodes, TAlphaColor clear);

// The placement `node` has now.
TPlacement PlacementOf(const TControl3D& node);

}  // namespace merovin
