/*
 * Puts the directions of the main form's axes into words for assistive technology. Words builds
 * the text afresh at each call; text and ShownText answer questions with it, while Retell pushes
 * it to the dials and announces the change.
 */
#include "AccessibleAxisFrame.h"

#include "AxisDirections.h"
#include "Camera.h"
#include "frmuMain.h"

namespace merovin {
QString TAccessibleAxisFrame::Words(const TfrmMain& form) {
  // A failed view outranks the axes, while a form whose view pointer is null still tells them.
  if (form.Viewport3D1 != nullptr && !form.Viewport3D1->DeviceAvailable())
    return form.Viewport3D1->Failure();
  if (form.Dummy1 == nullptr)
    return {};
  return QString::fromStdString(
      AxisDirections(form.Dummy1->AbsoluteMatrix(), DefaultCameraMatrix()));
}

TAccessibleAxisFrame::TAccessibleAxisFrame(QWidget& view)
    : QAccessibleWidget(&view, QAccessible::Graphic), TAccessibleShownText(view) {}

// Null lets Qt go on to its other factories, so widgets not meant here keep their usual interface.
QAccessibleInterface* TAccessibleAxisFrame::Create(const QString&, QObject* object) {
  auto* view = qobject_cast<QWidget*>(object);
  if (view == nullptr || view->objectName() != kViewName ||
      dynamic_cast<TfrmMain*>(view->window()) == nullptr) {
    return nullptr;
  }
  return new TAccessibleAxisFrame(*view);
}

// Unlike Words, this needs the view and all three dials to exist.
void TAccessibleAxisFrame::Retell(TfrmMain& form) {
  const QString words = Words(form);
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
      return form != nullptr ? Words(*form) : QString();
    }
    default:
      return QAccessibleWidget::text(t);
  }
}

// The text interface is a separate base subobject, so the cast must precede the conversion to
// void*; a bare this would give Qt the wrong address.
void* TAccessibleAxisFrame::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Words "W" give "Axis frame: W"; empty words give the name without a colon.
QString TAccessibleAxisFrame::ShownText() const {
  const QString name = text(QAccessible::Name);
  const QString words = text(QAccessible::Description);
  // Without a view its name already says why.
  return words.isEmpty() || words == name ? name : name + QStringLiteral(": ") + words;
}

}  // namespace merovin
