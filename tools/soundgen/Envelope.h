#pragma once
// Attack, decay towards a sustain level, and a release once the gate closes. Attack and
// release are raised-cosine curves, so a voice never starts or stops with a click.
namespace soundgen {

class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release)
        : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}
    // Rises, stays at full level while the gate is open, then releases.
    static Envelope Hold(double attack, double release) { return {attack, 1, 1, release}; }

    // Level at `t` seconds into a note held for `gate` seconds.
    double Level(double t, double gate) const;
    // Seconds until the level is back to zero.
    double Length(double gate) const { return gate + release_; }

private:
    double Held(double t) const;

    double attack_, decay_, sustain_, release_;
};

}  // namespace soundgen
