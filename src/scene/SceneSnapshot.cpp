/*
 * Walks the visible nodes depth first and lets each one's Record add what it draws, so a parent's
 * records come before its children's.
 */
#include "SceneSnapshot.h"

#include "Camera.h"

namespace merovin {

namespace {

void RecordVisible(const TControl3D& node, TSceneSnapshot& snapshot) {
  // Returning here hides the whole subtree, whatever the children's own visibility.
  if (!node.Visible())
    return;
  node.Record(snapshot);
  for (const auto& child : node.Children())
    RecordVisible(*child, snapshot);
}

}  // namespace

TSceneSnapshot TakeSnapshot(std::span<const std::unique_ptr<TControl3D>> nodes, TAlphaColor clear) {
  TSceneSnapshot snapshot{clear, ViewMatrix(DefaultCameraMatrix()), {}, {}};
  for (const auto& node : nodes)
    RecordVisible(*node, snapshot);
  return snapshot;
}

TPlacement PlacementOf(const TControl3D& node) {
  return {node.AbsoluteMatrix(), node.AbsoluteOpacity(), node.ZWrite(), node.TwoSide()};
}

}  // namespace merovin
