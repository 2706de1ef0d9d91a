#pragma once

/// Running effects, for headers that only name them. They are held as `Life`.

namespace zel {

class AffectBuff;
class BaseAffect;

} // namespace zel
