#include "platform/native/X11Framebuffer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <system_error>

namespace Native {

namespace {

// Set by the error handler that watches the attachment.
bool AttachFailed = false;

int NoteAttachError(Display*, XErrorEvent*) {
  AttachFailed = true;
  return 0;
}

} // namespace

struct TX11Framebuffer::TSegment {
  XShmSegmentInfo Info{};
  XImage* Image = nullptr; // its data is the segment, not the image's to free
  GC Gc = nullptr;
};

std::unique_ptr<TX11Framebuffer> TX11Framebuffer::Create(Display* display, unsigned long window,
                                                         int width, int height) {
  if (!display || window == None || width <= 0 || height <= 0 || !XShmQueryExtension(display))
    return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF)
    return nullptr;

  auto segment = std::make_unique<TSegment>();
  segment->Info.shmid = -1;
  segment->Info.shmaddr = reinterpret_cast<char*>(-1);
  // Whatever step fails, what the earlier ones made goes again.
  auto fail = [&]() -> std::unique_ptr<TX11Framebuffer> {
    if (segment->Image) {
      segment->Image->data = nullptr;
      XDestroyImage(segment->Image);
    }
    if (segment->Info.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment->Info.shmaddr);
    if (segment->Info.shmid >= 0) shmctl(segment->Info.shmid, IPC_RMID, nullptr);
    return nullptr;
  };

  segment->Image = XShmCreateImage(display, attributes.visual, 24, ZPixmap, nullptr,
                                   &segment->Info, unsigned(width), unsigned(height));
  if (!segment->Image || segment->Image->bits_per_pixel != 32 ||
      // The pixels' bytes in the order of ours: 32-bit words of 0x??RRGGBB.
      segment->Image->byte_order != (std::endian::native == std::endian::little ? LSBFirst : MSBFirst) ||
      segment->Image->bytes_per_line % 4 != 0)
    return fail();
  segment->Info.shmid =
      shmget(IPC_PRIVATE, size_t(segment->Image->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
  if (segment->Info.shmid < 0) return fail();
  segment->Info.shmaddr = static_cast<char*>(shmat(segment->Info.shmid, nullptr, 0));
  if (segment->Info.shmaddr == reinterpret_cast<char*>(-1)) return fail();
  segment->Image->data = segment->Info.shmaddr;
  segment->Info.readOnly = False;

  // A server on another host refuses the attachment with an error that arrives at the sync.
  AttachFailed = false;
  XErrorHandler previous = XSetErrorHandler(NoteAttachError);
  const bool sent = XShmAttach(display, &segment->Info);
  XSync(display, False);
  XSetErrorHandler(previous);
  if (!sent || AttachFailed) return fail();
  // Both sides hold it now: it goes when both let go of it, whatever becomes of the program.
  shmctl(segment->Info.shmid, IPC_RMID, nullptr);
  segment->Info.shmid = -1;
  segment->Gc = XCreateGC(display, window, 0, nullptr);

  std::unique_ptr<TX11Framebuffer> framebuffer(
      new TX11Framebuffer(display, window, std::move(segment)));
  framebuffer->WarmUp();
  framebuffer->MapPagesAhead();
  return framebuffer;
}

TX11Framebuffer::TX11Framebuffer(Display* display, unsigned long window,
                                 std::unique_ptr<TSegment> segment)
    : FDisplay(display), FWindow(window), FSegment(std::move(segment)) {}

TX11Framebuffer::~TX11Framebuffer() {
  if (FPagesMapped.valid()) FPagesMapped.wait();
  XShmDetach(FDisplay, &FSegment->Info);
  XFreeGC(FDisplay, FSegment->Gc);
  // The server lets go of the segment when it reads the detachment.
  XFlush(FDisplay);
  FSegment->Image->data = nullptr;
  XDestroyImage(FSegment->Image);
  shmdt(FSegment->Info.shmaddr);
}

uint8_t* TX11Framebuffer::Pixels() const {
  if (FPagesMapped.valid()) FPagesMapped.wait();
  return reinterpret_cast<uint8_t*>(FSegment->Image->data);
}

int TX11Framebuffer::Width() const { return FSegment->Image->width; }
int TX11Framebuffer::Height() const { return FSegment->Image->height; }
int TX11Framebuffer::Stride() const { return FSegment->Image->bytes_per_line; }

void TX11Framebuffer::WarmUp() {
  // One pixel of every row from columns 1024 pixels (one page) apart: every page of the
  // segment holds one of them.
  const int h = Height();
  Pixmap scratch = XCreatePixmap(FDisplay, FWindow, 1, unsigned(h), 24);
  const int columns = (Stride() + 4095) / 4096;
  for (int k = 0; k <= columns; ++k)
    XShmPutImage(FDisplay, scratch, FSegment->Gc, FSegment->Image, std::min(Width() - 1, k * 1024),
                 0, 0, 0, 1, unsigned(h), False);
  XFreePixmap(FDisplay, scratch);
  XFlush(FDisplay);
}

void TX11Framebuffer::MapPagesAhead() {
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; an older kernel refuses it, and the pages fault in as ever
#endif
  void* pixels = FSegment->Info.shmaddr;
  const std::size_t size = std::size_t(Stride()) * std::size_t(Height());
  try {
    FPagesMapped = std::async(std::launch::async, [pixels, size] { madvise(pixels, size, MADV_POPULATE_WRITE); });
  } catch (const std::system_error&) {
    // No thread to be had: the pages fault in as they are first drawn.
  }
}

void TX11Framebuffer::Put(int x, int y, int w, int h) {
  XShmPutImage(FDisplay, FWindow, FSegment->Gc, FSegment->Image, x, y, x, y, unsigned(w),
               unsigned(h), False);
}

void TX11Framebuffer::Finish() {
  XSync(FDisplay, False);
}

} // namespace Native
