#include "PictureWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <array>

#include "PngFile.h"
#include "ProgramLine.h"
#include "frmuMain.h"

namespace merovin {

namespace {

constexpr int kPictureTimeoutMs = 60000;

int Fail(const QString& line) {
  TellLine(QCoreApplication::applicationName().toStdString(), line.toStdString());
  return 1;
}

// The view's next picture, painted as the screen shows it; null where the view cannot draw.
QImage DrawnPicture(TRenderedView& view) {
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&view, &TRenderedView::PictureFinished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(&view, &TRenderedView::DeviceFailed, &loop, &QEventLoop::quit);
  QTimer timeout;
  timeout.setSingleShot(true);
  QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  timeout.start(kPictureTimeoutMs);
  view.RequestRedraw();
  // A hidden widget is painted only when asked to.
  view.grab();
  if (!finished && view.DeviceAvailable())
    loop.exec();
  if (!finished)
    return {};
  return view.grab().toImage();
}

}  // namespace

void PrepareForPicture() {
  qputenv("QT_SCALE_FACTOR", "1");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

int WritePicture(const TPictureRequest& request) {
  TfrmMain form;
  const std::array dials{form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z};
  for (const TDialTurn& turn : request.Turns) {
    TArcDial& dial = *dials.at(static_cast<std::size_t>(turn.Axis));
    dial.Step(turn.Degrees / static_cast<int>(dial.Frequency()));
  }
  TRenderedView& view = *form.Viewport3D1;
  if (request.SizePx) {
    // The view fills what the bar leaves of the form.
    form.SetClientWidth(request.SizePx->width());
    form.SetClientHeight(request.SizePx->height() + form.ClientHeight() - view.height());
  }
  const QImage picture = DrawnPicture(view);
  // A view that cannot draw has said why in its own line.
  if (!view.DeviceAvailable())
    return 1;
  if (picture.isNull())
    return Fail(
        QCoreApplication::translate("Picture", "cannot draw the picture: the view drew none"));
  if (const QString failure = SavePng(picture, request.Path); !failure.isEmpty())
    //: %1: the file's path; %2: why.
    return Fail(
        QCoreApplication::translate("Picture", "cannot write %1: %2").arg(request.Path, failure));
  return 0;
}

}  // namespace merovin
