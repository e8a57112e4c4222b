// The one include of the OpenGL, GLEW and GLU headers for the renderer's own
// sources. GLEW must come before any other OpenGL header, so sources that use
// Qt's OpenGL classes never include this file (and the other way round).
#pragma once

#include <GL/glew.h>

#include <GL/glu.h>
