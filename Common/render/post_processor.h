// Accumulation steps of multipass rendering carried out without an
// accumulation buffer: the renderer hands each step (load, add, return) to an
// installed post processor, which sums the passes in a second colour texture
// of the framebuffer object it renders into.
#pragma once

class renderpass_post_processor
{
public:
    virtual ~renderpass_post_processor();
    // operation: GL_ACCUM, GL_LOAD or GL_RETURN; value: the factor glAccum would take.
    virtual void process(unsigned operation, float value) = 0;
};

// Sums with weight 1: load copies the pass (attachment 0) into the sum
// (attachment 1), accum adds it, return copies the sum back. Each copy turns
// the picture upside down, so the sum is stored upside down and returned
// upright. The OpenGL state it changes is restored.
class accumulation_post_processor : public renderpass_post_processor
{
public:
    // The two colour textures of the framebuffer object (not owned) and their size.
    accumulation_post_processor(unsigned source_texture, unsigned accumulation_texture, int width, int height);
    ~accumulation_post_processor() override;
    void process(unsigned operation, float value) override;

private:
    unsigned m_source;
    unsigned m_accumulation;
    int m_height;
    int m_width;
};
