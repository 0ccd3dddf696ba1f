#pragma once

// A window's pixels in memory that the X server shares with us (MIT-SHM), put on the window
// rectangle by rectangle. The pixels are 32 bits with red, green and blue where Cairo keeps
// them, the layout of the usual 24-bit TrueColor visual.
//
// The server maps shared memory lazily: the first time it reads a page of a new segment costs
// it a page fault, some 5 ms for a window of 946 x 483 pixels and 20 ms at twice the scale. A
// new framebuffer has the server read every page at once (into a scratch pixmap one pixel
// wide), without waiting for it: the server does that while the program is still getting its
// first picture ready, and the first real put costs what any later one does.
//
// Our own first write to each page costs a fault as well (some 5 ms at 1x and 20 ms at 2x on a
// virtual machine, most of the first paint's clearing of the window): a new framebuffer has the
// kernel map all its pages for writing at once, in a thread of its own, while the first picture
// is got ready; the first use of the pixels waits for that.
//
// The segment is readable and writable by its owner only.

#include <cstdint>
#include <future>
#include <memory>

typedef struct _XDisplay Display;
struct _XImage;

namespace Native {

class TX11Framebuffer {
public:
  // Width x Height pixels for the X window Window on Display (not owned). Nothing where the
  // server cannot share memory with us (it runs on another host, or lacks the extension) or
  // the window's visual keeps its pixels otherwise.
  static std::unique_ptr<TX11Framebuffer> Create(Display* display, unsigned long window,
                                                 int width, int height);
  ~TX11Framebuffer();
  TX11Framebuffer(const TX11Framebuffer&) = delete;
  TX11Framebuffer& operator=(const TX11Framebuffer&) = delete;

  uint8_t* Pixels() const;
  int Width() const;
  int Height() const;
  int Stride() const; // bytes per row

  // Sends the rectangle X, Y, W, H (pixels, within the framebuffer) to the window.
  void Put(int x, int y, int w, int h);
  // Waits until the server has read what was put, so that the pixels may be drawn again.
  void Finish();

private:
  struct TSegment;
  TX11Framebuffer(Display* display, unsigned long window, std::unique_ptr<TSegment> segment);
  // Has the server read every page of the segment (see above).
  void WarmUp();
  // Has the kernel map every page of the segment for our writes (see above).
  void MapPagesAhead();

  Display* FDisplay;
  unsigned long FWindow;
  std::unique_ptr<TSegment> FSegment;
  std::future<void> FPagesMapped; // until the pages are mapped
};

} // namespace Native
