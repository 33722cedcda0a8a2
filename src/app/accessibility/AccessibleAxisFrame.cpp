/*
 * Describes the rendered axis frame to assistive technology. Words derives the text from the
 * frame's current matrix and the default camera, or gives the view's failure; text and ShownText
 * build on it at each query, so no description is stored here. Retell pushes the same words to the
 * dials and notifies clients.
 */
#include "AccessibleAxisFrame.h"

#include <QCoreApplication>

#include "ArcDial.h"
#include "AxisDirections.h"
#include "Camera.h"
#include "Control3D.h"
#include "FramePhrases.h"
#include "RenderedView.h"

namespace merovin {

TAccessibleAxisFrame& TAccessibleAxisFrame::Install(const TSubject& subject) {
  // The query itself makes and caches an interface if the view has none, so whichever it returns
  // is removed before this one is registered.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(subject.View))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  auto* frame = new TAccessibleAxisFrame(subject);
  QAccessible::registerAccessibleInterface(frame);
  return *frame;
}

TAccessibleAxisFrame::TAccessibleAxisFrame(const TSubject& subject)
    : QAccessibleWidget(subject.View, QAccessible::Graphic),
      TAccessibleShownText(*subject.View),
      m_subject(subject) {}

QString TAccessibleAxisFrame::Words() const {
  if (!m_subject.View->DeviceAvailable())
    return m_subject.View->Failure();
  return QString::fromStdString(AxisDirections(
      m_subject.Frame->AbsoluteMatrix(), DefaultCameraMatrix(), TranslatedDirectionPhrases()));
}

void TAccessibleAxisFrame::Retell() {
  const QString words = Words();
  // The dials hold a copy of the words and must be given each new text; the view needs only the
  // event, since clients then ask it again.
  for (TArcDial* dial : m_subject.Dials)
    dial->SetAccessibleRemark(words);
  QAccessibleEvent event(m_subject.View, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

QString TAccessibleAxisFrame::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return m_subject.View->DeviceAvailable()
                 ? QCoreApplication::translate("AxisFrame", "Axis frame")
                 : m_subject.View->Failure();
    case QAccessible::Description:
      // Read at each question, so it always tells the frame as it stands now.
      return Words();
    default:
      return QAccessibleWidget::text(t);
  }
}

void* TAccessibleAxisFrame::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the text base comes before the conversion to void*, because with several bases
  // that subobject may lie at another address than this.
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TAccessibleAxisFrame::ShownText() const {
  const QString name = text(QAccessible::Name);
  const QString words = text(QAccessible::Description);
  // Without a view its name already says why.
  return words.isEmpty() || words == name ? name : name + QStringLiteral(": ") + words;
}

}  // namespace merovin
