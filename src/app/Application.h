#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "AccessibilityStatus.h"
#include "FailureReporter.h"
#include "Form.h"
#include "PlatformStart.h"
#include "QtClockTimer.h"

namespace merovin {

// The text shown for an exception message: "." appended when the last character's code is above
// that of "."; an empty message stays empty.
QString WithFullStop(const QString& message);

// The application object as the reporter of failed handlers and paints; null when the process's
// application object is none of ours.
TFailureReporter* ApplicationFailureReporter();

// The application object: records the forms, builds and runs them, and reports an exception that
// escapes an event handler or a paint, after which the loop goes on.
class TApplication : private TPlatformStart, public QApplication, public TFailureReporter {
 public:
  // Receives the exception's text, full stop applied.
  using TExceptionReporter = std::function<void(const QString& text)>;

  TApplication(int& argc, char** argv);

  // Qt's constructor has prepared everything already; the entry still makes the call.
  void Initialize() {}

  // The application object of this process; only valid while it exists.
  static TApplication& Current() { return *static_cast<TApplication*>(instance()); }

  // The one clock of every property animation in the program.
  TAnimationClock& AnimationClock() { return m_clockHost.Clock(); }

  // The desktop's accessibility status; null where the program was asked to take Qt's
  // accessibility as always on.
  TAccessibilityStatus* AccessibilityStatus() { return m_accessibilityStatus.get(); }

  // Records the class and the variable to receive the instance; builds nothing until Run.
  template <class TFormClass>
  void CreateForm(TFormClass*& variable) {
    static_assert(std::is_base_of_v<TForm, TFormClass>);
    m_recipes.push_back({[] { return std::unique_ptr<TForm>(std::make_unique<TFormClass>()); },
                         [&variable](TForm* form) { variable = static_cast<TFormClass*>(form); }});
  }

  // Builds the recorded forms in order, shows the first, the main form, and runs the event loop
  // until the main form closes; then frees every form and sets the variables to nullptr. Returns
  // the loop's exit code, 0 after the close; with no form recorded, 0 at once.
  int Run();

  // Null outside Run.
  TForm* MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().form.get(); }

  // By default a message box.
  const TExceptionReporter& ExceptionReporter() const { return m_reporter; }
  void SetExceptionReporter(TExceptionReporter reporter) { m_reporter = std::move(reporter); }

  // While the reporter is busy (a box's own loop can meet the same failing paint again), the text
  // goes to standard error instead of a nested report.
  void ShowException(const QString& message);
  // The exception's message through ShowException.
  void ReportFailure(std::exception_ptr failure) override;

  // The last backstop: the program's own boundaries catch first (RunAtBoundary). What escapes on
  // another thread is reported on the GUI thread.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  struct TFormRecipe {
    std::function<std::unique_ptr<TForm>()> create;
    std::function<void(TForm*)> assign;
  };

  struct TBuiltForm {
    std::unique_ptr<TForm> form;
    std::function<void(TForm*)> assign;
  };

  void FreeForms();
  // An event for an object of another thread, such as the view's render thread.
  bool NotifyOffTheGuiThread(QObject* receiver, QEvent* event);
  // Gives every window the program's icon once the main form's first picture is out.
  void GiveIconAfterFirstPicture(const QObject* receiver, const QEvent& event);

  std::vector<TFormRecipe> m_recipes;
  std::vector<TBuiltForm> m_forms;
  TExceptionReporter m_reporter;
  bool m_reporting = false;
  bool m_iconGiven = false;
  TQtClockTimer m_clockHost;
  std::unique_ptr<TAccessibilityStatus> m_accessibilityStatus;
};

}  // namespace merovin
