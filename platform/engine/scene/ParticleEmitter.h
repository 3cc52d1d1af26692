// An explosion of small pictures that fly outward and fade.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Each variance is the most by which a particle differs from the value before it, either way.
struct ParticleSettings {
    int count = 20;
    float startSize = 15;
    float startSizeVariance = 5;
    Vec2 positionVariance{};
    /// Points a second.
    float speed = 70;
    float speedVariance = 40;
    /// Seconds.
    float life = 4;
    float lifeVariance = 1.5f;
};

/// Replaces every particle that dies, until it is removed.
class ParticleEmitter : public Node {
public:
    /// Null when the picture is missing.
    static ParticleEmitter* create(std::string_view picture, ParticleSettings settings);
    ParticleEmitter(TexturePtr texture, ParticleSettings settings);

    const ParticleSettings& getSettings() const { return _settings; }
    std::string getPictureName() const override { return _texture->getName(); }
    void onEnter() override;

protected:
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        float size = 0;
        float age = 0;
        float life = 0;
    };

    Particle emit() const;
    void advance(float seconds);

    TexturePtr _texture;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
};

} // namespace engine
