// Ends the process right after the view's first picture has reached the display server, with the
// time marks of the way there and the peak resident memory.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "BenchHooks.h"
#include "ViewLog.h"

namespace merovin::bench {
namespace {

// The executable and its libraries are loaded; main is about to run.
void MarkLoaded() {
  Mark("loaded");
}
Q_CONSTRUCTOR_FUNCTION(MarkLoaded)

// The view tells each step of its way to the first picture in its logging category; each becomes a
// mark of that name.
void MarkViewSteps(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category && std::strcmp(context.category, lcView().categoryName()) == 0) {
    Mark(qPrintable(message));
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void WatchFirstPicture() {
  Mark("application");
  TViewWatch::Install([](const TMeasuredView& view) {
    // Not before: the application installs a handler of its own while it is being made.
    qInstallMessageHandler(MarkViewSteps);
    QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(lcView().categoryName()));
    view.OnPresented(&view.Object(), [](bool) {
      Mark("picture");
      ReportAndExit();
    });
  });
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPicture)

}  // namespace
}  // namespace merovin::bench
