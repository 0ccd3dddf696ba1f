/*
 * Loads the sheet for preview from a path or an embedded resource, accepting a style container, a
 * bare stream, or text that is first compiled to a stream. Every failure is turned into one
 * "FILE:LINE: MESSAGE" exception. A stat signature of the file (device, inode, size and change
 * time) is taken at each Read and compared by Changed, which the preview's timer calls to decide
 * when to read again.
 */
#include "tools/kivra/PreviewSheet.h"

#include "platform/rtl/SysUtils.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "tools/kivra/ToolInput.h"

#include <cstring>
#include <sys/stat.h>

namespace Kivra::Tool {

namespace {

bool IsBareStream(const std::vector<uint8_t>& data) {
  return data.size() >= 4 && std::memcmp(data.data(), "TPF0", 4) == 0;
}

} // namespace

std::unique_ptr<Fmx::TFmxObject> TPreviewSheet::Read() {
  // The signature is taken before the read, so a failed read is not tried again until the file
  // changes once more. A write that lands during the read also shows as a change at the next tick.
  FSeen = Signature();
  auto failure = [&](int line, const std::string& message) {
    return Fmx::Exception(FFile + ":" + std::to_string(line) + ": " + message);
  };
  std::vector<uint8_t> data;
  try {
    data = LoadInput(FFile);
    // Anything but a container or a bare stream is taken for the text form.
    if (!IsStyleContainer(data) && !IsBareStream(data))
      data = Fmx::ObjectTextToBinary(std::string(data.begin(), data.end()));
  } catch (const Fmx::ETextFormError& e) {
    throw failure(e.Line(), e.Detail());
  } catch (const Fmx::Exception& e) {
    throw failure(1, e.what());
  }
  std::unique_ptr<Fmx::TComponent> loaded;
  try {
    loaded = Fmx::LoadStyleContainer(data);
  } catch (const Fmx::Exception& e) {
    throw failure(1, e.what());
  }
  // A loaded root that is not an FmxObject cannot become the active style, so it counts as no
  // sheet.
  if (!loaded || !loaded->Is<Fmx::TFmxObject>()) throw failure(1, "no style sheet");
  return std::unique_ptr<Fmx::TFmxObject>(static_cast<Fmx::TFmxObject*>(loaded.release()));
}

bool TPreviewSheet::Changed() const {
  // An "@NAME" resource lives inside the tool and never changes, so it is never read again.
  if (FFile.size() > 1 && FFile[0] == '@') return false;
  return Signature() != FSeen;
}

std::optional<TPreviewSheet::TSignature> TPreviewSheet::Signature() const {
  struct stat st;
  if (stat(FFile.c_str(), &st) != 0) return std::nullopt;
  // The change time is kept in nanoseconds, so two writes within the same second still differ.
  return TSignature{st.st_dev, st.st_ino, st.st_size,
                    (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

} // namespace Kivra::Tool
