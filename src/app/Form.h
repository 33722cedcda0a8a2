#pragma once

#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

namespace merovin {

enum class TFormPosition { poDesigned, poScreenCenter };

// How the form places a top-level child: alBottom children first, stacked up from the bottom edge
// at full width keeping their height, in the order they were aligned; alClient gets what is left.
enum class TAlignLayout { alNone, alClient, alBottom };

// A screen's whole area, and the part of it windows may use (panels and docks aside).
struct TScreenArea {
  QRect Whole;
  QRect Available;
};

// Top-left corner of a window of outer size `outer` (decoration included) centred on the screen's
// whole area, a half pixel to the even neighbour; never above or left of the available area, so
// that a window larger than the screen keeps its title bar within reach.
QPoint CentredTopLeft(const TScreenArea& screen, const QSize& outer);

// The same on the primary screen (other screens aside), `screens` listed as Qt lists them, the
// primary first; with none, the window goes to the origin.
QPoint ScreenCentredTopLeft(std::span<const TScreenArea> screens, const QSize& outer);

// A top-level window. Its widget size is its client area.
class TForm : public QWidget {
 public:
  static constexpr QRgb kBackgroundFill = 0xFFF1F1F1;

  TForm();

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  int ClientWidth() const { return width(); }
  void SetClientWidth(int clientWidth);
  int ClientHeight() const { return height(); }
  void SetClientHeight(int clientHeight);

  // poScreenCenter centres the window on the primary screen each time it is shown.
  TFormPosition Position() const { return m_position; }
  void SetPosition(TFormPosition position) { m_position = position; }

  // Fills the whole client area, without outline.
  QRgb BackgroundFill() const { return m_backgroundFill; }
  void SetBackgroundFill(QRgb fill);

  // child must be a child widget of this form.
  TAlignLayout Align(const QWidget& child) const;
  void SetAlign(QWidget& child, TAlignLayout align);

 protected:
  // Fills the background; what it throws is reported, not passed to the window system.
  virtual void Draw();
  void paintEvent(QPaintEvent* event) final;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct TAlignedChild {
    QPointer<QWidget> widget;
    TAlignLayout align = TAlignLayout::alNone;
  };

  void Realign();

  TFormPosition m_position = TFormPosition::poDesigned;
  QRgb m_backgroundFill = kBackgroundFill;
  std::vector<TAlignedChild> m_alignedChildren;
};

}  // namespace merovin
