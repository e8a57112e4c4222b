// The picture of a view's scene kept between paints: a view whose scene is
// the same as at its last paint (the same key of the renderer's walk, the same
// size and background) copies the kept colour, depth and stencil back instead
// of drawing the scene again, and draws only its overlays over it; anything
// else draws the scene, and keeps its picture once it was drawn twice alike.
#pragma once

#include <cstdint>
#include <memory>

namespace glutil {

class framebuffer;

class kept_scene_picture
{
public:
    kept_scene_picture();
    ~kept_scene_picture();
    kept_scene_picture(const kept_scene_picture&) = delete;
    kept_scene_picture& operator=(const kept_scene_picture&) = delete;

    // Off: every paint draws its scene and keeps nothing (comparisons of
    // tests and benchmarks); the picture kept before stays for its key.
    void set_enabled(bool on);
    bool enabled() const { return m_enabled; }
    // The colour the panel clears to before its scene (components 0 to 1).
    void set_background(const float* rgb);

    // The key of the picture of a scene key at the size; 0 for none.
    std::uint64_t key_of(std::uint64_t scene_key, int width, int height) const;
    // Copies the kept picture into the bound framebuffer (its colour, depth
    // and stencil) when it has the key: true then. Needs a current context.
    bool restore(std::uint64_t key);
    // Told after a paint drew its scene into the bound framebuffer under the
    // key: the picture is kept when the paint before drew the same scene (a
    // scene that changes at every paint, as in a drag, is never copied; one
    // that stays is kept from its second paint on).
    void drawn(std::uint64_t key, int width, int height);
    // Keeps the bound framebuffer's picture of the size under the key.
    void keep(std::uint64_t key, int width, int height);
    // The next paint draws its scene anew.
    void drop() { m_key = 0; }
    // Deletes the copy (a context of the share group current), or forgets it
    // (the share group is gone).
    void release();
    void forget();

    // Paints that copied the kept picture, that drew their scene, and that
    // kept theirs (tests).
    std::uint64_t restores() const { return m_restores; }
    std::uint64_t draws() const { return m_draws; }
    std::uint64_t keeps() const { return m_keeps; }

private:
    std::unique_ptr<framebuffer> m_copy;
    std::uint64_t m_key = 0;
    std::uint64_t m_last_drawn = 0;
    std::uint64_t m_background = 0;
    std::uint64_t m_draws = 0;
    std::uint64_t m_restores = 0;
    std::uint64_t m_keeps = 0;
    bool m_enabled = true;
};

} // namespace glutil
