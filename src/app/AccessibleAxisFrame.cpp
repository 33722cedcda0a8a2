#include "AccessibleAxisFrame.h"

#include "AxisDirections.h"
#include "Camera.h"
#include "frmuMain.h"

namespace merovin {
namespace {

// The frame in words, or why there is no 3D view to show it.
QString FrameWords(const TfrmMain& form) {
  if (form.Viewport3D1 != nullptr && !form.Viewport3D1->DeviceAvailable())
    return form.Viewport3D1->Failure();
  if (form.Dummy1 == nullptr)
    return {};
  return QString::fromStdString(
      AxisDirections(form.Dummy1->AbsoluteMatrix(), DefaultCameraMatrix()));
}

}  // namespace

TAccessibleAxisFrame::TAccessibleAxisFrame(QWidget& view)
    : QAccessibleWidget(&view, QAccessible::Graphic) {}

QAccessibleInterface* TAccessibleAxisFrame::Create(const QString&, QObject* object) {
  auto* view = qobject_cast<QWidget*>(object);
  if (view == nullptr || view->objectName() != kViewName ||
      dynamic_cast<TfrmMain*>(view->window()) == nullptr) {
    return nullptr;
  }
  return new TAccessibleAxisFrame(*view);
}

void TAccessibleAxisFrame::Retell(TfrmMain& form) {
  const QString words = FrameWords(form);
  for (TArcDial* dial : {form.ArcDial_X, form.ArcDial_Y, form.ArcDial_Z})
    dial->SetAccessibleRemark(words);
  QAccessibleEvent event(form.Viewport3D1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

QString TAccessibleAxisFrame::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: {
      const auto* view = dynamic_cast<const TRenderedView*>(widget());
      return view != nullptr && !view->DeviceAvailable() ? view->Failure()
                                                         : QStringLiteral("Axis frame");
    }
    case QAccessible::Description: {
      // Read from the form at each question, so it always tells the frame as it stands now.
      const auto* form = dynamic_cast<const TfrmMain*>(widget()->window());
      return form != nullptr ? FrameWords(*form) : QString();
    }
    default:
      return QAccessibleWidget::text(t);
  }
}

}  // namespace merovin
