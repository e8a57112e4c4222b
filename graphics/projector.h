// Projectors: how the view volume maps onto the window. The base holds the
// clip distances and the viewport; the derived kinds give the projection.
#pragma once

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/vector3.h"

class projector
{
public:
    projector() = default;
    projector(double near, double far) : m_near(near), m_far(far) {}
    virtual ~projector();
    // A new object of the same kind with every field copied; the caller owns it.
    virtual projector* clone() const = 0;
    virtual void get_projection_matrix(matrix<double, 4>& m) const = 0;
    // The unit direction from point towards the viewer.
    virtual vector3<double> get_viewvector(const vector3<double>& point, const camera& cam) const = 0;

    double get_nearplane_distance() const { return m_near; }
    void set_nearplane_distance(double d) { m_near = d; }
    double get_farplane_distance() const { return m_far; }
    void set_farplane_distance(double d) { m_far = d; }
    void set_viewport(double x, double y, double width, double height);
    void get_viewport(double& x, double& y, double& width, double& height) const;
    void get_viewport_matrix(matrix<double, 4>& m) const;
    // Viewport matrix · projection matrix.
    void get_matrix(matrix<double, 4>& m) const;

protected:
    projector(const projector&) = default;
    projector& operator=(const projector&) = default;

private:
    double m_near = 1.0;
    double m_far = 50.0;
    double m_vp_x = 0.0;
    double m_vp_y = 0.0;
    double m_vp_width = 800.0;
    double m_vp_height = 600.0;
};

class orthographic_projector : public projector
{
public:
    orthographic_projector() = default;
    orthographic_projector(double width, double height, double near, double far);
    orthographic_projector(const orthographic_projector&) = default;
    orthographic_projector& operator=(const orthographic_projector&) = default;
    ~orthographic_projector() override;

    orthographic_projector* clone() const override;
    void get_projection_matrix(matrix<double, 4>& m) const override;
    // The camera's reversed direction, whatever the point.
    vector3<double> get_viewvector(const vector3<double>& point, const camera& cam) const override;

    // A volume width × height centred on the view axis.
    void set_ortho_params(double width, double height, double near, double far);
    void set_ortho_params(double left, double right, double bottom, double top, double near, double far);
    double width() const { return m_right - m_left; }
    double height() const { return m_top - m_bottom; }

private:
    double m_left = -2.0;
    double m_right = 2.0;
    double m_top = 1.5;
    double m_bottom = -1.5;
};

class perspective_projector : public projector
{
public:
    perspective_projector() = default;
    perspective_projector(double hfov, double aspect, double near, double far);
    perspective_projector(const perspective_projector&) = default;
    perspective_projector& operator=(const perspective_projector&) = default;
    ~perspective_projector() override;

    perspective_projector* clone() const override;
    void get_projection_matrix(matrix<double, 4>& m) const override;
    vector3<double> get_viewvector(const vector3<double>& point, const camera& cam) const override;

    // Horizontal field of view in degrees, aspect ratio width over height.
    void set_perspective_params(double hfov, double aspect, double near, double far);
    void set_hfov(double hfov) { m_hfov = hfov; }
    void set_aspect_ratio(double aspect) { m_aspect = aspect; }
    double get_hfov() const { return m_hfov; }
    double get_aspect_ratio() const { return m_aspect; }

private:
    double m_hfov = 60.0;
    double m_aspect = 1.3333;
};

// Perspective with a free (off-centre) frustum given at the near plane.
class persp_projector_ex : public projector
{
public:
    persp_projector_ex() = default;
    persp_projector_ex(double left, double right, double bottom, double top, double near, double far);
    persp_projector_ex(const persp_projector_ex&) = default;
    persp_projector_ex& operator=(const persp_projector_ex&) = default;
    ~persp_projector_ex() override;

    persp_projector_ex* clone() const override;
    void get_projection_matrix(matrix<double, 4>& m) const override;
    vector3<double> get_viewvector(const vector3<double>& point, const camera& cam) const override;

    void set_perspective_params(double left, double right, double bottom, double top, double near, double far);

private:
    // A symmetric frustum until set_perspective_params is called.
    double m_left = -1.0;
    double m_right = 1.0;
    double m_bottom = -1.0;
    double m_top = 1.0;
};
