#pragma once

#include "AxisDirections.h"
#include "OrientationReport.h"

namespace merovin {

// The frame's words, which src/frame builds without Qt, in the application's language.
TDirectionPhrases TranslatedDirectionPhrases();
TReportPhrases TranslatedReportPhrases();

}  // namespace merovin
