#include "zel/battle/units/skills/base_skill.h"

namespace zel {

BaseSkill::~BaseSkill() = default;

} // namespace zel
