#include "Application.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QWindow>
#include <exception>
#include <utility>

#include "LargeBuffers.h"
#include "ProgramLine.h"

namespace merovin {

namespace {

// Where the build puts the program's icon, one image per size (see packaging/).
constexpr char kIconFolder[] = ":/merovin/icon";
constexpr char kDesktopFileName[] = "merovin";

QIcon ProgramIcon() {
  QIcon icon;
  for (const QFileInfo& image : QDir(kIconFolder).entryInfoList(QDir::Files))
    icon.addFile(image.filePath());
  return icon;
}

void ShowInMessageBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace

QString WithFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') {
    return message + u'.';
  }
  return message;
}

TApplication::TApplication(int& argc, char** argv)
    : TPlatformStart(argc, argv), QApplication(argc, argv), m_reporter(ShowInMessageBox) {
  Started();
  // The 3D view has a native window of its own on X11; the bar beside it stays painted with the
  // window, as Qt would otherwise make it native too.
  setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  ReturnLargeBuffersWhenFreed();
  // Only the main form's close ends the program, whatever other windows stay open.
  setQuitOnLastWindowClosed(false);
  setDesktopFileName(kDesktopFileName);
  if (!AccessibilityAlwaysOn())
    m_accessibilityStatus = std::make_unique<TAccessibilityStatus>();
}

int TApplication::Run() {
  struct TFormsRelease {
    TApplication& application;
    ~TFormsRelease() { application.FreeForms(); }
  } release{*this};

  const auto recipes = std::exchange(m_recipes, {});
  for (const auto& recipe : recipes) {
    m_forms.push_back({recipe.create(), recipe.assign});
    recipe.assign(m_forms.back().form.get());
  }
  if (m_forms.empty()) {
    return 0;
  }
  MainForm()->show();
  return exec();
}

TFailureReporter* ApplicationFailureReporter() {
  return dynamic_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::ShowException(const QString& message) {
  const QString text = WithFullStop(message);
  if (m_reporting) {
    TellLine(applicationName().toStdString(), text.toStdString());
    return;
  }
  struct TReportingScope {
    bool& reporting;
    explicit TReportingScope(bool& flag) : reporting(flag) { reporting = true; }
    ~TReportingScope() { reporting = false; }
  } scope(m_reporting);
  m_reporter(text);
}

void TApplication::ReportFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& exception) {
    ShowException(QString::fromUtf8(exception.what()));
  } catch (...) {
    //: The message of a failure that names no reason.
    ShowException(QCoreApplication::translate("Application", "Unknown exception"));
  }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  if (QThread::currentThread() != thread())
    return NotifyOffTheGuiThread(receiver, event);
  try {
    const bool handled = QApplication::notify(receiver, event);
    GiveIconAfterFirstPicture(receiver, *event);
    if (event->type() == QEvent::Close && event->isAccepted() && receiver == MainForm()) {
      QCoreApplication::exit(0);
    }
    return handled;
  } catch (...) {
    ReportFailure(std::current_exception());
  }
  return false;
}

bool TApplication::NotifyOffTheGuiThread(QObject* receiver, QEvent* event) {
  // The forms, the icon and the reporter's boxes belong to the GUI thread; a failure travels there.
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    QMetaObject::invokeMethod(
        this, [this, failure = std::current_exception()] { ReportFailure(failure); },
        Qt::QueuedConnection);
  }
  return false;
}

void TApplication::GiveIconAfterFirstPicture(const QObject* receiver, const QEvent& event) {
  // Decoding nine images and handing them to the window system took longer than anything else
  // the form adds before its first picture; nobody sees the icon arrive a moment later.
  if (m_iconGiven || event.type() != QEvent::Expose || !MainForm() ||
      receiver != MainForm()->windowHandle())
    return;
  m_iconGiven = true;
  setWindowIcon(ProgramIcon());
}

void TApplication::FreeForms() {
  // Variables first, so no form meets a dangling one while the others are freed.
  for (const auto& built : m_forms) {
    built.assign(nullptr);
  }
  while (!m_forms.empty()) {
    m_forms.pop_back();
  }
}

}  // namespace merovin
