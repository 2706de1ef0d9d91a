#pragma once

namespace zel::desktop {

/// Names the installed Noto fonts, which cover every launch language, as the running engine's
/// fallback files. One that is missing is logged as a warning.
void useSystemFonts();

} // namespace zel::desktop
