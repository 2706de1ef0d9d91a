/*
 * Gives graphics, shadows and particle systems the same pair of overloads for reading and setting
 * their colour; a particle system trades in its whole `StartColor`, the others in a single
 * `Color`.
 */
#include "zel/presentation/groups/recorded_colors.h"

#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/ui/graphics/graphic.h"
#include "zel/platform/ui/graphics/shadow.h"

namespace zel {

Color groupColorOf(const Graphic& graphic) {
    return graphic.color();
}

Color groupColorOf(const Shadow& effect) {
    return effect.effectColor();
}

StartColor groupColorOf(const ParticleSystem& system) {
    return system.main.startColor;
}

void setGroupColor(Graphic& graphic, Color color) {
    graphic.color(color);
}

void setGroupColor(Shadow& effect, Color color) {
    effect.effectColor(color);
}

void setGroupColor(ParticleSystem& system, const StartColor& color) {
    system.main.startColor = color;
}

} // namespace zel
