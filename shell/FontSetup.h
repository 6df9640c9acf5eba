#pragma once

// The forms and the style sheet name Windows fonts ("微软雅黑", SimSun,
// "Adobe Arabic") that Linux does not have. Mapping them to an installed CJK
// font keeps Chinese texts readable instead of showing empty boxes.
// Call once after the application object exists.
void installFontSubstitutions();
