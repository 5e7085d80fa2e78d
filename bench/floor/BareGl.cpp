// bare-gl WIDTH HEIGHT [VERTICES]: the least that a program needs to draw the game's quads with OpenGL ES 2.
// They are textured, tinted and blended, in one call, from one array and one small texture.
// VERTICES is a file of the renderer's triangles; without it, one quad fills the surface. It draws a frame
// and prints "drawn", and does so again for every line of its input.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Vertex {
  float x, y, u, v;
  Uint32 color = 0xFFFFFFFF;
};

constexpr int kTextureSide = 64;
constexpr Uint32 kTranslucentGrey = 0xC0808080;

constexpr const char* kVertexShader = R"(
  uniform vec2 surface;
  attribute vec4 place;
  attribute vec4 color;
  varying vec2 at;
  varying vec4 tint;
  void main() { gl_Position = vec4(place.xy / surface * 2.0 - 1.0, 0.0, 1.0); at = place.zw; tint = color; })";

constexpr const char* kFragmentShader = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 at;
  varying vec4 tint;
  void main() { gl_FragColor = texture2D(picture, at) * tint; })";

SDL_Window* openWindow(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

std::vector<Vertex> fullQuad(float width, float height) {
  const Vertex low{0, 0, 0, 0}, high{width, height, 1, 1};
  return {low, {width, 0, 1, 0}, high, low, high, {0, height, 0, 1}};
}

std::vector<Vertex> readVertices(const char* path) {
  std::vector<Vertex> vertices;
  FILE* file = std::fopen(path, "rb");
  if (!file) return vertices;
  for (Vertex vertex; std::fread(&vertex, sizeof vertex, 1, file) == 1;) vertices.push_back(vertex);
  std::fclose(file);
  return vertices;
}

/// Uses the default texture and vertex arrays in our own memory, which ES 2 allows.
void setUp(const std::vector<Vertex>& vertices, float width, float height) {
  const GLuint program = glCreateProgram();
  for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &kVertexShader : &kFragmentShader, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "surface"), width, height);

  const GLuint place = glGetAttribLocation(program, "place"), color = glGetAttribLocation(program, "color");
  glVertexAttribPointer(place, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
  glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
  for (const GLuint attribute : {place, color}) glEnableVertexAttribArray(attribute);

  const std::vector<Uint32> texels(kTextureSide * kTextureSide, kTranslucentGrey);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return EXIT_FAILURE;
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  const std::vector<Vertex> vertices = argc > 3 ? readVertices(argv[3]) : fullQuad(width, height);
  if (vertices.empty() || !openWindow(width, height)) return EXIT_FAILURE;
  setUp(vertices, width, height);
  do {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
    if (glGetError() != GL_NO_ERROR) return EXIT_FAILURE;
    std::puts("drawn");
    std::fflush(stdout);
  } while (std::getchar() != EOF);
  return EXIT_SUCCESS;
}
