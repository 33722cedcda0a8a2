#include "AccessibleAxisFrame.h"

#include "AxisDirections.h"
#include "Camera.h"
#include "frmuMain.h"

namespace merovin {

TAccessibleAxisFrame::TAccessibleAxisFrame(QWidget& view)
    : QAccessibleWidget(&view, QAccessible::Graphic), m_camera(DefaultCameraMatrix()) {}

QAccessibleInterface* TAccessibleAxisFrame::Create(const QString&, QObject* object) {
  auto* view = qobject_cast<QWidget*>(object);
  if (view == nullptr || view->objectName() != kViewName ||
      dynamic_cast<TfrmMain*>(view->window()) == nullptr) {
    return nullptr;
  }
  return new TAccessibleAxisFrame(*view);
}

void TAccessibleAxisFrame::FrameTurned(QWidget& form) {
  if (auto* view = form.findChild<QWidget*>(kViewName)) {
    QAccessibleEvent event(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QString TAccessibleAxisFrame::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return QStringLiteral("Axis frame");
    case QAccessible::Description: {
      // Read from the form at each question, so it always tells the frame as it stands now.
      const auto* form = dynamic_cast<const TfrmMain*>(widget()->window());
      if (form == nullptr || form->Dummy1 == nullptr)
        return {};
      return QString::fromStdString(AxisDirections(form->Dummy1->AbsoluteMatrix(), m_camera));
    }
    default:
      return QAccessibleWidget::text(t);
  }
}

}  // namespace merovin
