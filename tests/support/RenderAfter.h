#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "RenderedView.h"

namespace merovin {

// Performs a change and returns the picture the change itself asked for, once drawn in full. What
// was asked before is drawn and shown first, so a change that asks for no redraw fails here
// instead of riding on another's picture.
template <class TChange>
QImage RenderAfter(TRenderedView& view, TChange&& change) {
  view.repaint();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Busy(); }, 5000))
      << "the picture asked before never came";
  QSignalSpy finished(&view, &TRenderedView::PictureFinished);
  change();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() && !view.Busy(); }, 5000))
      << "the change asked for no picture";
  return view.Image().convertToFormat(QImage::Format_ARGB32);
}

// The first picture of a view just shown, once it is drawn.
inline QImage FirstPicture(const TRenderedView& view) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Image().isNull(); }, 5000))
      << "the view drew no first picture";
  return view.Image().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace merovin
