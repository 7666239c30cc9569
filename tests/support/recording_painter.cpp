#include "tests/support/recording_painter.h"
