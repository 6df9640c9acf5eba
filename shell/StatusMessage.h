#pragma once

#include "TranslatableText.h"

// A status-line message: said again in the new language when the language
// changes, reasons from the reader and the sound output included.
using StatusMessage = TranslatableText;
