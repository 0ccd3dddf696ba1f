// The floor of the start-up comparison: the least a program on KivraDemo's stack does to show
// its window. One SDL2 window of 946 x 461 points (borderless, on SDL's plain window surface as
// KivraDemo's backend asks for it), a Cairo surface on its pixels filled white, one line of text
// laid out and drawn by Pango in the same font, then the wait for events until the window is
// closed or the process is told to quit. GDK_SCALE=2 doubles the pixels, as for KivraDemo.

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Draw(SDL_Window* window, int scale) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_LockSurface(surface);
  cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                                CAIRO_FORMAT_RGB24, surface->w, surface->h,
                                                                surface->pitch);
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Inter, DejaVu Sans 13px");
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, "Default macOS style from Kivra", -1);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_move_to(cr, 16, 16);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);

  cairo_destroy(cr);
  cairo_surface_destroy(target);
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
}

} // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "kivra_floor_window: %s\n", SDL_GetError());
    return 1;
  }
  const char* gdkScale = std::getenv("GDK_SCALE");
  const int scale = gdkScale && std::strcmp(gdkScale, "2") == 0 ? 2 : 1;
  SDL_Window* window = SDL_CreateWindow("Floor", 40 * scale, 40 * scale, 946 * scale, 461 * scale,
                                        SDL_WINDOW_BORDERLESS);
  if (!window) {
    std::fprintf(stderr, "kivra_floor_window: %s\n", SDL_GetError());
    return 1;
  }
  Draw(window, scale);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Draw(window, scale);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
