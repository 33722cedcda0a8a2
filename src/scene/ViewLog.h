#pragma once

#include <QLoggingCategory>

namespace merovin {

// The steps of a view's way to its first picture, for whoever wants to time them; off by default
// (QT_LOGGING_RULES="merovin.view.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcView)

}  // namespace merovin
