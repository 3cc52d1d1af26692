/*
 * Creates all particles at construction; a tick scheduled on entry then ages them and swaps each
 * one whose life is over for a fresh one, so their number stays the same. Drawing changes no
 * particle: place and opacity are worked out from its start, velocity and age. The random values
 * all come from around().
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/graphics/Canvas.h"

#include <numbers>
#include <random>

namespace engine {
namespace {

// Evenly spread: around(70, 40) gives 30 to 110. The generator has its default seed, so each run
// of the program draws the same sequence.
float around(float value, float variance) {
    static std::minstd_rand random;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(random);
}

} // namespace

ParticleEmitter* ParticleEmitter::create(std::string_view picture, ParticleSettings settings) {
    TexturePtr texture = findTexture(picture);
    return texture ? make<ParticleEmitter>(std::move(texture), settings) : nullptr;
}

ParticleEmitter::ParticleEmitter(TexturePtr texture, ParticleSettings settings)
    : _texture(std::move(texture)), _settings(settings) {
    for (int i = 0; i < settings.count; ++i)
        _particles.push_back(emit());
}

void ParticleEmitter::onEnter() {
    schedule("particles", 0, [this](float seconds) { advance(seconds); });
}

ParticleEmitter::Particle ParticleEmitter::emit() const {
    // Half a turn either way covers the full circle.
    const float angle = around(0, std::numbers::pi_v<float>);
    return {.start = {around(0, _settings.positionVariance.x), around(0, _settings.positionVariance.y)},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * around(_settings.speed, _settings.speedVariance),
            .size = around(_settings.startSize, _settings.startSizeVariance),
            .life = around(_settings.life, _settings.lifeVariance)};
}

void ParticleEmitter::advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        if (particle.age >= particle.life)
            particle = emit();
    }
}

void ParticleEmitter::draw(Canvas& canvas) {
    for (const Particle& particle : _particles) {
        const Size size(particle.size, particle.size);
        // A life of zero or less counts as spent, which avoids a division by zero.
        const float spent = particle.life > 0 ? particle.age / particle.life : 1;
        // Squaring delays the fade: at half its life a particle still has 1 - 0.25 = 75 % of its
        // opacity.
        canvas.draw(_texture->getPicture(), {particle.start + particle.velocity * particle.age - size.center(), size},
                    color::kWhite.withAlpha(static_cast<int>(kOpaque * (1 - spent * spent))));
    }
}

} // namespace engine
