/*
 * Defines the category, with messages below info level disabled by default.
 */
#include "ViewLog.h"

namespace merovin {

Q_LOGGING_CATEGORY(lcView, "merovin.view", QtInfoMsg)

}  // namespace merovin
