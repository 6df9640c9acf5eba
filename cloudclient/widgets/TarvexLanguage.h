#pragma once

// The language of this build: 0 for TarvexEng, 1 for TarvexChinese. Each
// program is compiled from the same sources with its own value.
#ifndef TARVEX_IS_CHINESE
#error "TARVEX_IS_CHINESE must be defined by the build (0 or 1)"
#endif

constexpr bool kTarvexIsChinese = TARVEX_IS_CHINESE != 0;
