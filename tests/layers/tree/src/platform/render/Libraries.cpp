#include <SDL.h>       // SDL outside the back-end
#include <epoxy/gl.h>  // OpenGL outside the back-end
#include <ft2build.h>  // FreeType outside text
