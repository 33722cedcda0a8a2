#pragma once

#include <QWidget>

namespace merovin {

// A container that draws nothing and takes no pointer input of its own. QWidget's own handlers
// ignore pointer events, which passes them on to the parent; marking the layout transparent for the
// pointer instead would hide its children from it too.
class TLayout : public QWidget {
 public:
  explicit TLayout(QWidget* parent) : QWidget(parent) {}
};

}  // namespace merovin
