#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Math3D.h"

namespace merovin {

// One dial turned by a number of degrees, a whole number of its 10-degree steps; negative turns
// back.
struct TDialTurn {
  TAxis Axis = TAxis::X;
  int Degrees = 0;

  friend bool operator==(const TDialTurn&, const TDialTurn&) = default;
};

// A picture to write instead of showing the window.
struct TPictureRequest {
  QString Path;
  std::vector<TDialTurn> Turns;
  // The view's size in pixels; none keeps the window's own.
  std::optional<QSize> SizePx;
};

// What the arguments ask for: to end at once with ExitCode after what was printed (help,
// version, or a usage error), to write a picture, or else to show the window.
struct TCommandLine {
  std::optional<int> ExitCode;
  std::optional<TPictureRequest> Picture;
  QString Output;  // for standard output
  QString Errors;  // for standard error, every line ending in '\n'
};

inline constexpr int kUsageExitCode = 2;

// The arguments as main receives them, the program's name first. Qt's own options (-platform,
// -style, ...) are left for the application object.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Parses, prints what it has to say; the exit code when the program ends here.
std::optional<int> HandleCommandLine(int argc, char** argv,
                                     std::optional<TPictureRequest>& picture);

}  // namespace merovin
